#pragma once
#include "erp/core/HostEnums.h"
#include "erp/sales/DSaleDoc.h"

namespace erp {

// The accompanying invoice: an invoice that travels with the goods.
class DAccompanyingInvoice : public DSaleDoc {
    DECLARE_DYNCREATE(DAccompanyingInvoice)
public:
    DataEnum GetDocTypeFromParam() const override {
        return DataEnum(enums::SaleDocAccompanyingInvoice);
    }
    std::string GetIDSDocumentName() const override { return "Accompanying invoice"; }
};

}  // namespace erp
