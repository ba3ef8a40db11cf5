/*
 * Finds a loan movement from the selling document instead of the branch, using the document id,
 * its line and the action. The three values are stored first, then the base search reads them
 * through the hooks below.
 */
#include "rizezudu/dbl/TUFreeLoanSell.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace lendtables {

IMPLEMENT_DYNAMIC(TUFreeLoanSell, TableUpdater)

TUFreeLoanSell::TUFreeLoanSell(CAbstractFormDoc* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TFreeLoanMoviments), document, messages) {}

TableReader::FindResult TUFreeLoanSell::FindRecord(const DataLng& sellId, const DataInt& sellLine,
                                                   const DataEnum& action, bool lock) {
    m_SellId = sellId;
    m_SellLine = sellLine;
    m_Action = action;
    return TableUpdater::FindRecord(lock);
}

TFreeLoanMoviments* TUFreeLoanSell::GetRecord() const {
    return RecordAs<TFreeLoanMoviments>("TUFreeLoanSell::GetRecord");
}

void TUFreeLoanSell::OnDefineQuery() {
    TFreeLoanMoviments* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->SellId, "P1");
    m_pTable->AddFilterParam(rec->SellLine, "P2");
    m_pTable->AddFilterParam(rec->FreeLoanAction, "P3");
}

void TUFreeLoanSell::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_SellId);
    m_pTable->SetParamValue("P2", m_SellLine);
    m_pTable->SetParamValue("P3", m_Action);
}

// The action is not required: delivery, its first item, is a real key.
bool TUFreeLoanSell::IsEmptyQuery() {
    return m_SellId.IsEmpty() || m_SellLine.IsEmpty();
}

}  // namespace lendtables
