#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace excisetables {

// The official record document of a host inventory entry (erp::TInventoryEntries), taken
// from its excise reason.
class TB_EXPORT TInventoryEntriesAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TInventoryEntriesAddOn)
public:
    TInventoryEntriesAddOn();

    int BindAddOnFields(int index) override;

    DataStr QV_DocumentType;
};

}  // namespace excisetables
