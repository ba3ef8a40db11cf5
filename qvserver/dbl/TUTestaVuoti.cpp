/*
 * Finds an empties header row by document id and type, with the lock left to the caller.
 * FindRecord stores the key pair, and the query hooks filter on both columns through P1 and P2.
 */
#include "qvserver/dbl/TUTestaVuoti.h"

#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TUTestaVuoti, TableUpdater)

TUTestaVuoti::TUTestaVuoti(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TGrigliaVuoti), document, messages) {}

TableReader::FindResult TUTestaVuoti::FindRecord(const DataLng& documentId, const DataEnum& docType,
                                                 bool lock) {
    m_Document_Id = documentId;
    m_DocType = docType;
    return TableUpdater::FindRecord(lock);
}

TGrigliaVuoti* TUTestaVuoti::GetRecord() const {
    return RecordAs<TGrigliaVuoti>("TUTestaVuoti::GetRecord");
}

void TUTestaVuoti::OnDefineQuery() {
    TGrigliaVuoti* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Document_Id, "P1");
    m_pTable->AddFilterParam(rec->DocType, "P2");
}

void TUTestaVuoti::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Document_Id);
    m_pTable->SetParamValue("P2", m_DocType);
}

// The type is not required: a header is always looked for with one.
bool TUTestaVuoti::IsEmptyQuery() {
    // Only the id is tested: with id 12 and an empty type the query does not count as empty, and
    // P2 is still filled with that type.
    return m_Document_Id.IsEmpty();
}

}  // namespace hubtables
