#pragma once
// The customer categories ("ERP.CustomersSuppliers.Documents.CustomerCategories"): code and
// description.
#include "tbges/CAbstractFormDoc.h"

namespace erp {

inline constexpr const char* kCustomerCategoriesNamespace =
    "Document.ERP.CustomersSuppliers.Documents.CustomerCategories";

class DCustomerCategories : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DCustomerCategories)

protected:
    bool OnAttachData() override;
};

}  // namespace erp
