#pragma once
#include "erp/core/DBTCodeMaster.h"
#include "erp/core/TSalesPeople.h"

namespace erp {

// The salesperson document's master: the salesperson of the code its record holds.
class DBTSalesPeople : public DBTCodeMaster {
    DECLARE_DYNAMIC(DBTSalesPeople)
public:
    explicit DBTSalesPeople(CAbstractFormDoc* document);
    TSalesPeople* GetSalesperson() const;

protected:
    DataStr& GetCode() const override { return GetSalesperson()->Salesperson; }
    bool IsCodeStored(const DataStr& code) override;
};

}  // namespace erp
