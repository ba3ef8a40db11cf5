#pragma once
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"
#include "vuvaradezovovuzoviv/batchdocuments/TEndYearBudget.h"

namespace pactbatches {

// The reached budget rows of the wizard ("EndYearBudget"): filled by the computation, never
// read or stored.
class TB_EXPORT DBTEndYearBudget : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTEndYearBudget)
public:
    explicit DBTEndYearBudget(CAbstractFormDoc* document);
    TEndYearBudget* GetRow(int row) const {
        return dynamic_cast<TEndYearBudget*>(DBTSlaveBuffered::GetRow(row));
    }
    TEndYearBudget* GetPrototype() const { return dynamic_cast<TEndYearBudget*>(GetRecord()); }
    bool FindData(bool = true) override { return true; }

protected:
    void OnDefineQuery() override {}
    void OnPrepareQuery() override {}
};

}  // namespace pactbatches
