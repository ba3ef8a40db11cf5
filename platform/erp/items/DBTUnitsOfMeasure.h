#pragma once
#include "erp/core/DBTCodeMaster.h"
#include "erp/items/TUnitsOfMeasure.h"

namespace erp {

// The units document's master: the unit of the code its record holds.
class DBTUnitsOfMeasure : public DBTCodeMaster {
    DECLARE_DYNAMIC(DBTUnitsOfMeasure)
public:
    explicit DBTUnitsOfMeasure(CAbstractFormDoc* document);
    TUnitsOfMeasure* GetUnitOfMeasure() const;

protected:
    DataStr& GetCode() const override { return GetUnitOfMeasure()->UnitOfMeasure; }
    bool IsCodeStored(const DataStr& code) override;
};

}  // namespace erp
