/*
 * Finds the branches of the one customer or supplier given to SetCustSupp. A branch code is
 * searched within its owner, so the query is filtered by the owner's type and code as well as by
 * the branch conditions that DefineCodeQuery adds. The owner is read in OnPrepareQuery, so
 * SetCustSupp must be called before the query is prepared.
 */
#include "erp/core/HKLCustSuppBranches.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLCustSuppBranches, HotKeyLink)

HKLCustSuppBranches::HKLCustSuppBranches()
    : HotKeyLink(RUNTIME_CLASS(TCustSuppBranches), "ERP.CustomersSuppliers.Documents.Customers") {
    MustExistData(true);
}

TCustSuppBranches* HKLCustSuppBranches::GetRecord() const {
    return RecordAs<TCustSuppBranches>("HKLCustSuppBranches::GetRecord");
}

DataObj* HKLCustSuppBranches::GetDataObj() const {
    TCustSuppBranches* rec = GetRecord();
    return rec ? &rec->Branch : nullptr;
}

std::string HKLCustSuppBranches::FormatComboItem(SqlRecord* record) {
    const auto* rec = dynamic_cast<const TCustSuppBranches*>(record);
    // The cast gives null both for a null record and for one of another class; either yields an
    // empty text.
    if (!rec) return {};
    return rec->Branch.GetString() + " " + rec->CompanyName.GetString();
}

void HKLCustSuppBranches::OnDefineQuery(SelectionType selectionType) {
    TCustSuppBranches* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    // Both owner filters hold for every selection type, direct access included: the same branch
    // code under another owner is not found.
    m_pTable->AddFilterParam(rec->CustSuppType, "Type");
    m_pTable->AddFilterParam(rec->CustSupp, "CustSupp");
    DefineCodeQuery(rec->Branch, rec->CompanyName, selectionType, ComboQuery::BY_CODE);
}

void HKLCustSuppBranches::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    m_pTable->SetParamValue("Type", m_CustSuppType);
    m_pTable->SetParamValue("CustSupp", m_CustSupp);
    PrepareCodeQuery(value, selectionType, ComboQuery::BY_CODE,
                     "HKLCustSuppBranches::OnPrepareQuery");
}

}  // namespace erp
