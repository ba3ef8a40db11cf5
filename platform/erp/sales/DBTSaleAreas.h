#pragma once
#include "erp/core/DBTCodeMaster.h"
#include "erp/sales/TSaleAreas.h"

namespace erp {

// The sales-area document's master: the area of the code its record holds.
class DBTSaleAreas : public DBTCodeMaster {
    DECLARE_DYNAMIC(DBTSaleAreas)
public:
    explicit DBTSaleAreas(CAbstractFormDoc* document);
    TSaleAreas* GetArea() const;

protected:
    DataStr& GetCode() const override { return GetArea()->Area; }
    bool IsCodeStored(const DataStr& code) override;
};

}  // namespace erp
