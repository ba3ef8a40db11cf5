/*
 * Maps a ledger account's row to its fields, with the account code in upper case.
 */
#include "erp/core/TChartOfAccounts.h"

namespace erp {

IMPLEMENT_DYNCREATE(TChartOfAccounts, SqlRecord)

TChartOfAccounts::TChartOfAccounts(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Account.SetUpperCase();
    // BindRecord is virtual, but called from here it is this class's version, even under a derived
    // record.
    BindRecord();
    if (init) Init();
}

void TChartOfAccounts::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "Account", Account);
    BindDataObj(index++, "Description", Description);
    BindDataObj(index++, "AccountType", AccountType);
    BindDataObj(index++, "Disabled", Disabled);
    EndBindData(index);
}

}  // namespace erp
