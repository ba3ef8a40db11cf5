#pragma once
#include "roviradavorov/dbl/TVehiclesList.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace haulbatches {

// The load of each vehicle: its rows are built by the wizard, never read or stored.
class TB_EXPORT DBTVehiclesList : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTVehiclesList)
public:
    explicit DBTVehiclesList(CAbstractFormDoc* document);

    haultables::TVehiclesList* GetDetail(int row) const {
        return dynamic_cast<haultables::TVehiclesList*>(GetRow(row));
    }
    haultables::TVehiclesList* GetPrototype() const {
        return dynamic_cast<haultables::TVehiclesList*>(GetRecord());
    }

    bool FindData(bool = true) override { return true; }

protected:
    void OnDefineQuery() override {}
    void OnPrepareQuery() override {}
};

}  // namespace haulbatches
