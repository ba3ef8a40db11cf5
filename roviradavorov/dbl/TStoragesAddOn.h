#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace haultables {

// The vehicle a host storage belongs to (erp::TStorages).
class TB_EXPORT TStoragesAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TStoragesAddOn)
public:
    TStoragesAddOn() = default;

    int BindAddOnFields(int index) override;

    DataStr Vehicle;
};

}  // namespace haultables
