/*
 * Keeps the row that holds one customer's container values for one item, keyed by item, customer
 * and the customer type. The item-customer master record supplies the first two key parts, both
 * for the query and for the row to be stored. A new row starts from the values of the container
 * itself. IsActiveInfo then decides whether the fields can be edited.
 */
#include "qvserver/itemsaddons/DBTVuotiCustomer.h"

#include "erp/core/HostEnums.h"
#include "erp/items/TItemCustomers.h"
#include "qvserver/dbl/TRVuoti.h"
#include "qvserver/dbl/TVuoti.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubitemshooks {

using hubtables::TVuotiCustomer;

IMPLEMENT_DYNAMIC(DBTVuotiCustomer, DBTSlave)

DBTVuotiCustomer::DBTVuotiCustomer(const CRuntimeClass* recordClass, CAbstractFormDoc* document)
    : DBTSlave(recordClass, document, "VuotiCustomer", true) {}

TVuotiCustomer* DBTVuotiCustomer::GetVuotiCustomer() const {
    return RecordAs<TVuotiCustomer>("DBTVuotiCustomer::GetVuotiCustomer");
}

erp::TItemCustomers* DBTVuotiCustomer::GetItemCustomers() const {
    return dynamic_cast<erp::TItemCustomers*>(GetMasterRecord());
}

// IsActiveInfo itself is not in the list: it has to stay editable, or locked data could not be
// opened again.
void DBTVuotiCustomer::LockCustomerData(TVuotiCustomer& data) {
    const bool locked = !data.IsActiveInfo;
    for (DataObj* obj :
         {static_cast<DataObj*>(&data.DepositValue), static_cast<DataObj*>(&data.MarketListValue),
          static_cast<DataObj*>(&data.IsDeposit), static_cast<DataObj*>(&data.IsOneWay),
          static_cast<DataObj*>(&data.MaxQtaEmpty)})
        obj->SetReadOnly(locked);
}

// Overwrites the four values without looking at what they held, which is why it is called for a
// new record and not on edit. MaxQtaEmpty is left as it is.
void DBTVuotiCustomer::TakeContainerDefaults() {
    const erp::TItemCustomers* master = GetItemCustomers();
    TVuotiCustomer* data = GetVuotiCustomer();
    if (!master || !data) return;
    hubtables::TRVuoti container(GetDocument());
    // The reader finds an item only while it is declared a container; a plain item has a row too
    // but is not found, and the data stay untouched.
    if (container.FindRecord(master->Item) != TableReader::FOUND) return;
    const hubtables::TVuoti* vuoto = container.GetRecord();
    data->DepositValue = vuoto->DepositValue;
    data->MarketListValue = vuoto->MarketListValue;
    data->IsDeposit = vuoto->IsDeposit;
    data->IsOneWay = vuoto->IsOneWay;
}

// P1 to P3 are only declared here; OnPrepareQuery gives them their values under the same names, so
// the two methods must change together.
void DBTVuotiCustomer::OnDefineQuery() {
    TVuotiCustomer* data = GetVuotiCustomer();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(data->Empty, "P1");
    m_pTable->AddFilterParam(data->Customer, "P2");
    m_pTable->AddFilterParam(data->CustSuppType, "P3");
    m_pTable->AddSortColumn(data->Empty);
    m_pTable->AddSortColumn(data->Customer);
    m_pTable->AddSortColumn(data->CustSuppType);
}

void DBTVuotiCustomer::OnPrepareQuery() {
    const erp::TItemCustomers* master = GetItemCustomers();
    m_pTable->SetParamValue("P1", master ? master->Item : DataStr());
    m_pTable->SetParamValue("P2", master ? master->Customer : DataStr());
    // The type is fixed and does not come from the master: this table is read for customers alone.
    m_pTable->SetParamValue("P3", DataEnum(erp::enums::CustSuppCustomer));
}

void DBTVuotiCustomer::OnDisableControlsForAddNew() {
    // Assigned in code, so the container's values show even while IsActiveInfo is off and the
    // fields are locked.
    TakeContainerDefaults();
    if (TVuotiCustomer* data = GetVuotiCustomer()) LockCustomerData(*data);
}

// The framework clears every read-only mark at each change of mode: the lock is set again.
void DBTVuotiCustomer::OnDisableControlsForEdit() {
    if (TVuotiCustomer* data = GetVuotiCustomer()) LockCustomerData(*data);
}

void DBTVuotiCustomer::OnPreparePrimaryKey() {
    const erp::TItemCustomers* master = GetItemCustomers();
    TVuotiCustomer* data = GetVuotiCustomer();
    if (!master || !data) return;
    data->Empty = master->Item;
    data->Customer = master->Customer;
    // Must be the same constant that OnPrepareQuery gives to P3, or the stored row would not be
    // found again.
    data->CustSuppType = DataEnum(erp::enums::CustSuppCustomer);
}

}  // namespace hubitemshooks
