#include "qvserver/documents/DepositFormat.h"

#include "qvserver/components/CalicoreFormats.h"
#include "tbgenlib/FormatStyleTable.h"

namespace hubforms {

void AttachDepositFormat(CParsedCtrl* control) {
    if (!control) return;
    const int index = AfxGetFormatStyleTable()->GetFormatIdx(hubparts::szCalicoreDepositFmt);
    if (index >= 0) control->AttachFormatter(index);
}

}  // namespace hubforms
