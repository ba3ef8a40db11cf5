#pragma once
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// The company's fiscal years: the number and the first and last day of each.
class TCompanyFiscalYears : public SqlRecord {
    DECLARE_DYNCREATE(TCompanyFiscalYears)
public:
    explicit TCompanyFiscalYears(bool init = true);
    TB_RECORD_COPY(TCompanyFiscalYears)

    static const char* GetStaticName() { return "ERP_CompanyFiscalYears"; }
    void BindRecord() override;

    DataInt FiscalYear;
    DataDate FromDate;
    DataDate ToDate;
};

}  // namespace erp
