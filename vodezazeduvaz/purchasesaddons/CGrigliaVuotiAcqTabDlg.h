#pragma once
// The "Griglia dei Vuoti" tab of the purchase-side documents: the grid, the header's three
// totals and the buttons of the posted movements and of the supplier's deposit situation
// (none on a purchase order, which posts no movements).
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace cratespurchaseshooks {

class TB_EXPORT CGrigliaVuotiAcqTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CGrigliaVuotiAcqTabDlg)
public:
    CGrigliaVuotiAcqTabDlg();
    void BuildDataControlLinks() override;
};

}  // namespace cratespurchaseshooks
