/*
 * Reads and keys the excise record that belongs to the item on the master document. The query is
 * defined once with a parameter, which gets its value from the item's code before a read; the same
 * code is copied into the record as its key.
 */
#include "vodezazeduvaz/itemsaddons/DBTAccisaArticolo.h"

#include "erp/items/TItem.h"
#include "tboledb/SqlTable.h"

namespace cratesitemshooks {

using cratestables::TAccisaArticolo;

IMPLEMENT_DYNAMIC(DBTAccisaArticolo, DBTSlave)

DBTAccisaArticolo::DBTAccisaArticolo(CAbstractFormDoc* document)
    : DBTSlave(RUNTIME_CLASS(TAccisaArticolo), document, "AccisaArticolo", true) {}

TAccisaArticolo* DBTAccisaArticolo::GetAccisaArticolo() const {
    return RecordAs<TAccisaArticolo>("DBTAccisaArticolo::GetAccisaArticolo");
}

erp::TItem* DBTAccisaArticolo::GetItem() const {
    // Gives null if the master record is not an item, and callers have to allow for that.
    return dynamic_cast<erp::TItem*>(GetMasterRecord());
}

void DBTAccisaArticolo::OnEnableControlsForFind() {
    GetAccisaArticolo()->Item.SetFindable();
    GetAccisaArticolo()->InlandDutyType.SetFindable();
}

void DBTAccisaArticolo::OnDisableControlsForEdit() {
    GetAccisaArticolo()->Item.SetReadOnly();
}

void DBTAccisaArticolo::OnDefineQuery() {
    m_pTable->SelectAll();
    // The name "P1" ties this filter to the value set in OnPrepareQuery, so both must change
    // together.
    m_pTable->AddFilterParam(GetAccisaArticolo()->Item, "P1");
    m_pTable->AddSortColumn(GetAccisaArticolo()->Item);
}

void DBTAccisaArticolo::OnPrepareQuery() {
    const erp::TItem* item = GetItem();
    // Without an item an empty code is used, so the parameter does not keep the code of the item
    // read before.
    m_pTable->SetParamValue("P1", item ? item->Item : DataStr());
}

void DBTAccisaArticolo::OnPreparePrimaryKey() {
    if (const erp::TItem* item = GetItem()) GetAccisaArticolo()->Item = item->Item;
}

}  // namespace cratesitemshooks
