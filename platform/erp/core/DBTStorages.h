#pragma once
#include "erp/core/DBTCodeMaster.h"
#include "erp/core/TStorages.h"

namespace erp {

// The storage document's master: the storage of the code its record holds.
class DBTStorages : public DBTCodeMaster {
    DECLARE_DYNAMIC(DBTStorages)
public:
    explicit DBTStorages(CAbstractFormDoc* document);
    TStorages* GetStorage() const;

protected:
    DataStr& GetCode() const override { return GetStorage()->Storage; }
    bool IsCodeStored(const DataStr& code) override;
};

}  // namespace erp
