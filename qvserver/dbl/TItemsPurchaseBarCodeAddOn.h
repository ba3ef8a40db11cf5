#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace hubtables {

// Extra columns of the host's purchase bar codes of items (erp::TItemsPurchaseBarCode).
class TB_EXPORT TItemsPurchaseBarCodeAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TItemsPurchaseBarCodeAddOn)
public:
    TItemsPurchaseBarCodeAddOn() { Supplier.SetUpperCase(); }

    int BindAddOnFields(int index) override;

    DataStr Supplier;
};

}  // namespace hubtables
