#include "qvserver/dbl/TLogisticPurchaseDocAddOn.h"

#include "tboledb/SqlRecord.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TLogisticPurchaseDocAddOn, SqlAddOnFieldsColumn)

int TLogisticPurchaseDocAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "SuppSSCC", SuppSSCC);
    return index;
}

// Any record carrying the set is a purchase line, whatever its class.
void TLogisticPurchaseDocAddOn::ModifyAddOnFieldsValue(const SqlRecord& source) {
    const auto* from = AddOnFieldsOf<TLogisticPurchaseDocAddOn>(&source);
    if (!from) return;
    SuppSSCC = from->SuppSSCC;
}

}  // namespace hubtables
