#pragma once
#include "erp/core/DBTCodeMaster.h"
#include "erp/inventory/TInventoryReasons.h"

namespace erp {

// The inventory-reason document's master: the reason of the code its record holds.
class DBTInventoryReasons : public DBTCodeMaster {
    DECLARE_DYNAMIC(DBTInventoryReasons)
public:
    explicit DBTInventoryReasons(CAbstractFormDoc* document);
    TInventoryReasons* GetReason() const;

protected:
    DataStr& GetCode() const override { return GetReason()->Reason; }
    bool IsCodeStored(const DataStr& code) override;
};

}  // namespace erp
