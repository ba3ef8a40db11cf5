/*
 * Finds a container bill with a filter on one column. FindRecord stores the code before it calls
 * the base search, and OnPrepareQuery later binds that stored code.
 */
#include "qvserver/dbl/TRDistinteVuoti.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TRDistinteVuoti, TableReader)

TRDistinteVuoti::TRDistinteVuoti(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TDistinteVuoti), document) {}

TableReader::FindResult TRDistinteVuoti::FindRecord(const DataStr& emptyBOM) {
    m_EmptyBOM = emptyBOM;
    return TableReader::FindRecord();
}

TDistinteVuoti* TRDistinteVuoti::GetRecord() const {
    return RecordAs<TDistinteVuoti>("TRDistinteVuoti::GetRecord");
}

void TRDistinteVuoti::OnDefineQuery() {
    TDistinteVuoti* rec = GetRecord();
    m_pTable->SelectAll();
    // The name P1 must stay the same as in OnPrepareQuery, which sets the value by name.
    m_pTable->AddFilterParam(rec->EmptyBOM, "P1");
}

void TRDistinteVuoti::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_EmptyBOM);
}

}  // namespace hubtables
