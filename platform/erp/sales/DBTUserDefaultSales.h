#pragma once
#include "erp/core/DBTCodeMaster.h"
#include "erp/sales/TUserDefaultSales.h"

namespace erp {

// The user sales defaults document's master: the row of the user its record names.
class DBTUserDefaultSales : public DBTCodeMaster {
    DECLARE_DYNAMIC(DBTUserDefaultSales)
public:
    explicit DBTUserDefaultSales(CAbstractFormDoc* document);
    TUserDefaultSales* GetDefaults() const;

protected:
    DataStr& GetCode() const override { return GetDefaults()->User; }
    bool IsCodeStored(const DataStr& user) override;
};

}  // namespace erp
