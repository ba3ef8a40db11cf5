#pragma once
#include "tbgeneric/DataMon.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace tradetables {

// The last net cost of an item bought from one supplier (erp::TItemSuppliers).
class TB_EXPORT TItemSuppliersAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TItemSuppliersAddOn)
public:
    TItemSuppliersAddOn() = default;
    int BindAddOnFields(int index) override;

    DataMon LastCostNet;
};

}  // namespace tradetables
