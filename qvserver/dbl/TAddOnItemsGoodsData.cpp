/*
 * Binds four extra goods-data columns to the host's record and copies their values from another
 * record of the same kind.
 */
#include "qvserver/dbl/TAddOnItemsGoodsData.h"

#include "erp/items/TItemsGoodsData.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TAddOnItemsGoodsData, SqlAddOnFieldsColumn)

int TAddOnItemsGoodsData::BindAddOnFields(int index) {
    BindDataObj(index++, "RowNo", RowNo);
    BindDataObj(index++, "Bench", Bench);
    BindDataObj(index++, "PlanNo", PlanNo);
    BindDataObj(index++, "PalletIssueUoM", PalletIssueUoM);
    // Returns the next free index, so the caller can go on numbering after these columns.
    return index;
}

void TAddOnItemsGoodsData::ModifyAddOnFieldsValue(const SqlRecord& source) {
    // A source of another class, or one without these extra columns, leaves the values untouched.
    if (!source.IsKindOf(RUNTIME_CLASS(erp::TItemsGoodsData))) return;
    const auto* from = AddOnFieldsOf<TAddOnItemsGoodsData>(&source);
    if (!from) return;
    RowNo = from->RowNo;
    Bench = from->Bench;
    PlanNo = from->PlanNo;
    PalletIssueUoM = from->PalletIssueUoM;
}

}  // namespace hubtables
