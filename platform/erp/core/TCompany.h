#pragma once
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// The company's own data: one row ("ERP_Company").
class TCompany : public SqlRecord {
    DECLARE_DYNCREATE(TCompany)
public:
    explicit TCompany(bool init = true);
    TB_RECORD_COPY(TCompany)

    static const char* GetStaticName() { return "ERP_Company"; }
    void BindRecord() override;

    DataStr CompanyName;
    DataStr VATNumber;
    DataStr FiscalCode;
};

}  // namespace erp
