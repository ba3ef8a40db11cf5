/*
 * Ties the single goods data record to the item: the query filters on the master's item, and
 * OnPreparePrimaryKey writes the same item into the record. IsEmptyData decides whether there is
 * anything to keep, looking at the record's own fields first and then at the extra columns.
 */
#include "erp/items/DBTItemsGoodsData.h"

#include "erp/core/ExtraColumnData.h"
#include "erp/items/TItem.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTItemsGoodsData, DBTSlave)

DBTItemsGoodsData::DBTItemsGoodsData(CAbstractFormDoc* document)
    : DBTSlave(RUNTIME_CLASS(TItemsGoodsData), document, "ItemsGoodsData") {}

TItemsGoodsData* DBTItemsGoodsData::GetGoodsData() const {
    TB_ASSERT(GetRecord() && GetRecord()->IsKindOf(RUNTIME_CLASS(TItemsGoodsData)),
              "DBTItemsGoodsData::GetGoodsData");
    return dynamic_cast<TItemsGoodsData*>(GetRecord());
}

void DBTItemsGoodsData::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetGoodsData()->Item, "P1");
}

void DBTItemsGoodsData::OnPrepareQuery() {
    auto* item = dynamic_cast<TItem*>(GetMasterRecord());
    m_pTable->SetParamValue("P1", item ? item->Item : DataStr());
}

void DBTItemsGoodsData::OnPreparePrimaryKey() {
    if (auto* item = dynamic_cast<TItem*>(GetMasterRecord())) GetGoodsData()->Item = item->Item;
}

// One filled field is enough. A location, the lot flag or a shelf life counts without a packs
// unit: with LotManaged set and all else blank the record is not empty. A new field of the goods
// data that should keep a record alive has to be added to this test.
bool DBTItemsGoodsData::IsEmptyData() {
    const TItemsGoodsData* goods = GetGoodsData();
    if (!goods->PacksUoM.IsEmpty() || !goods->Location.IsEmpty() || goods->LotManaged ||
        !goods->ShelfLife.IsEmpty())
        return false;
    // What other libraries keep in their extra columns (a location, a pallet unit) is data
    // of its own, kept also without a packs unit.
    return !HasExtraColumnData(*goods);
}

}  // namespace erp
