#include "vodezazeduvaz/dbl/TPurchaseOrdDetailsAddOn.h"

#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "qvserver/dbl/TSaleOrdDetailsAddOn.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TPurchaseOrdDetailsAddOn, SqlAddOnFieldsColumn)

TPurchaseOrdDetailsAddOn::TPurchaseOrdDetailsAddOn() {
    Pallet.SetUpperCase();
}

int TPurchaseOrdDetailsAddOn::BindAddOnFields(int index) {
    BindDataObj(index++, "NetGoods", NetGoods);
    BindDataObj(index++, "InlandDuty", InlandDuty);
    BindDataObj(index++, "MarkState", MarkState);
    BindDataObj(index++, "PurchasePrice", PurchasePrice);
    BindDataObj(index++, "Transport", Transport);
    BindDataObj(index++, "Conai", Conai);
    BindDataObj(index++, "Pallet", Pallet);
    BindDataObj(index++, "PalletNo", PalletNo);
    BindDataObj(index++, "IsPalletAuto", IsPalletAuto);
    BindDataObj(index++, "IsPacksAuto", IsPacksAuto);
    return index;
}

void TPurchaseOrdDetailsAddOn::InitAddOnFields() {
    IsPacksAuto = true;
    IsPalletAuto = true;
}

void TPurchaseOrdDetailsAddOn::ModifyAddOnFieldsValue(const SqlRecord& source) {
    if (source.IsKindOf(RUNTIME_CLASS(erp::TPurchaseOrdDetails))) {
        const auto* from = dynamic_cast<TPurchaseOrdDetailsAddOn*>(
            source.GetAddOnFields(RUNTIME_CLASS(TPurchaseOrdDetailsAddOn)));
        if (!from) return;
        NetGoods = from->NetGoods;
        InlandDuty = from->InlandDuty;
        MarkState = from->MarkState;
        PurchasePrice = from->PurchasePrice;
        Transport = from->Transport;
        Conai = from->Conai;
        Pallet = from->Pallet;
        PalletNo = from->PalletNo;
        IsPalletAuto = from->IsPalletAuto;
        IsPacksAuto = from->IsPacksAuto;
    } else if (source.IsKindOf(RUNTIME_CLASS(erp::TSaleOrdDetails))) {
        // The purchase values of the line are its own: only the pallets come from the sale.
        const auto* from = dynamic_cast<hubtables::TSaleOrdDetailsAddOn*>(
            source.GetAddOnFields(RUNTIME_CLASS(hubtables::TSaleOrdDetailsAddOn)));
        if (!from) return;
        Pallet = from->Pallet;
        PalletNo = from->PalletNo;
        IsPalletAuto = from->IsPalletAuto;
        IsPacksAuto = from->IsPacksAuto;
    }
}

}  // namespace cratestables
