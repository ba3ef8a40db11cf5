/*
 * Ties the deposit format's fixed name to the shared routine for attaching named formats.
 */
#include "qvserver/documents/DepositFormat.h"

#include "qvserver/components/CalicoreFormats.h"

namespace hubforms {

void AttachDepositFormat(CParsedCtrl* control) {
    hubparts::AttachNamedFormat(control, hubparts::szCalicoreDepositFmt);
}

}  // namespace hubforms
