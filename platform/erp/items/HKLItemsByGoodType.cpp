/*
 * Adds a condition on IsGood to the item query when the selector names one kind.
 */
#include "erp/items/HKLItemsByGoodType.h"

#include "tbgeneric/DataBool.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLItemsByGoodType, HKLItems)

void HKLItemsByGoodType::OnDefineQuery(SelectionType selectionType) {
    HKLItems::OnDefineQuery(selectionType);
    TItem* rec = GetRecord();
    if (!rec || !FiltersGoodType()) return;
    m_pTable->AddFilterParam(rec->IsGood, "IsGood");
}

void HKLItemsByGoodType::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    HKLItems::OnPrepareQuery(value, selectionType);
    // GOODS asks for true and SERVICES for false; with any other selector no parameter was
    // declared, so none is set.
    if (FiltersGoodType()) m_pTable->SetParamValue("IsGood", DataBool(m_GoodType == GOODS));
}

}  // namespace erp
