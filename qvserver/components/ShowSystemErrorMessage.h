#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/WinDefs.h"

namespace hubparts {

// Shows the system's text for the error `code` (0: the calling thread's last error) in a
// message box with `flags`, and returns the length of that text. Boxes carry no caption
// here, so the title "Error" of the original box is not shown.
TB_EXPORT int ShowSystemErrorMessage(UINT flags, int code);

}  // namespace hubparts
