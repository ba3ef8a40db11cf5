#pragma once
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace hubtables {

// Extra columns of the host's customer/supplier branches (erp::TCustSuppBranches).
class TB_EXPORT TSediCustomerAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TSediCustomerAddOn)
public:
    TSediCustomerAddOn() = default;

    int BindAddOnFields(int index) override;

    // Weekday settings, the same enumeration as the customer's closing days: item 0 is open.
    DataEnum Sunday{7003, 0};
    DataEnum Monday{7003, 0};
    DataEnum Tuesday{7003, 0};
    DataEnum Wednesday{7003, 0};
    DataEnum Thursday{7003, 0};
    DataEnum Friday{7003, 0};
    DataEnum Saturday{7003, 0};
    DataStr BranchStorage;
};

}  // namespace hubtables
