#pragma once
#include "qvserver/itemsaddons/ItemsAddOnsIds.h"
#include "tbgenlib/CTabDialog.h"

namespace hubitemshooks {

// "Anagrafica Vuoti vendite": the item's container data.
class CAnagraficaVuotiTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CAnagraficaVuotiTabDlg)
public:
    CAnagraficaVuotiTabDlg() : CTabDialog("AnagraficaVuoti", IDD_ANAGRAFICA_VUOTI) {}
    void BuildDataControlLinks() override;
};

}  // namespace hubitemshooks
