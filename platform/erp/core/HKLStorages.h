#pragma once
#include <string>

#include "erp/core/TStorages.h"
#include "tbges/HotKeyLink.h"

namespace erp {

// Storages by code or by description; those no longer in use are left out of the searches.
class HKLStorages : public HotKeyLink {
    DECLARE_DYNCREATE(HKLStorages)
public:
    HKLStorages();
    TStorages* GetRecord() const;
    DataObj* GetDataObj() const override;
    // The code and the description.
    std::string FormatComboItem(SqlRecord* record) override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;
};

}  // namespace erp
