/*
 * Holds the behaviour that the sales line extensions share: the binding of the common columns,
 * their starting values and the copy from line to line. Derived classes choose the source of a
 * copy and call CopyLineValues with it.
 */
#include "qvserver/dbl/TSaleLineAddOn.h"

namespace hubtables {

// DYNAMIC and not DYNCREATE: the constructor is protected, so the class cannot be created by
// itself.
IMPLEMENT_DYNAMIC(TSaleLineAddOn, SqlAddOnFieldsColumn)

TSaleLineAddOn::TSaleLineAddOn() {
    Pallet.SetUpperCase();
}

int TSaleLineAddOn::BindAddOnFields(int index) {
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
    // The next free index: twelve columns starting at 10 take 10 to 21 and give 22.
    return index;
}

void TSaleLineAddOn::InitAddOnFields() {
    // Only the two automatic flags are set; the other fields are not touched here.
    IsPacksAuto = true;
    IsPalletAuto = true;
}

void TSaleLineAddOn::CopyLineValues(const TSaleLineAddOn& from) {
    AbsProfit = from.AbsProfit;
    PercProfit = from.PercProfit;
    Pallet = from.Pallet;
    PalletNo = from.PalletNo;
    IsPalletAuto = from.IsPalletAuto;
    NetGoods = from.NetGoods;
    InlandDuty = from.InlandDuty;
    MarkState = from.MarkState;
    SalePrice = from.SalePrice;
    Transport = from.Transport;
    Conai = from.Conai;
}

}  // namespace hubtables
