/*
 * Fills the instalments tab by linking the document's payment schedule block to the grid that
 * shows it.
 */
#include "erp/sales/CSaleDocPymtSchedTabDlg.h"

#include "erp/sales/CSaleDocPymtSchedBodyEdit.h"
#include "erp/sales/DBTSaleDocPymtSched.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/SalesControlIds.h"

namespace erp {

IMPLEMENT_DYNCREATE(CSaleDocPymtSchedTabDlg, CTabDialog)

CSaleDocPymtSchedTabDlg::CSaleDocPymtSchedTabDlg()
    : CTabDialog("Scadenze", ids::SaleDocPymtSchedTab) {}

void CSaleDocPymtSchedTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DSaleDoc*>(GetUiDocument());
    // A document of another class, or one that has no schedule block, leaves the tab without a
    // grid.
    if (DBTSaleDocPymtSched* schedule = document ? document->GetPymtSchedDBT() : nullptr)
        AddLink(ids::SaleDocPymtSched, schedule, RUNTIME_CLASS(CSaleDocPymtSchedBodyEdit), nullptr,
                "CSaleDocPymtSchedBodyEdit");
}

}  // namespace erp
