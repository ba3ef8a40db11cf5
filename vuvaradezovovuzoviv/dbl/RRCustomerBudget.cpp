/*
 * Reads the budget rows of one customer and fiscal year: FindRecord keeps the two keys in members,
 * and the query hooks turn them into filter values, with the rows sorted by HigherQuota.
 */
#include "vuvaradezovovuzoviv/dbl/RRCustomerBudget.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace pacttables {

IMPLEMENT_DYNAMIC(RRCustomerBudget, RowsetReader)

RRCustomerBudget::RRCustomerBudget(CAbstractFormDoc* document)
    : RowsetReader(RUNTIME_CLASS(TCustomerBudget), document) {}

TableReader::FindResult RRCustomerBudget::FindRecord(const DataStr& customer,
                                                     const DataInt& fiscalYear) {
    // Both keys must be stored before the base search starts, because OnPrepareQuery and
    // IsEmptyQuery take no arguments and read them from the members.
    m_Customer = customer;
    m_FiscalYear = fiscalYear;
    return RowsetReader::FindRecord();
}

TCustomerBudget* RRCustomerBudget::GetRecord() const {
    return RecordAs<TCustomerBudget>("RRCustomerBudget::GetRecord");
}

void RRCustomerBudget::OnDefineQuery() {
    TCustomerBudget* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Customer, "P1");
    m_pTable->AddFilterParam(rec->FiscalYear, "P2");
    m_pTable->AddSortColumn(rec->HigherQuota);
}

void RRCustomerBudget::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Customer);
    m_pTable->SetParamValue("P2", m_FiscalYear);
}

bool RRCustomerBudget::IsEmptyQuery() {
    // Either key being empty is enough to mark the whole query empty.
    return m_Customer.IsEmpty() || m_FiscalYear.IsEmpty();
}

}  // namespace pacttables
