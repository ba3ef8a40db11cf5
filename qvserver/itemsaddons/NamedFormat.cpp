/*
 * Looks the format up by name and attaches it by index; a negative index means no such format, and
 * a null control is ignored.
 */
#include "qvserver/itemsaddons/NamedFormat.h"

#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/FormatStyleTable.h"

namespace hubitemshooks {

void AttachNamedFormat(CParsedCtrl* control, const std::string& formatName) {
    if (!control) return;
    const int index = AfxGetFormatStyleTable()->GetFormatIdx(formatName);
    if (index >= 0) control->AttachFormatter(index);
}

}  // namespace hubitemshooks
