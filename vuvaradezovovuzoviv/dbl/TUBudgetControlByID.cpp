/*
 * Finds a TBudgetControl row by its Document_Id instead of by customer and year. FindRecord first
 * keeps the id in m_DocumentId, since the query overrides take no arguments and read it there; id
 * 0 counts as empty.
 */
#include "vuvaradezovovuzoviv/dbl/TUBudgetControlByID.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace pacttables {

IMPLEMENT_DYNAMIC(TUBudgetControlByID, TableUpdater)

TUBudgetControlByID::TUBudgetControlByID(CAbstractFormDoc* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TBudgetControl), document, messages) {}

TableReader::FindResult TUBudgetControlByID::FindRecord(const DataLng& documentId) {
    m_DocumentId = documentId;
    return TableUpdater::FindRecord(false);
}

TBudgetControl* TUBudgetControlByID::GetRecord() const {
    return RecordAs<TBudgetControl>("TUBudgetControlByID::GetRecord");
}

void TUBudgetControlByID::OnDefineQuery() {
    TBudgetControl* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Document_Id, "P5");
}

void TUBudgetControlByID::OnPrepareQuery() {
    // P5 has to be the name that OnDefineQuery gave its filter.
    m_pTable->SetParamValue("P5", m_DocumentId);
}

bool TUBudgetControlByID::IsEmptyQuery() {
    return m_DocumentId.IsEmpty();
}

}  // namespace pacttables
