#pragma once
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataDbl.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Exchange rates: from a date on, one unit of the currency is worth Fixing units of the
// company's currency.
class TCurrencyFixings : public SqlRecord {
    DECLARE_DYNCREATE(TCurrencyFixings)
public:
    explicit TCurrencyFixings(bool init = true);
    TB_RECORD_COPY(TCurrencyFixings)

    static const char* GetStaticName() { return "ERP_CurrencyFixings"; }
    void BindRecord() override;

    DataStr Currency;
    DataDate FixingDate;
    DataDbl Fixing;
};

}  // namespace erp
