/*
 * Maps the parameters record to its table: the constructor prepares the code fields, binds the
 * members to columns and then initialises the values if asked. BindRecord pairs column names with
 * members under a running index, which starts where the base record says and is handed to
 * EndBindData at the end. A member added to the header stays unbound until it gets a line in
 * BindRecord.
 */
#include "qvserver/dbl/TCalicoreDefault.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TCalicoreDefault, SqlRecord)

TCalicoreDefault::TCalicoreDefault(bool init) : SqlRecord(GetStaticName()) {
    // Eight string fields are switched to upper case before they are bound. PDFFolder and ECReport
    // are left out and keep the case they are given.
    DeliveryReason.SetUpperCase();
    ReturnReason.SetUpperCase();
    OneWayReason.SetUpperCase();
    InventoryReason.SetUpperCase();
    ReturnOnSaleReason.SetUpperCase();
    EmptyStorage.SetUpperCase();
    DepositItem.SetUpperCase();
    ReturnEmpty.SetUpperCase();
    // Called from a constructor, so this version runs even when a derived class overrides
    // BindRecord; such a class has to bind its own columns.
    BindRecord();
    if (init) Init();
}

void TCalicoreDefault::BindRecord() {
    // The post-increment gives consecutive indexes: from a start of 0, Default_Id would get 0,
    // DeliveryReason 1 and the last of the 48 columns 47.
    int i = GetBindPosition();
    BindDataObj(i++, "Default_Id", Default_Id);
    BindDataObj(i++, "DeliveryReason", DeliveryReason);
    BindDataObj(i++, "ReturnReason", ReturnReason);
    BindDataObj(i++, "OneWayReason", OneWayReason);
    BindDataObj(i++, "InventoryReason", InventoryReason);
    BindDataObj(i++, "ReturnOnSaleReason", ReturnOnSaleReason);
    BindDataObj(i++, "EmptyStorage", EmptyStorage);
    BindDataObj(i++, "IsBranchStorage", IsBranchStorage);
    BindDataObj(i++, "MarketListDelivery", MarketListDelivery);
    BindDataObj(i++, "DepositDelivery", DepositDelivery);
    BindDataObj(i++, "BasePriceDelivery", BasePriceDelivery);
    BindDataObj(i++, "ContextDelivery", ContextDelivery);
    BindDataObj(i++, "ContextReturn", ContextReturn);
    BindDataObj(i++, "ContextOneWay", ContextOneWay);
    // Bound here although the header declares it much later; the name and the member passed
    // together make the pairing, not the order of declaration.
    BindDataObj(i++, "IndipendentEmpty", IndipendentEmpty);
    BindDataObj(i++, "PacksUoMMoviment", PacksUoMMoviment);
    BindDataObj(i++, "BaseUoMMoviment", BaseUoMMoviment);
    BindDataObj(i++, "PalletManagement", PalletManagement);
    BindDataObj(i++, "IsPalletWeight", IsPalletWeight);
    BindDataObj(i++, "MsgBookInvReturn", MsgBookInvReturn);
    BindDataObj(i++, "PostBookInvReturn", PostBookInvReturn);
    BindDataObj(i++, "MsgDeliveryReturn", MsgDeliveryReturn);
    BindDataObj(i++, "DisableImportMsg", DisableImportMsg);
    BindDataObj(i++, "DisableDeposit", DisableDeposit);
    BindDataObj(i++, "DisableMsgDeposit", DisableMsgDeposit);
    BindDataObj(i++, "PrintDepositLine", PrintDepositLine);
    BindDataObj(i++, "AutomaticDeposit", AutomaticDeposit);
    BindDataObj(i++, "DepositItem", DepositItem);
    BindDataObj(i++, "CalcDepositStamps", CalcDepositStamps);
    BindDataObj(i++, "DepositStampsCharges", DepositStampsCharges);
    BindDataObj(i++, "CreditAmount", CreditAmount);
    BindDataObj(i++, "DebitAmount", DebitAmount);
    BindDataObj(i++, "DepositStatistics", DepositStatistics);
    BindDataObj(i++, "IsProfit", IsProfit);
    BindDataObj(i++, "IsPercentProfit", IsPercentProfit);
    BindDataObj(i++, "IsAbsolutProfit", IsAbsolutProfit);
    BindDataObj(i++, "IsBasePriceProfit", IsBasePriceProfit);
    BindDataObj(i++, "IsStandardCostProfit", IsStandardCostProfit);
    BindDataObj(i++, "IsLastCostProfit", IsLastCostProfit);
    BindDataObj(i++, "IsStandardPrice", IsStandardPrice);
    BindDataObj(i++, "IsEmptyDivision", IsEmptyDivision);
    BindDataObj(i++, "ReturnEmpty", ReturnEmpty);
    BindDataObj(i++, "IsInlandDuty", IsInlandDuty);
    BindDataObj(i++, "IsDeleteVuoti", IsDeleteVuoti);
    BindDataObj(i++, "PDFFolder", PDFFolder);
    BindDataObj(i++, "ECReport", ECReport);
    BindDataObj(i++, "EditInlandDuty", EditInlandDuty);
    BindDataObj(i++, "RicostruzioneVuoti", RicostruzioneVuoti);
    // By now i is one past the last index used, so a new column must be bound above this line with
    // i++.
    EndBindData(i);
}

}  // namespace hubtables
