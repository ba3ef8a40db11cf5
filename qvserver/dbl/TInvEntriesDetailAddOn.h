#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace hubtables {

// Extra columns of the host's inventory entry lines (erp::TInventoryEntriesDetail): the
// pallet labels of the goods moved.
class TB_EXPORT TInvEntriesDetailAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TInvEntriesDetailAddOn)
public:
    TInvEntriesDetailAddOn() = default;

    int BindAddOnFields(int index) override;
    void ModifyAddOnFieldsValue(const SqlRecord& source) override;

    DataStr InternalSSCC;
    DataStr SuppSSCC;
};

}  // namespace hubtables
