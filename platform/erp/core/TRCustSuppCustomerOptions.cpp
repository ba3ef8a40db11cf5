/*
 * Finds the options record belonging to one customer or supplier key. FindRecord stores type and
 * code in m_Query, then the base search uses the hooks, which leave the filter, its parameter
 * values and the empty check to that same helper.
 */
#include "erp/core/TRCustSuppCustomerOptions.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRCustSuppCustomerOptions, TableReader)

TRCustSuppCustomerOptions::TRCustSuppCustomerOptions(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TCustSuppCustomerOptions), document) {}

TableReader::FindResult TRCustSuppCustomerOptions::FindRecord(const DataEnum& custSuppType,
                                                              const DataStr& custSupp) {
    m_Query.SetKey(custSuppType, custSupp);
    return TableReader::FindRecord();
}

TCustSuppCustomerOptions* TRCustSuppCustomerOptions::GetRecord() const {
    return RecordAs<TCustSuppCustomerOptions>("TRCustSuppCustomerOptions::GetRecord");
}

void TRCustSuppCustomerOptions::OnDefineQuery() {
    TCustSuppCustomerOptions* rec = GetRecord();
    // Without a record there are no key fields to filter on, so the query stays undefined.
    if (!rec) return;
    CustSuppKeyQuery::Define(*m_pTable, rec->CustSuppType, rec->CustSupp);
}

void TRCustSuppCustomerOptions::OnPrepareQuery() {
    m_Query.Prepare(*m_pTable);
}

bool TRCustSuppCustomerOptions::IsEmptyQuery() {
    return m_Query.IsEmpty();
}

}  // namespace erp
