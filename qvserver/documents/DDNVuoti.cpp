#include "qvserver/documents/DDNVuoti.h"

#include "qvserver/documents/DocumentsIds.h"
#include "tbgeneric/SourceStrings.h"

namespace hubforms {

IMPLEMENT_DYNCREATE(DDNVuoti, erp::DDN)

std::string DDNVuoti::GetIDSDocumentName() const {
    return _TB("Inserimento vuoti DDT");
}

bool DDNVuoti::OnInitDocument() {
    for (const UINT id : RemovedSaleDocButtons) DeleteButton(id);
    // Containers alone are what this document is for: no goods line is no oversight.
    m_nWarnWithoutLines = 0;
    return erp::DSaleDoc::OnInitDocument();
}

}  // namespace hubforms
