#pragma once
#include "qvserver/itemsaddons/ItemsAddOnsIds.h"
#include "tbgenlib/CTabDialog.h"

namespace hubitemshooks {

// "Vino/Altri dati": colour, denomination, wine code, capacity, origin, type and location.
class CWinesTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CWinesTabDlg)
public:
    CWinesTabDlg() : CTabDialog("Wines", IDD_WINES) {}
    void BuildDataControlLinks() override;
};

}  // namespace hubitemshooks
