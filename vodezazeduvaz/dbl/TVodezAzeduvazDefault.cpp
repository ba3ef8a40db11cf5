/*
 * Builds the record of the purchase parameters row and ties its 34 members to the columns of
 * QV_PurchaseDefault. The constructor sets the case rule of the codes, binds the columns and then
 * runs Init if asked to; BindRecord numbers the columns one after the other from the position the
 * base class gives.
 */
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TVodezAzeduvazDefault, SqlRecord)

TVodezAzeduvazDefault::TVodezAzeduvazDefault(bool init) : SqlRecord(GetStaticName()) {
    // Six of the ten string members are set to upper case; EmptyStorage, DepositItem, OffsetStamps
    // and InlandDutyTemplate get no such setting here.
    DeliveryReason.SetUpperCase();
    ReturnReason.SetUpperCase();
    OneWayReason.SetUpperCase();
    InventoryReason.SetUpperCase();
    InlandDutyItem.SetUpperCase();
    ReturnEmpty.SetUpperCase();
    BindRecord();
    // Init comes after the binding, and a caller passing false skips it.
    if (init) Init();
}

void TVodezAzeduvazDefault::BindRecord() {
    // With a start position of p, Default_Id takes p, EditInlandDuty takes p + 33 and EndBindData
    // receives p + 34.
    int i = GetBindPosition();
    BindDataObj(i++, "Default_Id", Default_Id);
    BindDataObj(i++, "DeliveryReason", DeliveryReason);
    BindDataObj(i++, "ReturnReason", ReturnReason);
    BindDataObj(i++, "OneWayReason", OneWayReason);
    BindDataObj(i++, "InventoryReason", InventoryReason);
    BindDataObj(i++, "EmptyStorage", EmptyStorage);
    BindDataObj(i++, "MarketListDelivery", MarketListDelivery);
    BindDataObj(i++, "DepositDelivery", DepositDelivery);
    BindDataObj(i++, "BasePriceDelivery", BasePriceDelivery);
    BindDataObj(i++, "ContextDelivery", ContextDelivery);
    BindDataObj(i++, "ContextReturn", ContextReturn);
    BindDataObj(i++, "ContextOneWay", ContextOneWay);
    BindDataObj(i++, "DepositItem", DepositItem);
    BindDataObj(i++, "DisableDeposit", DisableDeposit);
    BindDataObj(i++, "DisableMsgDeposit", DisableMsgDeposit);
    BindDataObj(i++, "PrintDepositLine", PrintDepositLine);
    BindDataObj(i++, "AutomaticDeposit", AutomaticDeposit);
    // The spelling is that of the column and has to agree with the table, as with IndipendentEmpty
    // below.
    BindDataObj(i++, "PacksUoMMoviment", PacksUoMMoviment);
    BindDataObj(i++, "BaseUoMMoviment", BaseUoMMoviment);
    BindDataObj(i++, "PalletManagement", PalletManagement);
    BindDataObj(i++, "IndipendentEmpty", IndipendentEmpty);
    BindDataObj(i++, "DisableImportMsg", DisableImportMsg);
    BindDataObj(i++, "CalcDepositStamps", CalcDepositStamps);
    BindDataObj(i++, "DepositStampsCharges", DepositStampsCharges);
    BindDataObj(i++, "OffsetStamps", OffsetStamps);
    BindDataObj(i++, "CreditAmount", CreditAmount);
    BindDataObj(i++, "DebitAmount", DebitAmount);
    BindDataObj(i++, "DepositStatistics", DepositStatistics);
    BindDataObj(i++, "DisableInlandDuty", DisableInlandDuty);
    BindDataObj(i++, "InlandDutyItem", InlandDutyItem);
    BindDataObj(i++, "InlandDutyTemplate", InlandDutyTemplate);
    BindDataObj(i++, "ReturnEmpty", ReturnEmpty);
    BindDataObj(i++, "IsDeleteVuoti", IsDeleteVuoti);
    BindDataObj(i++, "EditInlandDuty", EditInlandDuty);
    EndBindData(i);
}

}  // namespace cratestables
