#pragma once
#include "tbgeneric/DataQty.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace haultables {

// Net weight of one unit of an item's comparable unit of measure
// (erp::TItemsComparableUoM).
class TB_EXPORT TItemsCompUoMAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TItemsCompUoMAddOn)
public:
    TItemsCompUoMAddOn() = default;

    int BindAddOnFields(int index) override;

    DataQty NetWeight;
};

}  // namespace haultables
