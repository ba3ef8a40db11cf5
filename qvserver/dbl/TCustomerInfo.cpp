/*
 * Binds the per-customer settings to their columns: the deposit offset, the weekday flags, the
 * budget and band settings and the channel fields.
 */
#include "qvserver/dbl/TCustomerInfo.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TCustomerInfo, SqlRecord)

TCustomerInfo::TCustomerInfo(bool init) : SqlRecord(GetStaticName()) {
    // Only the customer and the deposit offset are switched to upper case; the three channel
    // fields are bound without it.
    Customer.SetUpperCase();
    DepositOffset.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TCustomerInfo::BindRecord() {
    int i = GetBindPosition();
    // The type is bound next to the customer code, so a row carries both.
    BindDataObj(i++, "CustSuppType", CustSuppType);
    BindDataObj(i++, "Customer", Customer);
    BindDataObj(i++, "DepositOffset", DepositOffset);
    BindDataObj(i++, "DisableDeposit", DisableDeposit);
    BindDataObj(i++, "Sunday", Sunday);
    BindDataObj(i++, "Monday", Monday);
    BindDataObj(i++, "Tuesday", Tuesday);
    BindDataObj(i++, "Wednesday", Wednesday);
    BindDataObj(i++, "Thursday", Thursday);
    BindDataObj(i++, "Friday", Friday);
    BindDataObj(i++, "Saturday", Saturday);
    BindDataObj(i++, "DisableBudget", DisableBudget);
    BindDataObj(i++, "IsBands", IsBands);
    BindDataObj(i++, "MacroCanale", MacroCanale);
    BindDataObj(i++, "Canale", Canale);
    BindDataObj(i++, "SubCanale", SubCanale);
    EndBindData(i);
}

}  // namespace hubtables
