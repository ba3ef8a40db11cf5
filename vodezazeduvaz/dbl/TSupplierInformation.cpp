/*
 * Binds a supplier's deposit settings to their three columns.
 */
#include "vodezazeduvaz/dbl/TSupplierInformation.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TSupplierInformation, SqlRecord)

TSupplierInformation::TSupplierInformation(bool init) : SqlRecord(GetStaticName()) {
    // Both codes are set to upper case before binding and Init, so the setting is in place when
    // either runs.
    Supplier.SetUpperCase();
    DepositOffset.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TSupplierInformation::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Supplier", Supplier);
    BindDataObj(i++, "DepositOffset", DepositOffset);
    BindDataObj(i++, "DisableDeposit", DisableDeposit);
    EndBindData(i);
}

}  // namespace cratestables
