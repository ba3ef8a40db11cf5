/*
 * Ties one advertising row to the item being edited. The item's code is both the filter that reads
 * the row and the key written into it. When a form opens for a new item or for editing, the credit
 * flags are first made opposite, and then ApplyControlRule decides from them which columns take
 * input.
 */
#include "vuvaradezovovuzoviv/itemsaddons/DBTAdvertisingItems.h"

#include "erp/items/TItem.h"
#include "tboledb/SqlTable.h"

namespace pactitemshooks {

using pacttables::TAdvertisingItems;

IMPLEMENT_DYNAMIC(DBTAdvertisingItems, DBTSlave)

DBTAdvertisingItems::DBTAdvertisingItems(CAbstractFormDoc* document)
    : DBTSlave(RUNTIME_CLASS(TAdvertisingItems), document, "AdvertisingItems") {}

TAdvertisingItems* DBTAdvertisingItems::GetAdvertisingItems() const {
    return RecordAs<TAdvertisingItems>("DBTAdvertisingItems::GetAdvertisingItems");
}

erp::TItem* DBTAdvertisingItems::GetItem() const {
    return dynamic_cast<erp::TItem*>(GetMasterRecord());
}

void DBTAdvertisingItems::OnDefineQuery() {
    m_pTable->SelectAll();
    // The name P1 must match the one OnPrepareQuery gives a value to.
    m_pTable->AddFilterParam(GetAdvertisingItems()->Item, "P1");
    m_pTable->AddSortColumn(GetAdvertisingItems()->Item);
}

void DBTAdvertisingItems::OnPrepareQuery() {
    const erp::TItem* item = GetItem();
    m_pTable->SetParamValue("P1", item ? item->Item : DataStr());
}

void DBTAdvertisingItems::OnPreparePrimaryKey() {
    const erp::TItem* item = GetItem();
    if (item) GetAdvertisingItems()->Item = item->Item;
}

void DBTAdvertisingItems::OnDisableControlsForAddNew() {
    TAdvertisingItems* row = GetAdvertisingItems();
    row->IsIncreaseCredit = true;
    row->IsDiminishCredit = false;
    ApplyControlRule();
}

void DBTAdvertisingItems::OnDisableControlsForEdit() {
    TAdvertisingItems* row = GetAdvertisingItems();
    // The decrease flag decides: a row read with both flags false becomes accruing, and one with
    // both true becomes consuming.
    row->IsIncreaseCredit = !row->IsDiminishCredit;
    ApplyControlRule();
}

// Changes only what takes input, never the values, so it must run again after each change of a
// flag. An advertising item that consumes keeps its credit choice open but has category and type
// locked.
void DBTAdvertisingItems::ApplyControlRule() {
    TAdvertisingItems* row = GetAdvertisingItems();
    const bool advertising = row->IsAdvertising;
    row->IsDiminishCredit.SetAlwaysReadOnly(!advertising);
    row->IsIncreaseCredit.SetAlwaysReadOnly(!advertising);
    const bool category = advertising && row->IsIncreaseCredit;
    row->Category.SetAlwaysReadOnly(!category);
    row->CatType.SetAlwaysReadOnly(!category);
}

}  // namespace pactitemshooks
