#include "qvserver/dbl/TSaleOrdDetailsAddOn.h"

#include "erp/sales/TCustQuotasDetail.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "qvserver/dbl/TCustQuotasDetailAddOn.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TSaleOrdDetailsAddOn, SqlAddOnFieldsColumn)

namespace {

// Every column but IsPacksAuto: the pack count is recomputed on the line it lands on.
template <class From>
void CopyLine(TSaleOrdDetailsAddOn& to, const From& from) {
    to.AbsProfit = from.AbsProfit;
    to.PercProfit = from.PercProfit;
    to.Pallet = from.Pallet;
    to.PalletNo = from.PalletNo;
    to.IsPalletAuto = from.IsPalletAuto;
    to.NetGoods = from.NetGoods;
    to.InlandDuty = from.InlandDuty;
    to.MarkState = from.MarkState;
    to.SalePrice = from.SalePrice;
    to.Transport = from.Transport;
    to.Conai = from.Conai;
}

}  // namespace

TSaleOrdDetailsAddOn::TSaleOrdDetailsAddOn() {
    Pallet.SetUpperCase();
}

int TSaleOrdDetailsAddOn::BindAddOnFields(int index) {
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

void TSaleOrdDetailsAddOn::InitAddOnFields() {
    IsPacksAuto = true;
    IsPalletAuto = true;
}

void TSaleOrdDetailsAddOn::ModifyAddOnFieldsValue(const SqlRecord& source) {
    if (source.IsKindOf(RUNTIME_CLASS(erp::TSaleOrdDetails))) {
        if (const auto* from = dynamic_cast<TSaleOrdDetailsAddOn*>(
                source.GetAddOnFields(RUNTIME_CLASS(TSaleOrdDetailsAddOn))))
            CopyLine(*this, *from);
    } else if (source.IsKindOf(RUNTIME_CLASS(erp::TCustQuotasDetail))) {
        if (const auto* from = dynamic_cast<TCustQuotasDetailAddOn*>(
                source.GetAddOnFields(RUNTIME_CLASS(TCustQuotasDetailAddOn))))
            CopyLine(*this, *from);
    }
}

}  // namespace hubtables
