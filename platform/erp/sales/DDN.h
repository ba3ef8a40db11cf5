/*
 * Makes a sales document a delivery note by answering DSaleDoc's questions about the document type
 * and its title.
 */
#pragma once
#include "erp/core/HostEnums.h"
#include "erp/sales/DSaleDoc.h"

namespace erp {

// The delivery note.
class DDN : public DSaleDoc {
    DECLARE_DYNCREATE(DDN)
public:
    DataEnum GetDocTypeFromParam() const override { return DataEnum(enums::SaleDocDeliveryNote); }
    std::string GetIDSDocumentName() const override { return "Delivery note"; }
};

}  // namespace erp
