/*
 * Finds a container by its code and by a flag held in the reader. The code comes with each
 * FindRecord call, while the flag keeps its value from one search to the next.
 */
#include "qvserver/dbl/TRVuoti.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TRVuoti, TableReader)

TRVuoti::TRVuoti(CAbstractFormDoc* document) : TableReader(RUNTIME_CLASS(TVuoti), document) {}

TableReader::FindResult TRVuoti::FindRecord(const DataStr& empty) {
    m_Empty = empty;
    return TableReader::FindRecord();
}

TVuoti* TRVuoti::GetRecord() const {
    return RecordAs<TVuoti>("TRVuoti::GetRecord");
}

void TRVuoti::OnDefineQuery() {
    TVuoti* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->IsEmpty, "P1");
    m_pTable->AddFilterParam(rec->Empty, "P2");
}

void TRVuoti::OnPrepareQuery() {
    // Read at this point, so a SetSelectionIsEmpty call must come before the FindRecord it is
    // meant for.
    m_pTable->SetParamValue("P1", DataBool(m_bSelectionIsEmpty));
    m_pTable->SetParamValue("P2", m_Empty);
}

}  // namespace hubtables
