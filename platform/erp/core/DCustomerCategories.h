#pragma once
// The customer categories ("ERP.CustomersSuppliers.Documents.CustomerCategories"): code and
// description.
#include "erp/core/CCodeDescriptionView.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

inline constexpr const char* kCustomerCategoriesNamespace =
    "Document.ERP.CustomersSuppliers.Documents.CustomerCategories";

class DCustomerCategories : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DCustomerCategories)

protected:
    bool OnAttachData() override;
};

// Its form: code 10551, description 10552.
class CCustomerCategoriesView : public CCodeDescriptionView {
    DECLARE_DYNCREATE(CCustomerCategoriesView)
public:
    CCustomerCategoriesView() : CCodeDescriptionView("CustomerCategories", 10550) {}
};

}  // namespace erp
