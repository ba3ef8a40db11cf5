#pragma once
// The company's data ("ERP.Company.Documents.Company"): name, VAT number and fiscal code, one
// record that the document opens on, and that can be entered only while none is stored.
#include "erp/core/DBTCompany.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

namespace company_ids {
constexpr UINT IDD_COMPANY = 10530;
constexpr UINT IDC_COMPANY_NAME = 10531, IDC_VAT_NUMBER = 10532, IDC_FISCAL_CODE = 10533;
}  // namespace company_ids

inline constexpr const char* kCompanyNamespace = "Document.ERP.Company.Documents.Company";

class DCompany : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DCompany)
public:
    TCompany* GetCompany() const;

protected:
    bool OnAttachData() override;
};

}  // namespace erp
