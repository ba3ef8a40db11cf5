/*
 * Binds the company form's name, VAT number and fiscal code controls to the record that its
 * DCompany document holds.
 */
#include "erp/core/DCompanyView.h"

#include "erp/core/DCompany.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

using namespace company_ids;

IMPLEMENT_DYNCREATE(DCompanyView, CMasterFormView)

DCompanyView::DCompanyView() : CMasterFormView("Company", IDD_COMPANY) {}

void DCompanyView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DCompany*>(GetUiDocument());
    TCompany* company = document ? document->GetCompany() : nullptr;
    // Each link takes the address of a record field, so without a DCompany document and its record
    // no link is added.
    if (!company) return;
    AddLink(IDC_COMPANY_NAME, "ERP_Company_CompanyName", company, &company->CompanyName,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_VAT_NUMBER, "ERP_Company_VATNumber", company, &company->VATNumber,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_FISCAL_CODE, "ERP_Company_FiscalCode", company, &company->FiscalCode,
            RUNTIME_CLASS(CStrEdit));
}

}  // namespace erp
