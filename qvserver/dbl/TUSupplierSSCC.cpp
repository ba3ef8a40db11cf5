/*
 * Finds a supplier label row by its code. FindRecord keeps the code and calls the base with the
 * caller's lock flag, and the query hooks filter the SuppSSCC column through P1.
 */
#include "qvserver/dbl/TUSupplierSSCC.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TUSupplierSSCC, TableUpdater)

TUSupplierSSCC::TUSupplierSSCC(CAbstractFormDoc* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TSupplierSSCC), document, messages) {}

TableReader::FindResult TUSupplierSSCC::FindRecord(const DataStr& code, bool lock) {
    // Must precede the base call, which would otherwise search with the previous code.
    m_SuppSSCC = code;
    return TableUpdater::FindRecord(lock);
}

TSupplierSSCC* TUSupplierSSCC::GetRecord() const {
    return RecordAs<TSupplierSSCC>("TUSupplierSSCC::GetRecord");
}

void TUSupplierSSCC::OnDefineQuery() {
    TSupplierSSCC* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->SuppSSCC, "P1", "");
}

void TUSupplierSSCC::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_SuppSSCC);
}

bool TUSupplierSSCC::IsEmptyQuery() {
    return m_SuppSSCC.IsEmpty();
}

}  // namespace hubtables
