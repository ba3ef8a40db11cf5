/*
 * Looks up a contract by document id: FindRecord stores the id, then the base search uses the
 * hooks below to build the filter and fill it in.
 */
#include "rizezudu/dbl/TRContractDocId.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace lendtables {

IMPLEMENT_DYNAMIC(TRContractDocId, TableReader)

TRContractDocId::TRContractDocId(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TContracts), document) {}

TableReader::FindResult TRContractDocId::FindRecord(const DataLng& docId) {
    m_DocId = docId;
    return TableReader::FindRecord();
}

TContracts* TRContractDocId::GetRecord() const {
    return RecordAs<TContracts>("TRContractDocId::GetRecord");
}

void TRContractDocId::OnDefineQuery() {
    TContracts* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Doc_Id, "P1", "");
    m_pTable->AddSortColumn(rec->Doc_Id);
}

void TRContractDocId::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_DocId);
}

// An id of zero counts as empty, so it is never searched as a key.
bool TRContractDocId::IsEmptyQuery() {
    return m_DocId.IsEmpty();
}

}  // namespace lendtables
