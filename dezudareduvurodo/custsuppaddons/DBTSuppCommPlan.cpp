/*
 * Keeps the supplier's settlement row in step with the supplier on screen: the same code from the
 * master record filters the row when it is read and becomes its key when it is written.
 */
#include "dezudareduvurodo/custsuppaddons/DBTSuppCommPlan.h"

#include "erp/core/TCustSupp.h"
#include "tboledb/SqlTable.h"

namespace tradepartieshooks {

using tradetables::TSuppCommPlan;

IMPLEMENT_DYNAMIC(DBTSuppCommPlan, DBTSlave)

DBTSuppCommPlan::DBTSuppCommPlan(CAbstractFormDoc* document)
    : DBTSlave(RUNTIME_CLASS(TSuppCommPlan), document, "SuppCommPlan", true) {}

TSuppCommPlan* DBTSuppCommPlan::GetSuppCommPlan() const {
    return dynamic_cast<TSuppCommPlan*>(GetRecord());
}

erp::TCustSupp* DBTSuppCommPlan::GetSupplier() const {
    return dynamic_cast<erp::TCustSupp*>(GetMasterRecord());
}

void DBTSuppCommPlan::OnDefineQuery() {
    TSuppCommPlan* plan = GetSuppCommPlan();
    m_pTable->SelectAll();
    // Unlike the discount lines, the filter has no year: the flags hold for the supplier in every
    // year.
    m_pTable->AddFilterParam(plan->Supplier, "P1");
    m_pTable->AddSortColumn(plan->Supplier);
}

void DBTSuppCommPlan::OnPrepareQuery() {
    const erp::TCustSupp* supplier = GetSupplier();
    m_pTable->SetParamValue("P1", supplier ? supplier->CustSupp : DataStr());
}

void DBTSuppCommPlan::OnPreparePrimaryKey() {
    // Without a supplier record the key is left as it stands.
    if (const erp::TCustSupp* supplier = GetSupplier())
        GetSuppCommPlan()->Supplier = supplier->CustSupp;
}

}  // namespace tradepartieshooks
