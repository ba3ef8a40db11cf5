#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"

#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "tboledb/SqlRecord.h"
#include "vodezazeduvaz/dbl/TPurchaseOrdDetailsAddOn.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TPurchaseDocDetailAddOn, SqlAddOnFieldsColumn)

namespace {

template <class From>
void CopyLine(TPurchaseDocDetailAddOn& to, const From& from) {
    to.NetGoods = from.NetGoods;
    to.InlandDuty = from.InlandDuty;
    to.MarkState = from.MarkState;
    to.PurchasePrice = from.PurchasePrice;
    to.Transport = from.Transport;
    to.Conai = from.Conai;
    to.Pallet = from.Pallet;
    to.PalletNo = from.PalletNo;
    to.IsPalletAuto = from.IsPalletAuto;
    to.IsPacksAuto = from.IsPacksAuto;
}

}  // namespace

TPurchaseDocDetailAddOn::TPurchaseDocDetailAddOn() {
    Pallet.SetUpperCase();
}

int TPurchaseDocDetailAddOn::BindAddOnFields(int index) {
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

void TPurchaseDocDetailAddOn::InitAddOnFields() {
    IsPacksAuto = true;
    IsPalletAuto = true;
}

// A document line takes over all ten values of the line, or order line, it is loaded from.
void TPurchaseDocDetailAddOn::ModifyAddOnFieldsValue(const SqlRecord& source) {
    if (source.IsKindOf(RUNTIME_CLASS(erp::TPurchaseDocDetail))) {
        if (const auto* from = dynamic_cast<TPurchaseDocDetailAddOn*>(
                source.GetAddOnFields(RUNTIME_CLASS(TPurchaseDocDetailAddOn))))
            CopyLine(*this, *from);
    } else if (source.IsKindOf(RUNTIME_CLASS(erp::TPurchaseOrdDetails))) {
        if (const auto* from = dynamic_cast<TPurchaseOrdDetailsAddOn*>(
                source.GetAddOnFields(RUNTIME_CLASS(TPurchaseOrdDetailsAddOn))))
            CopyLine(*this, *from);
    }
}

}  // namespace cratestables
