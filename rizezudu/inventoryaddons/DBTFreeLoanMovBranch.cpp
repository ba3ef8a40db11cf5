/*
 * Ties a single loan-branch row to the inventory entry being edited, using the entry's id as its
 * key. OnDefineQuery declares the parameter that OnPrepareQuery later fills, so they must run in
 * that order and agree on the name P1. OnPreparePrimaryKey writes the same id into the record, so
 * a row is stored under the key it is read by.
 */
#include "rizezudu/inventoryaddons/DBTFreeLoanMovBranch.h"

#include "erp/inventory/DInventoryEntries.h"
#include "erp/inventory/TInventoryEntries.h"
#include "rizezudu/dbl/TFreeLoanMovBranch.h"
#include "tboledb/SqlTable.h"

namespace lendstockhooks {

using lendtables::TFreeLoanMovBranch;

IMPLEMENT_DYNAMIC(DBTFreeLoanMovBranch, DBTSlave)

DBTFreeLoanMovBranch::DBTFreeLoanMovBranch(const CRuntimeClass* recordClass,
                                           CAbstractFormDoc* document)
    : DBTSlave(recordClass, document, "SediMovimentiRizezudu", true) {}

TFreeLoanMovBranch* DBTFreeLoanMovBranch::GetFreeLoanMovBranch() const {
    return RecordAs<TFreeLoanMovBranch>("DBTFreeLoanMovBranch::GetFreeLoanMovBranch");
}

erp::TInventoryEntries* DBTFreeLoanMovBranch::GetEntry() const {
    auto* entries = dynamic_cast<erp::DInventoryEntries*>(GetDocument());
    return entries ? entries->GetHeader() : nullptr;
}

void DBTFreeLoanMovBranch::OnDefineQuery() {
    TFreeLoanMovBranch* record = GetFreeLoanMovBranch();
    if (!record) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(record->Document_Id, "P1");
    m_pTable->AddSortColumn(record->Document_Id);
}

void DBTFreeLoanMovBranch::OnPrepareQuery() {
    const erp::TInventoryEntries* entry = GetEntry();
    // With no entry an empty id is bound, so the parameter does not keep the id of an entry read
    // earlier.
    m_pTable->SetParamValue("P1", entry ? entry->EntryId : DataLng());
}

void DBTFreeLoanMovBranch::OnPreparePrimaryKey() {
    TFreeLoanMovBranch* record = GetFreeLoanMovBranch();
    const erp::TInventoryEntries* entry = GetEntry();
    if (record && entry) record->Document_Id = entry->EntryId;
}

}  // namespace lendstockhooks
