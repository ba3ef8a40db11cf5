#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// The chart of accounts: one row per ledger account, with its type (enumeration 47).
class TChartOfAccounts : public SqlRecord {
    DECLARE_DYNCREATE(TChartOfAccounts)
public:
    explicit TChartOfAccounts(bool init = true);
    TB_RECORD_COPY(TChartOfAccounts)

    static const char* GetStaticName() { return "ERP_ChartOfAccounts"; }
    void BindRecord() override;

    DataStr Account;
    DataStr Description;
    DataEnum AccountType{47, 0};
    DataBool Disabled;
};

}  // namespace erp
