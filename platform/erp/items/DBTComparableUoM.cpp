/*
 * Reads and keys the unit rows of one item. OnDefineQuery sets a filter on the item and a sort by
 * unit code, OnPrepareQuery fills that filter from the master record, and OnPreparePrimaryKey
 * copies the same item into a row, so rows are stored under the code they are read by. The check
 * and duplicate hooks deal with the unit code, the part of the key that is entered in the row.
 */
#include "erp/items/DBTComparableUoM.h"

#include "erp/items/TItem.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTComparableUoM, DBTSlaveBuffered)

DBTComparableUoM::DBTComparableUoM(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TItemsComparableUoM), document, "ComparableUoM") {}

TItemsComparableUoM* DBTComparableUoM::GetComparableUoM(int row) const {
    return dynamic_cast<TItemsComparableUoM*>(GetRow(row));
}

TItemsComparableUoM* DBTComparableUoM::GetPrototype() const {
    TB_ASSERT(GetRecord() && GetRecord()->IsKindOf(RUNTIME_CLASS(TItemsComparableUoM)),
              "DBTComparableUoM::GetPrototype");
    return dynamic_cast<TItemsComparableUoM*>(GetRecord());
}

void DBTComparableUoM::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetPrototype()->Item, "P1");
    m_pTable->AddSortColumn(GetPrototype()->ComparableUoM);
}

void DBTComparableUoM::OnPrepareQuery() {
    auto* item = dynamic_cast<TItem*>(GetMasterRecord());
    // Without an item as master the parameter is still set, to an empty code, so no value of an
    // earlier item stays in the query.
    m_pTable->SetParamValue("P1", item ? item->Item : DataStr());
}

void DBTComparableUoM::OnPreparePrimaryKey(int, SqlRecord* record) {
    auto* unit = dynamic_cast<TItemsComparableUoM*>(record);
    auto* item = dynamic_cast<TItem*>(GetMasterRecord());
    if (unit && item) unit->Item = item->Item;
}

DataObj* DBTComparableUoM::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* unit = dynamic_cast<TItemsComparableUoM*>(record);
    // A returned field marks the key as incomplete and says where; nullptr lets the row pass.
    return unit && unit->ComparableUoM.IsEmpty() ? &unit->ComparableUoM : nullptr;
}

DataObj* DBTComparableUoM::GetDuplicateKeyPos(SqlRecord* record) {
    auto* unit = dynamic_cast<TItemsComparableUoM*>(record);
    return unit ? &unit->ComparableUoM : nullptr;
}

std::string DBTComparableUoM::GetDuplicateKeyMsg(SqlRecord* record) {
    auto* unit = dynamic_cast<TItemsComparableUoM*>(record);
    return cwsprintf("The unit of measure %s is given twice",
                     unit ? unit->ComparableUoM.GetString().c_str() : "");
}

}  // namespace erp
