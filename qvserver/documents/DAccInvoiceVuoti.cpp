#include "qvserver/documents/DAccInvoiceVuoti.h"

#include "qvserver/documents/DocumentsIds.h"
#include "tbgeneric/SourceStrings.h"

namespace hubforms {

IMPLEMENT_DYNCREATE(DAccInvoiceVuoti, erp::DAccompanyingInvoice)

std::string DAccInvoiceVuoti::GetIDSDocumentName() const {
    return _TB("Inserimento vuoti Fatture Accompagnatorie");
}

bool DAccInvoiceVuoti::OnInitDocument() {
    for (const UINT id : RemovedSaleDocButtons) DeleteButton(id);
    // Containers alone are what this document is for: no goods line is no oversight.
    m_nWarnWithoutLines = 0;
    return erp::DSaleDoc::OnInitDocument();
}

}  // namespace hubforms
