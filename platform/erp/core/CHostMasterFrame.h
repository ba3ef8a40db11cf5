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
// The standard entries a module's parameters document (one record) goes without, in the
// order they are removed (0: a separator).
inline constexpr UINT ParametersTrimmedButtons[] = {33153, 33154, 33155, 33156, 33163, 33171, 33134,
                                                    0,     33158, 0,     33135, 0,     33136, 33138,
                                                    33139, 33133, 33137, 33140, 0};
}  // namespace ids

class CHostMasterFrame : public CMasterFrame {
    DECLARE_DYNCREATE(CHostMasterFrame)
public:
    void OnCreateToolBar() override;
};

}  // namespace erp
