/*
 * Binds the salesperson form's code, name and disabled controls to the record that its
 * DSalesPeople document holds.
 */
#include "erp/core/DSalesPeopleView.h"

#include "erp/core/DSalesPeople.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

using namespace salespeople_ids;

IMPLEMENT_DYNCREATE(DSalesPeopleView, CMasterFormView)

DSalesPeopleView::DSalesPeopleView() : CMasterFormView("SalesPeople", IDD_SALESPEOPLE) {}

void DSalesPeopleView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DSalesPeople*>(GetUiDocument());
    TSalesPeople* salesperson = document ? document->GetSalesperson() : nullptr;
    // The links need the addresses of the record's fields, so nothing is linked when the document
    // is of another class or has no record.
    if (!salesperson) return;
    AddLink(IDC_SALESPERSON, "ERP_SalesPeople_Salesperson", salesperson, &salesperson->Salesperson,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_NAME, "ERP_SalesPeople_Name", salesperson, &salesperson->Name,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_DISABLED, "ERP_SalesPeople_Disabled", salesperson, &salesperson->Disabled,
            RUNTIME_CLASS(CBoolButton));
}

}  // namespace erp
