#include "qvserver/documents/SaleDocVuotiTabs.h"

#include "erp/sales/SalesControlIds.h"
#include "qvserver/documents/DocumentsIds.h"
#include "tbgenlib/CTabManager.h"

namespace hubforms {

void ShowOnlyEmptiesTab(CParsedForm& form, bool activateFirst) {
    auto* manager = dynamic_cast<CTabManager*>(form.GetDlgItem(erp::ids::SaleDocTabManager));
    if (!manager) return;
    if (activateFirst) manager->Activate(IDD_GRIGLIA_VUOTI_TAB);
    // The model has no hidden tab: a disabled one is never shown or activated.
    for (const UINT id : HiddenSaleDocTabs) manager->EnableDialog(id, false);
    if (!activateFirst) manager->Activate(IDD_GRIGLIA_VUOTI_TAB);
}

}  // namespace hubforms
