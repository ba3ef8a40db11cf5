/*
 * Looks up a supplier's plan row by a parameterised query. FindRecord() stores the key, which the
 * overrides then use: one defines the filter, one supplies its value and one reports an empty key.
 */
#include "dezudareduvurodo/dbl/TRSuppCommPlan.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace tradetables {

IMPLEMENT_DYNAMIC(TRSuppCommPlan, TableReader)

TRSuppCommPlan::TRSuppCommPlan(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TSuppCommPlan), document) {}

TableReader::FindResult TRSuppCommPlan::FindRecord(const DataStr& supplier) {
    // Must be set before the base call, which takes no key and relies on this member.
    m_Supplier = supplier;
    return TableReader::FindRecord();
}

TSuppCommPlan* TRSuppCommPlan::GetRecord() const {
    return RecordAs<TSuppCommPlan>("TRSuppCommPlan::GetRecord");
}

void TRSuppCommPlan::OnDefineQuery() {
    TSuppCommPlan* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Supplier, "P1");
}

void TRSuppCommPlan::OnPrepareQuery() {
    // The name has to match the "P1" declared in OnDefineQuery().
    m_pTable->SetParamValue("P1", m_Supplier);
}

bool TRSuppCommPlan::IsEmptyQuery() {
    return m_Supplier.IsEmpty();
}

}  // namespace tradetables
