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
    return erp::DSaleDoc::OnInitDocument();
}

}  // namespace hubforms
