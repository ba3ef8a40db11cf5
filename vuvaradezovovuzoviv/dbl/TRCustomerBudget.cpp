/*
 * Finds a budget row by customer, fiscal year and budget amount: FindRecord keeps the three keys,
 * OnDefineQuery declares a filter for each, and OnPrepareQuery fills in the values.
 */
#include "vuvaradezovovuzoviv/dbl/TRCustomerBudget.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace pacttables {

IMPLEMENT_DYNAMIC(TRCustomerBudget, TableReader)

TRCustomerBudget::TRCustomerBudget(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TCustomerBudget), document) {}

TableReader::FindResult TRCustomerBudget::FindRecord(const DataStr& customer,
                                                     const DataInt& fiscalYear,
                                                     const DataMon& budget) {
    // All three keys are set before the base search, so none is left over from an earlier call.
    m_Customer = customer;
    m_FiscalYear = fiscalYear;
    m_Budget = budget;
    return TableReader::FindRecord();
}

TCustomerBudget* TRCustomerBudget::GetRecord() const {
    return RecordAs<TCustomerBudget>("TRCustomerBudget::GetRecord");
}

void TRCustomerBudget::OnDefineQuery() {
    TCustomerBudget* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Customer, "P1");
    m_pTable->AddFilterParam(rec->FiscalYear, "P2");
    m_pTable->AddFilterParam(rec->Budget, "P3");
    // If several rows share the same budget, the sort puts the one with the lowest threshold
    // first.
    m_pTable->AddSortColumn(rec->HigherQuota);
}

void TRCustomerBudget::OnPrepareQuery() {
    // The names P1 to P3 must match those given in OnDefineQuery.
    m_pTable->SetParamValue("P1", m_Customer);
    m_pTable->SetParamValue("P2", m_FiscalYear);
    m_pTable->SetParamValue("P3", m_Budget);
}

bool TRCustomerBudget::IsEmptyQuery() {
    return m_Customer.IsEmpty() || m_FiscalYear.IsEmpty() || m_Budget.IsEmpty();
}

}  // namespace pacttables
