#pragma once
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Accounting templates (how a document is posted).
class TAccountingTemplates : public SqlRecord {
    DECLARE_DYNCREATE(TAccountingTemplates)
public:
    explicit TAccountingTemplates(bool init = true);
    TB_RECORD_COPY(TAccountingTemplates)

    static const char* GetStaticName() { return "ERP_AccountingTemplates"; }
    void BindRecord() override;

    DataStr Template;
    DataStr Description;
    // The account of the template's second line, credited right after the supplier's (the
    // excise owed on an intra-EU purchase, which a library moves onto it after the save).
    DataStr SecondAccount;
};

}  // namespace erp
