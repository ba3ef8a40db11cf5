/*
 * Ties a container row to the item in the document, reached through the master record. The query
 * filters on Empty, which holds the item's code, and the same code is written into the row's key,
 * so reading and storing meet on one row. The read-only marks of the container fields follow the
 * row's IsEmpty flag.
 */
#include "qvserver/itemsaddons/DBTVuoti.h"

#include "erp/items/TItem.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace hubitemshooks {

using hubtables::TVuoti;

IMPLEMENT_DYNAMIC(DBTVuoti, DBTSlave)

DBTVuoti::DBTVuoti(const CRuntimeClass* recordClass, CAbstractFormDoc* document)
    : DBTSlave(recordClass, document, "AnagraficaVuoti", true) {}

TVuoti* DBTVuoti::GetVuoti() const {
    return RecordAs<TVuoti>("DBTVuoti::GetVuoti");
}

erp::TItem* DBTVuoti::GetItem() const {
    return dynamic_cast<erp::TItem*>(GetMasterRecord());
}

// Works both ways: it also reopens the fields once IsEmpty is set, so it can be called again after
// each change of the flag.
void DBTVuoti::LockContainerData(TVuoti& vuoti) {
    const bool locked = !vuoti.IsEmpty;
    for (DataObj* obj :
         {static_cast<DataObj*>(&vuoti.DepositValue), static_cast<DataObj*>(&vuoti.MarketListValue),
          static_cast<DataObj*>(&vuoti.IsDeposit), static_cast<DataObj*>(&vuoti.IsOneWay),
          static_cast<DataObj*>(&vuoti.IsBOM), static_cast<DataObj*>(&vuoti.IsPallet)})
        obj->SetAlwaysReadOnly(locked);
}

void DBTVuoti::OnDefineQuery() {
    TVuoti* vuoti = GetVuoti();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(vuoti->Empty, "P1");
    m_pTable->AddSortColumn(vuoti->Empty);
}

void DBTVuoti::OnPrepareQuery() {
    const erp::TItem* item = GetItem();
    // Without an item, P1 is set to an empty code instead of keeping the previous item's.
    m_pTable->SetParamValue("P1", item ? item->Item : DataStr());
}

void DBTVuoti::OnDisableControlsAlways() {
    if (TVuoti* vuoti = GetVuoti()) LockContainerData(*vuoti);
}

void DBTVuoti::OnPreparePrimaryKey() {
    const erp::TItem* item = GetItem();
    TVuoti* vuoti = GetVuoti();
    if (!item || !vuoti) return;
    vuoti->Empty = item->Item;
    // Copied along with the key, so the row's description follows the item's.
    vuoti->Description = item->Description;
}

}  // namespace hubitemshooks
