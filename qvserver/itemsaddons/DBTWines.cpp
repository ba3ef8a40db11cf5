/*
 * Links a wine row to the item in the document by the item's code. The master record gives the
 * code, the query filters on it, and the same code becomes the row's key before storing. No field
 * is locked or filled in here beyond that key.
 */
#include "qvserver/itemsaddons/DBTWines.h"

#include "erp/items/TItem.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace hubitemshooks {

using hubtables::TWines;

IMPLEMENT_DYNAMIC(DBTWines, DBTSlave)

DBTWines::DBTWines(const CRuntimeClass* recordClass, CAbstractFormDoc* document)
    : DBTSlave(recordClass, document, "Wines", true) {}

TWines* DBTWines::GetWines() const {
    return RecordAs<TWines>("DBTWines::GetWines");
}

erp::TItem* DBTWines::GetItem() const {
    return dynamic_cast<erp::TItem*>(GetMasterRecord());
}

void DBTWines::OnDefineQuery() {
    TWines* wines = GetWines();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(wines->Item, "P1");
    m_pTable->AddSortColumn(wines->Item);
}

void DBTWines::OnPrepareQuery() {
    const erp::TItem* item = GetItem();
    // An empty code when there is no item, so the filter does not keep an earlier one.
    m_pTable->SetParamValue("P1", item ? item->Item : DataStr());
}

void DBTWines::OnPreparePrimaryKey() {
    const erp::TItem* item = GetItem();
    if (TWines* wines = GetWines(); item && wines) wines->Item = item->Item;
}

}  // namespace hubitemshooks
