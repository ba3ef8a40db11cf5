#pragma once
#include <string>

class CParsedCtrl;

namespace hubitemshooks {

// Shows the control's value through the named format, when it is registered; otherwise it
// keeps the control's own.
void AttachNamedFormat(CParsedCtrl* control, const std::string& formatName);

}  // namespace hubitemshooks
