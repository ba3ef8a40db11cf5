#pragma once
#include "tbgenlib/CParsedCtrl.h"

namespace hubforms {

// Shows the control's amount through the deposit format of the empties, when it is
// registered.
void AttachDepositFormat(CParsedCtrl* control);

}  // namespace hubforms
