#include "erp/core/DSuppliersView.h"

#include "erp/core/DSuppliers.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

using namespace suppliers_ids;

IMPLEMENT_DYNCREATE(DSuppliersView, CMasterFormView)

DSuppliersView::DSuppliersView() : CMasterFormView("Suppliers", IDD_SUPPLIERS) {}

void DSuppliersView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DSuppliers*>(GetUiDocument());
    TCustSupp* supplier = document ? document->GetSupplier() : nullptr;
    if (!supplier) return;
    AddLink(IDC_SUPPLIER, "ERP_CustSupp_CustSupp", supplier, &supplier->CustSupp,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_COMPANY_NAME, "ERP_CustSupp_CompanyName", supplier, &supplier->CompanyName,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_CITY, "ERP_CustSupp_City", supplier, &supplier->City, RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_NOTES, "ERP_CustSupp_Notes", supplier, &supplier->Notes, RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_DISABLED, "ERP_CustSupp_Disabled", supplier, &supplier->Disabled,
            RUNTIME_CLASS(CBoolButton));
}

}  // namespace erp
