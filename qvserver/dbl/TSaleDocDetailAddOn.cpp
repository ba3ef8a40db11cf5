#include "qvserver/dbl/TSaleDocDetailAddOn.h"

#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "qvserver/dbl/TSaleOrdDetailsAddOn.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TSaleDocDetailAddOn, SqlAddOnFieldsColumn)

TSaleDocDetailAddOn::TSaleDocDetailAddOn() {
    Pallet.SetUpperCase();
}

int TSaleDocDetailAddOn::BindAddOnFields(int index) {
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
    return index;
}

void TSaleDocDetailAddOn::InitAddOnFields() {
    IsPacksAuto = true;
    IsPalletAuto = true;
}

// IsPacksAuto stays the target's: the pack count is recomputed on the line it lands on.
void TSaleDocDetailAddOn::ModifyAddOnFieldsValue(const SqlRecord& source) {
    if (source.IsKindOf(RUNTIME_CLASS(erp::TSaleDocDetail))) {
        const auto* from = dynamic_cast<TSaleDocDetailAddOn*>(
            source.GetAddOnFields(RUNTIME_CLASS(TSaleDocDetailAddOn)));
        if (!from) return;
        AbsProfit = from->AbsProfit;
        PercProfit = from->PercProfit;
        Pallet = from->Pallet;
        PalletNo = from->PalletNo;
        Incidence = from->Incidence;
        IsPalletAuto = from->IsPalletAuto;
        NetGoods = from->NetGoods;
        InlandDuty = from->InlandDuty;
        MarkState = from->MarkState;
        SalePrice = from->SalePrice;
        Transport = from->Transport;
        Conai = from->Conai;
        InternalSSCC = from->InternalSSCC;
        SuppSSCC = from->SuppSSCC;
    } else if (source.IsKindOf(RUNTIME_CLASS(erp::TSaleOrdDetails))) {
        const auto* from = dynamic_cast<TSaleOrdDetailsAddOn*>(
            source.GetAddOnFields(RUNTIME_CLASS(TSaleOrdDetailsAddOn)));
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
}

}  // namespace hubtables
