/*
 * Finds an internal label row by its code. FindRecord keeps the code and calls the base, while the
 * query hooks put the filter P1 on the InternalSSCC column and load the kept code into it.
 */
#include "qvserver/dbl/TUInternalSSCC.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TUInternalSSCC, TableUpdater)

TUInternalSSCC::TUInternalSSCC(CAbstractFormDoc* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TInternalSSCC), document, messages) {}

TableReader::FindResult TUInternalSSCC::FindRecord(const DataStr& code, bool lock) {
    m_InternalSSCC = code;
    // The caller's choice about locking goes to the base unchanged.
    return TableUpdater::FindRecord(lock);
}

TInternalSSCC* TUInternalSSCC::GetRecord() const {
    return RecordAs<TInternalSSCC>("TUInternalSSCC::GetRecord");
}

void TUInternalSSCC::OnDefineQuery() {
    TInternalSSCC* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->InternalSSCC, "P1", "");
}

void TUInternalSSCC::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_InternalSSCC);
}

bool TUInternalSSCC::IsEmptyQuery() {
    return m_InternalSSCC.IsEmpty();
}

}  // namespace hubtables
