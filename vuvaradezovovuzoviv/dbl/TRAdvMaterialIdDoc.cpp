/*
 * Finds the movement header that belongs to a sales document: FindRecord keeps the document id,
 * and the query hooks filter the header table by it.
 */
#include "vuvaradezovovuzoviv/dbl/TRAdvMaterialIdDoc.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace pacttables {

IMPLEMENT_DYNAMIC(TRAdvMaterialIdDoc, TableReader)

TRAdvMaterialIdDoc::TRAdvMaterialIdDoc(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TAdvMaterialHead), document) {}

TableReader::FindResult TRAdvMaterialIdDoc::FindRecord(const DataLng& documentId) {
    // Stored first, since the hooks read the id from the member.
    m_DocumentId = documentId;
    return TableReader::FindRecord();
}

TAdvMaterialHead* TRAdvMaterialIdDoc::GetRecord() const {
    return RecordAs<TAdvMaterialHead>("TRAdvMaterialIdDoc::GetRecord");
}

void TRAdvMaterialIdDoc::OnDefineQuery() {
    TAdvMaterialHead* rec = GetRecord();
    // Without a record there are no fields to name as filter or sort column, so the query stays
    // undefined.
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Document_Id, "P1");
    m_pTable->AddSortColumn(rec->Document_Id);
}

void TRAdvMaterialIdDoc::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_DocumentId);
}

bool TRAdvMaterialIdDoc::IsEmptyQuery() {
    return m_DocumentId.IsEmpty();
}

}  // namespace pacttables
