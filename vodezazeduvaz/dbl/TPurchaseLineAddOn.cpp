/*
 * Binds, initialises and copies the ten columns shared by purchase document and order lines.
 * Derived classes build on it and choose which source lines to copy from.
 */
#include "vodezazeduvaz/dbl/TPurchaseLineAddOn.h"

namespace cratestables {

IMPLEMENT_DYNAMIC(TPurchaseLineAddOn, SqlAddOnFieldsColumn)

TPurchaseLineAddOn::TPurchaseLineAddOn() {
    Pallet.SetUpperCase();
}

int TPurchaseLineAddOn::BindAddOnFields(int index) {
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
    // Entering with 20, the binds take 20 to 29 and 30 is returned; TPurchaseDocDetailAddOn binds
    // SaveAdded there.
    return index;
}

void TPurchaseLineAddOn::InitAddOnFields() {
    IsPacksAuto = true;
    IsPalletAuto = true;
}

// Must list each column bound above: one left out would keep the target's old value when a line is
// loaded.
void TPurchaseLineAddOn::CopyLineValues(const TPurchaseLineAddOn& from) {
    NetGoods = from.NetGoods;
    InlandDuty = from.InlandDuty;
    MarkState = from.MarkState;
    PurchasePrice = from.PurchasePrice;
    Transport = from.Transport;
    Conai = from.Conai;
    Pallet = from.Pallet;
    PalletNo = from.PalletNo;
    IsPalletAuto = from.IsPalletAuto;
    IsPacksAuto = from.IsPacksAuto;
}

}  // namespace cratestables
