/*
 * Binds the extra columns of sales document lines and fills them from another line. The source's
 * runtime class selects the path: another sales document line gives the shared values and this
 * class's own, a sale order line only the shared ones. Other kinds of record change nothing.
 */
#include "qvserver/dbl/TSaleDocDetailAddOn.h"

#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "qvserver/dbl/TSaleOrdDetailsAddOn.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TSaleDocDetailAddOn, TSaleLineAddOn)

int TSaleDocDetailAddOn::BindAddOnFields(int index) {
    // Lists the shared columns itself instead of calling the base method, because Incidence sits
    // in the middle of them. A column added to TSaleLineAddOn must therefore be added here too.
    // From index 10 the sixteen fields take 10 to 25, and 26 is returned.
    BindDataObj(index++, "AbsProfit", AbsProfit);
    BindDataObj(index++, "PercProfit", PercProfit);
    BindDataObj(index++, "Pallet", Pallet);
    BindDataObj(index++, "PalletNo", PalletNo);
    BindDataObj(index++, "Incidence", Incidence);
    BindDataObj(index++, "IsPalletAuto", IsPalletAuto);
    BindDataObj(index++, "IsPacksAuto", IsPacksAuto);
    BindDataObj(index++, "NetGoods", NetGoods);
    BindDataObj(index++, "InlandDuty", InlandDuty);
    BindDataObj(index++, "MarkState", MarkState);
    BindDataObj(index++, "SalePrice", SalePrice);
    BindDataObj(index++, "Transport", Transport);
    BindDataObj(index++, "Conai", Conai);
    BindDataObj(index++, "InternalSSCC", InternalSSCC);
    BindDataObj(index++, "SuppSSCC", SuppSSCC);
    BindDataObj(index++, "SaveAdded", SaveAdded);
    return index;
}

// A sale order line has no incidence and no label codes: the target keeps its own.
void TSaleDocDetailAddOn::ModifyAddOnFieldsValue(const SqlRecord& source) {
    if (source.IsKindOf(RUNTIME_CLASS(erp::TSaleDocDetail))) {
        const auto* from = AddOnFieldsOf<TSaleDocDetailAddOn>(&source);
        // Without extra columns on the source, the target keeps its values.
        if (!from) return;
        CopyLineValues(*from);
        Incidence = from->Incidence;
        InternalSSCC = from->InternalSSCC;
        SuppSSCC = from->SuppSSCC;
    } else if (source.IsKindOf(RUNTIME_CLASS(erp::TSaleOrdDetails))) {
        if (const auto* from = AddOnFieldsOf<TSaleOrdDetailsAddOn>(&source)) CopyLineValues(*from);
    }
}

}  // namespace hubtables
