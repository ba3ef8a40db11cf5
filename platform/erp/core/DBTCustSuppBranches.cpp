/*
 * Loads and keys the branch rows of the document's master record. The owner's type and code fill
 * the query's two parameters and are copied into the rows, so the user has just the branch code to
 * type. That code is checked for being empty, and it is also the field pointed at when two rows
 * have the same key.
 */
#include "erp/core/DBTCustSuppBranches.h"

#include "erp/core/TCustSupp.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTCustSuppBranches, DBTSlaveBuffered)

DBTCustSuppBranches::DBTCustSuppBranches(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TCustSuppBranches), document, "CustSuppBranches") {}

TCustSuppBranches* DBTCustSuppBranches::GetBranch(int row) const {
    return dynamic_cast<TCustSuppBranches*>(GetRow(row));
}

TCustSuppBranches* DBTCustSuppBranches::GetPrototype() const {
    TB_ASSERT(GetRecord() && GetRecord()->IsKindOf(RUNTIME_CLASS(TCustSuppBranches)),
              "DBTCustSuppBranches::GetPrototype");
    return dynamic_cast<TCustSuppBranches*>(GetRecord());
}

void DBTCustSuppBranches::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetPrototype()->CustSuppType, "P1");
    m_pTable->AddFilterParam(GetPrototype()->CustSupp, "P2");
    m_pTable->AddSortColumn(GetPrototype()->Branch);
}

void DBTCustSuppBranches::OnPrepareQuery() {
    auto* owner = dynamic_cast<TCustSupp*>(GetMasterRecord());
    // With no TCustSupp master the query still gets both parameters, the customer type and an
    // empty code.
    m_pTable->SetParamValue("P1", owner ? owner->CustSuppType : DataEnum(enums::CustSuppCustomer));
    m_pTable->SetParamValue("P2", owner ? owner->CustSupp : DataStr());
}

void DBTCustSuppBranches::OnPreparePrimaryKey(int, SqlRecord* record) {
    auto* branch = dynamic_cast<TCustSuppBranches*>(record);
    auto* owner = dynamic_cast<TCustSupp*>(GetMasterRecord());
    if (!branch || !owner) return;
    // The type is taken from the owner and not fixed here, so the row's key agrees with the
    // owner's.
    branch->CustSuppType = owner->CustSuppType;
    branch->CustSupp = owner->CustSupp;
}

DataObj* DBTCustSuppBranches::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* branch = dynamic_cast<TCustSuppBranches*>(record);
    // The type and code come from the owner, so the branch code is the one part of the key that a
    // user can leave out.
    return branch && branch->Branch.IsEmpty() ? &branch->Branch : nullptr;
}

DataObj* DBTCustSuppBranches::GetDuplicateKeyPos(SqlRecord* record) {
    auto* branch = dynamic_cast<TCustSuppBranches*>(record);
    return branch ? &branch->Branch : nullptr;
}

std::string DBTCustSuppBranches::GetDuplicateKeyMsg(SqlRecord* record) {
    auto* branch = dynamic_cast<TCustSuppBranches*>(record);
    return cwsprintf("The branch %s is given twice",
                     branch ? branch->Branch.GetString().c_str() : "");
}

}  // namespace erp
