#pragma once
#include "roviradavorov/dbl/TCargoPlanDetail.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace haulbatches {

// The goods lines of the ticked orders: its rows are built by the wizard, never read or stored.
class TB_EXPORT DBTItemsList : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTItemsList)
public:
    explicit DBTItemsList(CAbstractFormDoc* document);

    haultables::TCargoPlanDetail* GetDetail(int row) const {
        return dynamic_cast<haultables::TCargoPlanDetail*>(GetRow(row));
    }
    haultables::TCargoPlanDetail* GetPrototype() const {
        return dynamic_cast<haultables::TCargoPlanDetail*>(GetRecord());
    }

    bool FindData(bool = true) override { return true; }

protected:
    void OnDefineQuery() override {}
    void OnPrepareQuery() override {}
};

}  // namespace haulbatches
