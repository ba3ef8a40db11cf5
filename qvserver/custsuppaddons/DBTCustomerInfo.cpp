/*
 * Reads and writes the customer's row of deposits, closing days, flags and channels, and keeps the
 * deposit rule on it. The row is keyed by customer code and by type, and the type is fixed to
 * customer both when reading and when saving. The code comes from the master customer each time.
 */
#include "qvserver/custsuppaddons/DBTCustomerInfo.h"

#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "qvserver/custsuppaddons/MasterCustomer.h"
#include "qvserver/dbl/TCustomerInfo.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace hubpartieshooks {

using hubtables::TCustomerInfo;

IMPLEMENT_DYNAMIC(DBTCustomerInfo, DBTSlave)

DBTCustomerInfo::DBTCustomerInfo(const CRuntimeClass* recordClass, CAbstractFormDoc* document)
    : DBTSlave(recordClass, document, "CustomerInfo", true) {}

TCustomerInfo* DBTCustomerInfo::GetCustomerInfo() const {
    return RecordAs<TCustomerInfo>("DBTCustomerInfo::GetCustomerInfo");
}

erp::TCustSupp* DBTCustomerInfo::GetCustSupp() const {
    return MasterCustomer(*this);
}

void DBTCustomerInfo::ApplyDepositRule() {
    TCustomerInfo* info = GetCustomerInfo();
    if (!info) return;
    const bool disabled = info->DisableDeposit;
    // Cleared, not just locked: lifting the exemption later unlocks an empty field and does not
    // bring the old account back.
    if (disabled) info->DepositOffset.Clear();
    info->DepositOffset.SetReadOnly(disabled);
}

// Applies the rule as editing begins, so a stored row that is exempt but still has an account is
// emptied without a click.
void DBTCustomerInfo::OnDisableControlsForEdit() {
    ApplyDepositRule();
}

void DBTCustomerInfo::OnDefineQuery() {
    TCustomerInfo* info = GetCustomerInfo();
    if (!info) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(info->Customer, "P1");
    // Second half of the key, next to the code; OnPrepareQuery must set both parameters.
    m_pTable->AddFilterParam(info->CustSuppType, "P2");
    m_pTable->AddSortColumn(info->Customer);
}

void DBTCustomerInfo::OnPrepareQuery() {
    const erp::TCustSupp* customer = GetCustSupp();
    m_pTable->SetParamValue("P1", customer ? customer->CustSupp : DataStr());
    m_pTable->SetParamValue("P2", DataEnum(erp::enums::CustSuppCustomer));
}

void DBTCustomerInfo::OnPreparePrimaryKey() {
    TCustomerInfo* info = GetCustomerInfo();
    const erp::TCustSupp* customer = GetCustSupp();
    if (!info || !customer) return;
    info->Customer = customer->CustSupp;
    // Must be the same type that OnPrepareQuery filters by, or the saved row would not be found
    // again.
    info->CustSuppType = erp::enums::CustSuppCustomer;
}

}  // namespace hubpartieshooks
