#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace hubtables {

// Extra columns of the host's item price lists (erp::TItemsPriceLists).
class TB_EXPORT TItemsPriceListAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TItemsPriceListAddOn)
public:
    TItemsPriceListAddOn() = default;

    int BindAddOnFields(int index) override;

    DataBool IsInlandDuty;
};

}  // namespace hubtables
