#pragma once
#include "tbgeneric/DataInt.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// The fiscal years whose inventory closing ran: from then on the next year's openings follow
// every change of the closed year's stock (YearOpening).
class TInventoryClosings : public SqlRecord {
    DECLARE_DYNCREATE(TInventoryClosings)
public:
    explicit TInventoryClosings(bool init = true);
    TB_RECORD_COPY(TInventoryClosings)

    static const char* GetStaticName() { return "ERP_InventoryClosings"; }
    void BindRecord() override;

    DataInt FiscalYear;
};

}  // namespace erp
