#pragma once
#include "tbgeneric/DataPerc.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Tax codes: the percentage of tax each code charges.
class TTaxCodes : public SqlRecord {
    DECLARE_DYNCREATE(TTaxCodes)
public:
    explicit TTaxCodes(bool init = true);
    TB_RECORD_COPY(TTaxCodes)

    static const char* GetStaticName() { return "ERP_TaxCodes"; }
    void BindRecord() override;

    DataStr TaxCode;
    DataStr Description;
    DataPerc Percentage;
};

}  // namespace erp
