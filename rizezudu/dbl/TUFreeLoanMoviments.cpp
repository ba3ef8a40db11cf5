/*
 * Finds one loan movement by branch key and line so that it can be changed. FindRecord stores both
 * parts before the base search, which asks the hooks below for the filters and their values.
 */
#include "rizezudu/dbl/TUFreeLoanMoviments.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace lendtables {

IMPLEMENT_DYNAMIC(TUFreeLoanMoviments, TableUpdater)

TUFreeLoanMoviments::TUFreeLoanMoviments(CAbstractFormDoc* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TFreeLoanMoviments), document, messages) {}

TableReader::FindResult TUFreeLoanMoviments::FindRecord(const DataStr& customerBranch,
                                                        const DataInt& line, bool lock) {
    m_CustomerBranch = customerBranch;
    m_Line = line;
    return TableUpdater::FindRecord(lock);
}

TFreeLoanMoviments* TUFreeLoanMoviments::GetRecord() const {
    return RecordAs<TFreeLoanMoviments>("TUFreeLoanMoviments::GetRecord");
}

void TUFreeLoanMoviments::OnDefineQuery() {
    TFreeLoanMoviments* rec = GetRecord();
    m_pTable->SelectAll();
    // P1 and P2 are tied to their values in OnPrepareQuery by name, so both methods must change
    // together.
    m_pTable->AddFilterParam(rec->CustomerBranch, "P1");
    m_pTable->AddFilterParam(rec->Line, "P2");
}

void TUFreeLoanMoviments::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_CustomerBranch);
    m_pTable->SetParamValue("P2", m_Line);
}

bool TUFreeLoanMoviments::IsEmptyQuery() {
    return m_CustomerBranch.IsEmpty() || m_Line.IsEmpty();
}

}  // namespace lendtables
