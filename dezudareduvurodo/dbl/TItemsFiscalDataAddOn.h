#pragma once
#include "tbgeneric/DataMon.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace tradetables {

// The item's costs of a fiscal year net of the commercial discount as well (erp::TItemsFiscalData):
// last cost, the one before it, average cost and the opening book-inventory value.
class TB_EXPORT TItemsFiscalDataAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TItemsFiscalDataAddOn)
public:
    TItemsFiscalDataAddOn() = default;
    int BindAddOnFields(int index) override;

    DataMon LastCostNet;
    DataMon NextLastCostNet;
    DataMon AverageCostNet;
    DataMon InBookInvValueNet;
};

}  // namespace tradetables
