#pragma once
#include <cstdint>

#include "erp/inventory/TInventoryEntries.h"
#include "tbges/DBTMaster.h"

namespace erp {

// The entry's header, found by its id. A new entry keeps the id it was prepared with unless
// another entry took it meanwhile; then it takes the next one.
class DBTInventoryEntries : public DBTMaster {
    DECLARE_DYNAMIC(DBTInventoryEntries)
public:
    explicit DBTInventoryEntries(CAbstractFormDoc* document);
    TInventoryEntries* GetEntries() const;
    TInventoryEntries* GetOldEntries() const;
    // The highest stored id + 1.
    std::int32_t NextEntryId() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsForAddNew() override;
    void OnDisableControlsForEdit() override;

private:
    bool IsTaken(std::int32_t entryId) const;
};

}  // namespace erp
