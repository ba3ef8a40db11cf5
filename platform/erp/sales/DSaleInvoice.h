#pragma once
#include "erp/core/HostEnums.h"
#include "erp/sales/DSaleDoc.h"
#include "tbgeneric/DataBool.h"

namespace erp {

// The sale invoice.
class DSaleInvoice : public DSaleDoc {
    DECLARE_DYNCREATE(DSaleInvoice)
public:
    DataEnum GetDocTypeFromParam() const override { return DataEnum(enums::SaleDocInvoice); }
    std::string GetIDSDocumentName() const override { return "Sale invoice"; }

    // Whether the invoice is printed when it is saved, and whether that print only shows a
    // preview; a report that keeps a copy of the printed invoice reads both.
    DataBool m_bPrintOnSave;
    DataBool m_bPrintPreview;
};

}  // namespace erp
