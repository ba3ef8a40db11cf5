#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace hubforms {

// Tab "Magazzino": the inventory reasons and storage of the empties movements.
class TB_EXPORT CCalicoreDefaultMagazzinoTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CCalicoreDefaultMagazzinoTabDlg)
public:
    CCalicoreDefaultMagazzinoTabDlg();
    void BuildDataControlLinks() override;
};

}  // namespace hubforms
