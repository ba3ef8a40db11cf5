/*
 * Loads and keys the one excise code row that belongs to the supplier on screen. OnDefineQuery
 * sets up the filters once by name, OnPrepareQuery fills them from the master record, and
 * OnPreparePrimaryKey copies the same two fields into a row about to be saved.
 */
#include "qvteleaccise/custsuppaddons/DBTCustSuppAccise.h"

#include "erp/core/TCustSupp.h"
#include "tboledb/SqlTable.h"

namespace excisepartieshooks {

using excisetables::TCustSuppAccise;

IMPLEMENT_DYNAMIC(DBTCustSuppAccise, DBTSlave)

DBTCustSuppAccise::DBTCustSuppAccise(CAbstractFormDoc* document)
    : DBTSlave(RUNTIME_CLASS(TCustSuppAccise), document, "CustSuppAccise", true) {}

TCustSuppAccise* DBTCustSuppAccise::GetCustSuppAccise() const {
    return dynamic_cast<TCustSuppAccise*>(GetRecord());
}

erp::TCustSupp* DBTCustSuppAccise::GetCustSupp() const {
    return dynamic_cast<erp::TCustSupp*>(GetMasterRecord());
}

void DBTCustSuppAccise::OnDefineQuery() {
    TCustSuppAccise* code = GetCustSuppAccise();
    m_pTable->SelectAll();
    // The names P1 and P2 must match those that OnPrepareQuery sets.
    m_pTable->AddFilterParam(code->CustSupp, "P1");
    m_pTable->AddFilterParam(code->CustSuppType, "P2");
    m_pTable->AddSortColumn(code->CustSupp);
}

void DBTCustSuppAccise::OnPrepareQuery() {
    const erp::TCustSupp* owner = GetCustSupp();
    m_pTable->SetParamValue("P1", owner ? owner->CustSupp : DataStr());
    // Without a master record the code searched is empty and the type is the row's own.
    m_pTable->SetParamValue("P2", owner ? owner->CustSuppType : GetCustSuppAccise()->CustSuppType);
}

void DBTCustSuppAccise::OnPreparePrimaryKey() {
    const erp::TCustSupp* owner = GetCustSupp();
    // Without a master record the key stays as it was.
    if (!owner) return;
    GetCustSuppAccise()->CustSupp = owner->CustSupp;
    GetCustSuppAccise()->CustSuppType = owner->CustSuppType;
}

}  // namespace excisepartieshooks
