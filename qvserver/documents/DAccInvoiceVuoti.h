#pragma once
// The empties-only accompanying invoice ("AccInvoice"): the host's accompanying invoice
// narrowed to its header and the empties grid. Attached to by the class name
// "DAccInvoiceVuoti".
#include <string>

#include "erp/sales/DAccompanyingInvoice.h"
#include "tbgeneric/Export.h"

namespace hubforms {

class TB_EXPORT DAccInvoiceVuoti : public erp::DAccompanyingInvoice {
    DECLARE_DYNCREATE(DAccInvoiceVuoti)
public:
    std::string GetIDSDocumentName() const override;

protected:
    bool OnInitDocument() override;
};

}  // namespace hubforms
