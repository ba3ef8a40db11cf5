#include "erp/core/DSalesPeople.h"

#include "tbgenlib/ParsedControls.h"

namespace erp {

using namespace salespeople_ids;

IMPLEMENT_DYNCREATE(DSalesPeople, CAbstractFormDoc)
IMPLEMENT_DYNCREATE(DSalesPeopleView, CMasterFormView)

bool DSalesPeople::OnAttachData() {
    Attach(new DBTSalesPeople(this));
    return true;
}

TSalesPeople* DSalesPeople::GetSalesperson() const {
    DBTSalesPeople* master = GetSalesPeopleDBT();
    return master ? master->GetSalesperson() : nullptr;
}

void DSalesPeopleView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DSalesPeople*>(GetUiDocument());
    TSalesPeople* salesperson = document ? document->GetSalesperson() : nullptr;
    if (!salesperson) return;
    AddLink(IDC_SALESPERSON, "ERP_SalesPeople_Salesperson", salesperson, &salesperson->Salesperson,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_NAME, "ERP_SalesPeople_Name", salesperson, &salesperson->Name,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_DISABLED, "ERP_SalesPeople_Disabled", salesperson, &salesperson->Disabled,
            RUNTIME_CLASS(CBoolButton));
}

}  // namespace erp
