/*
 * Makes a sales document a credit note by answering DSaleDoc's questions about the document type
 * and its title.
 */
#pragma once
#include "erp/core/HostEnums.h"
#include "erp/sales/DSaleDoc.h"

namespace erp {

// The credit note.
class DCreditNote : public DSaleDoc {
    DECLARE_DYNCREATE(DCreditNote)
public:
    DataEnum GetDocTypeFromParam() const override { return DataEnum(enums::SaleDocCreditNote); }
    std::string GetIDSDocumentName() const override { return "Credit note"; }
};

}  // namespace erp
