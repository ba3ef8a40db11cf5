#pragma once
#include "tbgenlib/CTabDialog.h"

namespace lendstockhooks {

// "Ges. Rizezudu": the customer branch an inventory entry moves lent goods for.
class CMovimentiMagazzinoTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CMovimentiMagazzinoTabDlg)
public:
    CMovimentiMagazzinoTabDlg();

    void BuildDataControlLinks() override;
};

}  // namespace lendstockhooks
