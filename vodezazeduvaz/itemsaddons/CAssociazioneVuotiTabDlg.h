#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace cratesitemshooks {

// Tab "Associazione articoli/vuoti": the grid of the empties that come with each unit.
class TB_EXPORT CAssociazioneVuotiTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CAssociazioneVuotiTabDlg)
public:
    CAssociazioneVuotiTabDlg();
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
    // The empty just chosen gives the row its description and pallet flag.
    void OnEmptyChanged();
};

}  // namespace cratesitemshooks
