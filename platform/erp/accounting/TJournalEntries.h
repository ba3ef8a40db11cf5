#pragma once
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Header of a journal entry: the posting of a document in the ledger.
class TJournalEntries : public SqlRecord {
    DECLARE_DYNCREATE(TJournalEntries)
public:
    explicit TJournalEntries(bool init = true);
    TB_RECORD_COPY(TJournalEntries)

    static const char* GetStaticName() { return "ERP_JournalEntries"; }
    void BindRecord() override;

    DataLng JournalEntryId;
    DataDate PostingDate;
    DataDate DocumentDate;
    DataStr DocNo;
    // The supplier (or customer) of the document posted.
    DataStr CustSupp;
    // The accounting template the entry was posted with.
    DataStr AccTpl;
    // The document the entry posts: its id and its type (tag 150 for purchase documents).
    DataLng DocumentId;
    DataEnum DocumentType{150, 0};
};

}  // namespace erp
