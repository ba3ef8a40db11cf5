#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// The tax journals invoices are entered in; some are for intra-community documents.
class TTaxJournals : public SqlRecord {
    DECLARE_DYNCREATE(TTaxJournals)
public:
    explicit TTaxJournals(bool init = true);
    TB_RECORD_COPY(TTaxJournals)

    static const char* GetStaticName() { return "ERP_TaxJournals"; }
    void BindRecord() override;

    DataStr TaxJournal;
    DataStr Description;
    DataBool IsIntra;
};

}  // namespace erp
