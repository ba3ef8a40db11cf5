#include "qvserver/dbl/TInvEntriesDetailAddOn.h"

#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/dbl/TLogisticPurchaseDocAddOn.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TInvEntriesDetailAddOn, SqlAddOnFieldsColumn)

int TInvEntriesDetailAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "InternalSSCC", InternalSSCC);
    BindDataObj(index++, "SuppSSCC", SuppSSCC);
    return index;
}

// The first source class that matches decides, even when its record lacks the set. A
// purchase line knows no own label, so the target keeps its InternalSSCC.
void TInvEntriesDetailAddOn::ModifyAddOnFieldsValue(const SqlRecord& source) {
    if (source.IsKindOf(RUNTIME_CLASS(erp::TInventoryEntriesDetail))) {
        if (const auto* from = AddOnFieldsOf<TInvEntriesDetailAddOn>(&source)) {
            InternalSSCC = from->InternalSSCC;
            SuppSSCC = from->SuppSSCC;
        }
    } else if (source.IsKindOf(RUNTIME_CLASS(erp::TSaleDocDetail))) {
        if (const auto* from = AddOnFieldsOf<TSaleDocDetailAddOn>(&source)) {
            InternalSSCC = from->InternalSSCC;
            SuppSSCC = from->SuppSSCC;
        }
    } else if (source.IsKindOf(RUNTIME_CLASS(erp::TPurchaseDocDetail))) {
        if (const auto* from = AddOnFieldsOf<TLogisticPurchaseDocAddOn>(&source))
            SuppSSCC = from->SuppSSCC;
    }
}

}  // namespace hubtables
