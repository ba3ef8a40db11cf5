#pragma once
// The titles the stand-in gives the host's standard toolbar buttons, which have no command
// here: a button is named by more than its id.
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/WinDefs.h"

namespace erp {

// "Print" for 33135; "Host command N" for an id the host's standard set does not hold.
TB_EXPORT std::string HostButtonTitle(UINT id);

}  // namespace erp
