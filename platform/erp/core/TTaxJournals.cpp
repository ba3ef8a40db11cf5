/*
 * Binds the fields of a tax journal record to the columns of its table.
 */
#include "erp/core/TTaxJournals.h"

namespace erp {

IMPLEMENT_DYNCREATE(TTaxJournals, SqlRecord)

TTaxJournals::TTaxJournals(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    TaxJournal.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TTaxJournals::BindRecord() {
    // Columns follow on from the base record's position, so their order here sets their index.
    int index = GetBindPosition();
    BindDataObj(index++, "TaxJournal", TaxJournal);
    BindDataObj(index++, "Description", Description);
    BindDataObj(index++, "IsIntra", IsIntra);
    EndBindData(index);
}

}  // namespace erp
