#include "qvserver/dbl/TCustQuotasDetailAddOn.h"

#include "erp/sales/TCustQuotasDetail.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TCustQuotasDetailAddOn, SqlAddOnFieldsColumn)

TCustQuotasDetailAddOn::TCustQuotasDetailAddOn() {
    Pallet.SetUpperCase();
}

int TCustQuotasDetailAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "AbsProfit", AbsProfit);
    BindDataObj(index++, "PercProfit", PercProfit);
    BindDataObj(index++, "Pallet", Pallet);
    BindDataObj(index++, "PalletNo", PalletNo);
    BindDataObj(index++, "IsPalletAuto", IsPalletAuto);
    BindDataObj(index++, "IsPacksAuto", IsPacksAuto);
    BindDataObj(index++, "NetGoods", NetGoods);
    BindDataObj(index++, "InlandDuty", InlandDuty);
    BindDataObj(index++, "MarkState", MarkState);
    BindDataObj(index++, "SalePrice", SalePrice);
    BindDataObj(index++, "Transport", Transport);
    BindDataObj(index++, "Conai", Conai);
    return index;
}

void TCustQuotasDetailAddOn::InitAddOnFields() {
    IsPacksAuto = true;
    IsPalletAuto = true;
}

// IsPacksAuto stays the target's: the pack count is recomputed on the line it lands on.
void TCustQuotasDetailAddOn::ModifyAddOnFieldsValue(const SqlRecord& source) {
    if (!source.IsKindOf(RUNTIME_CLASS(erp::TCustQuotasDetail))) return;
    const auto* from = dynamic_cast<TCustQuotasDetailAddOn*>(
        source.GetAddOnFields(RUNTIME_CLASS(TCustQuotasDetailAddOn)));
    if (!from) return;
    AbsProfit = from->AbsProfit;
    PercProfit = from->PercProfit;
    Pallet = from->Pallet;
    PalletNo = from->PalletNo;
    IsPalletAuto = from->IsPalletAuto;
    NetGoods = from->NetGoods;
    InlandDuty = from->InlandDuty;
    MarkState = from->MarkState;
    SalePrice = from->SalePrice;
    Transport = from->Transport;
    Conai = from->Conai;
}

}  // namespace hubtables
