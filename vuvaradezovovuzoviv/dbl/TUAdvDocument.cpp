/*
 * Finds the link row of a sales document for updating: FindRecord keeps the document id, the query
 * hooks filter by it, and the base updater does the search.
 */
#include "vuvaradezovovuzoviv/dbl/TUAdvDocument.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace pacttables {

IMPLEMENT_DYNAMIC(TUAdvDocument, TableUpdater)

TUAdvDocument::TUAdvDocument(CAbstractFormDoc* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TAdvDocument), document, messages) {}

TableReader::FindResult TUAdvDocument::FindRecord(const DataLng& documentId, bool lock) {
    m_DocumentId = documentId;
    // The lock choice is passed on unchanged, so each caller decides it for its own search.
    return TableUpdater::FindRecord(lock);
}

TAdvDocument* TUAdvDocument::GetRecord() const {
    return RecordAs<TAdvDocument>("TUAdvDocument::GetRecord");
}

void TUAdvDocument::OnDefineQuery() {
    TAdvDocument* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Document_Id, "P1");
}

void TUAdvDocument::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_DocumentId);
}

bool TUAdvDocument::IsEmptyQuery() {
    // An empty document id marks the query empty.
    return m_DocumentId.IsEmpty();
}

}  // namespace pacttables
