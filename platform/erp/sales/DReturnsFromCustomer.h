#pragma once
#include "erp/core/HostEnums.h"
#include "erp/sales/DSaleDoc.h"

namespace erp {

// The goods a customer returns.
class DReturnsFromCustomer : public DSaleDoc {
    DECLARE_DYNCREATE(DReturnsFromCustomer)
public:
    DataEnum GetDocTypeFromParam() const override {
        return DataEnum(enums::SaleDocReturnFromCustomer);
    }
    std::string GetIDSDocumentName() const override { return "Return from customer"; }
};

}  // namespace erp
