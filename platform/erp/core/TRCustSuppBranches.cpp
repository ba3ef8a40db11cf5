/*
 * Finds one branch record by a three-part key: type, code and branch. FindRecord stores the key in
 * the reader and passes control to the base search, which works through the hooks below: they
 * define the filter, fill its parameters and report an incomplete key.
 */
#include "erp/core/TRCustSuppBranches.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRCustSuppBranches, TableReader)

TRCustSuppBranches::TRCustSuppBranches(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TCustSuppBranches), document) {}

TableReader::FindResult TRCustSuppBranches::FindRecord(const DataEnum& custSuppType,
                                                       const DataStr& custSupp,
                                                       const DataStr& branch) {
    m_Query.SetKey(custSuppType, custSupp);
    m_Branch = branch;
    return TableReader::FindRecord();
}

TCustSuppBranches* TRCustSuppBranches::GetRecord() const {
    return RecordAs<TCustSuppBranches>("TRCustSuppBranches::GetRecord");
}

void TRCustSuppBranches::OnDefineQuery() {
    TCustSuppBranches* rec = GetRecord();
    if (!rec) return;
    CustSuppKeyQuery::Define(*m_pTable, rec->CustSuppType, rec->CustSupp);
    // The name must stay the same as in OnPrepareQuery, which sets the value.
    m_pTable->AddFilterParam(rec->Branch, "P3");
}

void TRCustSuppBranches::OnPrepareQuery() {
    m_Query.Prepare(*m_pTable);
    m_pTable->SetParamValue("P3", m_Branch);
}

bool TRCustSuppBranches::IsEmptyQuery() {
    // One missing part is enough: code C001 with a blank branch counts as an empty key, not as a
    // search over its branches.
    return m_Query.IsEmpty() || m_Branch.IsEmpty();
}

}  // namespace erp
