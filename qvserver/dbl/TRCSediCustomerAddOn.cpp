/*
 * Finds a customer's branch by the storage that keeps its containers. FindRecord puts the two keys
 * in members and starts the base search; OnDefineQuery sets up the filters and parameters, and
 * OnPrepareQuery fills the parameters from the members. The storage column belongs to
 * TSediCustomerAddOn, so both query methods depend on the host record carrying that set.
 */
#include "qvserver/dbl/TRCSediCustomerAddOn.h"

#include "qvserver/dbl/TSediCustomerAddOn.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TRCSediCustomerAddOn, TableReader)

TRCSediCustomerAddOn::TRCSediCustomerAddOn(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(erp::TCustSuppBranches), document) {}

TableReader::FindResult TRCSediCustomerAddOn::FindRecord(const DataStr& customer,
                                                         const DataStr& storage) {
    m_CustSupp = customer;
    m_Storage = storage;
    // The qualification is needed: the two-argument FindRecord hides the base one, so a bare call
    // without arguments would not compile.
    return TableReader::FindRecord();
}

erp::TCustSuppBranches* TRCSediCustomerAddOn::GetRecord() const {
    return RecordAs<erp::TCustSuppBranches>("TRCSediCustomerAddOn::GetRecord");
}

// Without the storage column on the host record no branch can match a storage.
void TRCSediCustomerAddOn::OnDefineQuery() {
    erp::TCustSuppBranches* rec = GetRecord();
    TSediCustomerAddOn* set = AddOnFieldsOf<TSediCustomerAddOn>(rec);
    m_pTable->SelectAll();
    if (!TB_ASSERT(set, "TRCSediCustomerAddOn::OnDefineQuery")) {
        // A condition no row meets; the parameters are not added on this path.
        m_pTable->SetFilter("1 = 0");
        return;
    }
    m_pTable->AddFilterColumn(rec->CustSupp, "");
    m_pTable->AddFilterColumn(set->BranchStorage, "");
    // A supplier may share the customer's code and storage; its branch is no customer's.
    m_pTable->AddFilterColumn(rec->CustSuppType, "");
    // P1 to P3 follow the filter columns above in order, and OnPrepareQuery fills them by the same
    // names.
    m_pTable->AddParam("P1", rec->CustSupp);
    m_pTable->AddParam("P2", set->BranchStorage);
    m_pTable->AddParam("P3", rec->CustSuppType);
}

void TRCSediCustomerAddOn::OnPrepareQuery() {
    // Without the set OnDefineQuery added no parameters, so there are none to fill.
    if (!AddOnFieldsOf<TSediCustomerAddOn>(GetRecord())) return;
    m_pTable->SetParamValue("P1", m_CustSupp);
    m_pTable->SetParamValue("P2", m_Storage);
    m_pTable->SetParamValue("P3", DataEnum(erp::enums::CustSuppCustomer));
}

bool TRCSediCustomerAddOn::IsEmptyQuery() {
    // Both keys are needed: a customer with a blank storage already counts as an empty search.
    return m_CustSupp.IsEmpty() || m_Storage.IsEmpty();
}

}  // namespace hubtables
