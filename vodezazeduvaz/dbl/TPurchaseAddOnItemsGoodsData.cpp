/*
 * Adds one column to an item's goods data and carries it over when those data are copied from
 * another item's.
 */
#include "vodezazeduvaz/dbl/TPurchaseAddOnItemsGoodsData.h"

#include "erp/items/TItemsGoodsData.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TPurchaseAddOnItemsGoodsData, SqlAddOnFieldsColumn)

int TPurchaseAddOnItemsGoodsData::BindAddOnFields(int index) {
    BindDataObj(index++, "PalletReceiptUoM", PalletReceiptUoM);
    return index;
}

void TPurchaseAddOnItemsGoodsData::ModifyAddOnFieldsValue(const SqlRecord& source) {
    if (!source.IsKindOf(RUNTIME_CLASS(erp::TItemsGoodsData))) return;
    const auto* from = AddOnFieldsOf<TPurchaseAddOnItemsGoodsData>(&source);
    // A source without this add-on leaves the unit already held here unchanged, rather than
    // clearing it.
    if (!from) return;
    PalletReceiptUoM = from->PalletReceiptUoM;
}

}  // namespace cratestables
