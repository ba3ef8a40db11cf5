/*
 * Ties the fields of a journal line to their table columns and makes its codes upper case.
 */
#include "erp/accounting/TJournalEntriesTax.h"

namespace erp {

IMPLEMENT_DYNCREATE(TJournalEntriesTax, SqlRecord)

TJournalEntriesTax::TJournalEntriesTax(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    CustSupp.SetUpperCase();
    Account.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TJournalEntriesTax::BindRecord() {
    int index = GetBindPosition();
    // This name and "Line" are the ones DJournalEntries gives to DBTNumberedLines, which finds the
    // fields by them; a name that differs makes it throw.
    BindDataObj(index++, "JournalEntryId", JournalEntryId);
    BindDataObj(index++, "Line", Line);
    BindDataObj(index++, "LineType", LineType);
    BindDataObj(index++, "CustSupp", CustSupp);
    BindDataObj(index++, "Account", Account);
    BindDataObj(index++, "IsCredit", IsCredit);
    BindDataObj(index++, "Amount", Amount);
    BindDataObj(index++, "FiscalAmount", FiscalAmount);
    BindDataObj(index++, "OpenAmount", OpenAmount);
    BindDataObj(index++, "AmountType", AmountType);
    EndBindData(index);
}

}  // namespace erp
