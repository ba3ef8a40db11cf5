#pragma once
#include "erp/core/HostEnums.h"
#include "erp/sales/DSaleDoc.h"

namespace erp {

// The receipt of a sale to a private customer.
class DReceipt : public DSaleDoc {
    DECLARE_DYNCREATE(DReceipt)
public:
    DataEnum GetDocTypeFromParam() const override { return DataEnum(enums::SaleDocReceipt); }
    std::string GetIDSDocumentName() const override { return "Receipt"; }
};

}  // namespace erp
