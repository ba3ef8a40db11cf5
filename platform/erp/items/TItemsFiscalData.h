#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Costs and opening balances of an item per fiscal year and period; storage "-" holds the totals of
// every storage.
class TItemsFiscalData : public SqlRecord {
    DECLARE_DYNCREATE(TItemsFiscalData)
public:
    explicit TItemsFiscalData(bool init = true);
    TB_RECORD_COPY(TItemsFiscalData)

    static const char* GetStaticName() { return "ERP_ItemsFiscalData"; }
    void BindRecord() override;

    DataInt FiscalYear;
    DataInt FiscalPeriod;
    DataStr Item;
    DataStr Storage;
    DataMon LastCost;
    DataMon StandardCost;
    DataQty OpeningQty;
    DataMon OpeningValue;
};

}  // namespace erp
