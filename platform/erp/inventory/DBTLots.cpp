/*
 * Loads the lots of the document's item in lot order and keys each row to that item before it is
 * stored. The key checks hand back the lot column, with a message, when a code is blank or
 * repeated.
 */
#include "erp/inventory/DBTLots.h"

#include "erp/items/TItem.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTLots, DBTSlaveBuffered)

DBTLots::DBTLots(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TLots), document, "Lots", true, true) {}

void DBTLots::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetLots()->Item, "P1");
    m_pTable->AddSortColumn(GetLots()->Lot);
}

void DBTLots::OnPrepareQuery() {
    auto* item = dynamic_cast<TItem*>(GetMasterRecord());
    // The parameter is set even when the master record is not an item, with an empty code in that
    // case.
    m_pTable->SetParamValue("P1", item ? item->Item : DataStr());
}

void DBTLots::OnPreparePrimaryKey(int, SqlRecord* record) {
    auto* item = dynamic_cast<TItem*>(GetMasterRecord());
    if (auto* lot = dynamic_cast<TLots*>(record); lot && item) lot->Item = item->Item;
}

DataObj* DBTLots::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* lot = dynamic_cast<TLots*>(record);
    // A record that is not a lot passes unchecked, as does one with a code.
    if (!lot || !lot->Lot.IsEmpty()) return nullptr;
    SetError("The lot is required", &lot->Lot);
    return &lot->Lot;
}

DataObj* DBTLots::GetDuplicateKeyPos(SqlRecord* record) {
    auto* lot = dynamic_cast<TLots*>(record);
    return lot ? &lot->Lot : nullptr;
}

std::string DBTLots::GetDuplicateKeyMsg(SqlRecord* record) {
    auto* lot = dynamic_cast<TLots*>(record);
    return "The lot " + (lot ? lot->Lot.GetString() : std::string()) + " is given twice";
}

}  // namespace erp
