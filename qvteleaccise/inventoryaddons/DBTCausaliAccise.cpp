/*
 * Ties one excise record to the inventory reason in the master record: the reason's code is the
 * query parameter when the record is read and is copied into its key when the key is prepared. The
 * editing rule derives from the record's own flags which of them can be changed.
 */
#include "qvteleaccise/inventoryaddons/DBTCausaliAccise.h"

#include "erp/inventory/TInventoryReasons.h"
#include "tboledb/SqlTable.h"

namespace excisestockhooks {

using excisetables::TCausaliAccise;

IMPLEMENT_DYNAMIC(DBTCausaliAccise, DBTSlave)

DBTCausaliAccise::DBTCausaliAccise(CAbstractFormDoc* document)
    : DBTSlave(RUNTIME_CLASS(TCausaliAccise), document, "CausaliAccise", true) {}

TCausaliAccise* DBTCausaliAccise::GetCausaliAccise() const {
    return dynamic_cast<TCausaliAccise*>(GetRecord());
}

const DataStr* DBTCausaliAccise::ReasonCode() const {
    const auto* reason = dynamic_cast<erp::TInventoryReasons*>(GetMasterRecord());
    return reason ? &reason->Reason : nullptr;
}

void DBTCausaliAccise::ApplyReadOnlyRule() {
    TCausaliAccise* r = GetCausaliAccise();
    const bool outside = !r->UseRegister;
    r->RegisterInventory.SetReadOnly(outside);
    r->RegisterCharge.SetReadOnly(outside);
    r->RegisterDischarge.SetReadOnly(outside);
    // The debt looks at the discharge flag alone, so whoever clears UseRegister has to clear the
    // discharge too for the debt to lock.
    r->CreateDebt.SetReadOnly(!r->RegisterDischarge);
}

void DBTCausaliAccise::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetCausaliAccise()->Reason, "P1");
    m_pTable->AddSortColumn(GetCausaliAccise()->Reason);
}

void DBTCausaliAccise::OnPrepareQuery() {
    const DataStr* code = ReasonCode();
    m_pTable->SetParamValue("P1", code ? *code : DataStr());
}

void DBTCausaliAccise::OnPreparePrimaryKey() {
    if (const DataStr* code = ReasonCode()) GetCausaliAccise()->Reason = *code;
}

}  // namespace excisestockhooks
