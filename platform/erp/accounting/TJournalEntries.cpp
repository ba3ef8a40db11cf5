/*
 * Ties the journal header's fields to their table columns and makes its codes upper case.
 */
#include "erp/accounting/TJournalEntries.h"

namespace erp {

IMPLEMENT_DYNCREATE(TJournalEntries, SqlRecord)

TJournalEntries::TJournalEntries(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    CustSupp.SetUpperCase();
    AccTpl.SetUpperCase();
    BindRecord();
    if (init) Init();
}

// The order counts: the window numbers its controls by it, so DocNo, the fourth column, gets 7904,
// and a column inserted earlier shifts those after it.
void TJournalEntries::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "JournalEntryId", JournalEntryId);
    BindDataObj(index++, "PostingDate", PostingDate);
    BindDataObj(index++, "DocumentDate", DocumentDate);
    BindDataObj(index++, "DocNo", DocNo);
    BindDataObj(index++, "CustSupp", CustSupp);
    BindDataObj(index++, "AccTpl", AccTpl);
    BindDataObj(index++, "DocumentId", DocumentId);
    BindDataObj(index++, "DocumentType", DocumentType);
    EndBindData(index);
}

}  // namespace erp
