#pragma once
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"
#include "vuvaradezovovuzoviv/batchdocuments/TCopiaBudget.h"

namespace pactbatches {

// The customers the budget copy lists ("CopiaBudget"): filled by its run, never read or stored.
class TB_EXPORT DBTCopiaBudget : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTCopiaBudget)
public:
    explicit DBTCopiaBudget(CAbstractFormDoc* document);
    TCopiaBudget* GetRow(int row) const {
        return dynamic_cast<TCopiaBudget*>(DBTSlaveBuffered::GetRow(row));
    }
    TCopiaBudget* GetPrototype() const { return dynamic_cast<TCopiaBudget*>(GetRecord()); }
    bool FindData(bool = true) override { return true; }

protected:
    void OnDefineQuery() override {}
    void OnPrepareQuery() override {}
};

}  // namespace pactbatches
