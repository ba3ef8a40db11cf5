/*
 * Links the salesperson's code, name and disabled flag to their controls, taking the record
 * straight from the salespeople document.
 */
#include "erp/core/CSalesPeopleView.h"

#include "erp/core/DSalesPeople.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CSalesPeopleView, CMasterFormView)

CSalesPeopleView::CSalesPeopleView()
    : CMasterFormView("SalesPeople", salespeople_ids::IDD_SALESPEOPLE) {}

void CSalesPeopleView::BuildDataControlLinks() {
    // The view works with this document class alone: under another one the cast gives null and no
    // control is linked.
    auto* document = dynamic_cast<DSalesPeople*>(GetUiDocument());
    TSalesPeople* salesperson = document ? document->GetSalesperson() : nullptr;
    if (!salesperson) return;
    // Link names are written out in full here, so they do not follow a change of the table's name.
    AddLink(salespeople_ids::IDC_SALESPERSON, "ERP_SalesPeople_Salesperson", salesperson,
            &salesperson->Salesperson, RUNTIME_CLASS(CStrEdit));
    AddLink(salespeople_ids::IDC_NAME, "ERP_SalesPeople_Name", salesperson, &salesperson->Name,
            RUNTIME_CLASS(CStrEdit));
    AddLink(salespeople_ids::IDC_DISABLED, "ERP_SalesPeople_Disabled", salesperson,
            &salesperson->Disabled, RUNTIME_CLASS(CBoolButton));
}

}  // namespace erp
