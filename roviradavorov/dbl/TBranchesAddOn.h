#pragma once
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace haultables {

// Delivery data of the host's customer and supplier branches (erp::TCustSuppBranches).
class TB_EXPORT TBranchesAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TBranchesAddOn)
public:
    TBranchesAddOn();

    int BindAddOnFields(int index) override;

    DataStr VehicleTurn;
    // Weekday of delivery: 1 Sunday to 7 Saturday, item 0 none.
    DataEnum DeliveryDay{7009, 0};
    DataEnum PartOfDay{7010, 0};
    DataQty Distance;
};

}  // namespace haultables
