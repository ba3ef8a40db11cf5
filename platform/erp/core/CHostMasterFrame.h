#pragma once
// The window of the host's documents: the form-mode buttons, then the host's standard
// buttons, which libraries trim from the documents they derive (DeleteButton). What each
// standard button does is the host's; the stand-in gives them no command.
#include "tbgenlib/CMasterFrame.h"
#include "tbgenlib/WinDefs.h"

namespace erp {

namespace ids {
inline constexpr UINT HostToolbarButtons[] = {33133, 33134, 33135, 33136, 33137,
                                              33138, 33139, 33140, 33153, 33154,
                                              33155, 33156, 33158, 33163, 33171};
}  // namespace ids

class CHostMasterFrame : public CMasterFrame {
    DECLARE_DYNCREATE(CHostMasterFrame)
public:
    void OnCreateToolBar() override;
};

}  // namespace erp
