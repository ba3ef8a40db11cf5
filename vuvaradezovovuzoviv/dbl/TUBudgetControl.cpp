/*
 * Finds the TBudgetControl row of one customer and fiscal year and gives it out for updating.
 * FindRecord stores both keys in members before it calls the base, because OnPrepareQuery and
 * IsEmptyQuery take no arguments and read them from there.
 */
#include "vuvaradezovovuzoviv/dbl/TUBudgetControl.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace pacttables {

IMPLEMENT_DYNAMIC(TUBudgetControl, TableUpdater)

TUBudgetControl::TUBudgetControl(CAbstractFormDoc* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TBudgetControl), document, messages) {}

TableReader::FindResult TUBudgetControl::FindRecord(const DataStr& customer,
                                                    const DataInt& fiscalYear) {
    m_Customer = customer;
    m_FiscalYear = fiscalYear;
    return TableUpdater::FindRecord(false);
}

TBudgetControl* TUBudgetControl::GetRecord() const {
    return RecordAs<TBudgetControl>("TUBudgetControl::GetRecord");
}

void TUBudgetControl::OnDefineQuery() {
    TBudgetControl* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Customer, "P3");
    m_pTable->AddFilterParam(rec->FiscalYear, "P4");
}

void TUBudgetControl::OnPrepareQuery() {
    // The names must match those given to AddFilterParam in OnDefineQuery, with P3 for the
    // customer and P4 for the year.
    m_pTable->SetParamValue("P3", m_Customer);
    m_pTable->SetParamValue("P4", m_FiscalYear);
}

bool TUBudgetControl::IsEmptyQuery() {
    return m_Customer.IsEmpty() || m_FiscalYear.IsEmpty();
}

}  // namespace pacttables
