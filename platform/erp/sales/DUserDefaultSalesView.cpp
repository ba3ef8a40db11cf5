/*
 * Ties the controls of the user sales defaults form to the fields of the document's record.
 */
#include "erp/sales/DUserDefaultSalesView.h"

#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/sales/DUserDefaultSales.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

using namespace userdefaultsales_ids;

IMPLEMENT_DYNCREATE(DUserDefaultSalesView, CMasterFormView)

DUserDefaultSalesView::DUserDefaultSalesView()
    : CMasterFormView("UserDefaultSales", IDD_USERDEFAULTSALES) {}

void DUserDefaultSalesView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DUserDefaultSales*>(GetUiDocument());
    TUserDefaultSales* defaults = document ? document->GetDefaults() : nullptr;
    // Without the document or its record no control is linked, so the document must have attached
    // its data before this runs.
    if (!defaults) return;
    AddLink(IDC_USER, "ERP_UserDefaultSales_User", defaults, &defaults->User,
            RUNTIME_CLASS(CStrEdit));
    // The document's own lookup goes with this control, so reasons are searched through the one
    // OnAttachData created.
    AddLink(IDC_RETURN_INVENTORY_REASON, "ERP_UserDefaultSales_ReturnInventoryReason", defaults,
            &defaults->ReturnInventoryReason, RUNTIME_CLASS(CStrEdit),
            document->GetHKLInventoryReasons());
}

}  // namespace erp
