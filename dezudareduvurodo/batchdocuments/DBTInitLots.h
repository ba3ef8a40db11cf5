#pragma once
#include "dezudareduvurodo/dbl/TInitLotsRighe.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace tradebatches {

// The items of the inventory lot initialisation: filled when the procedure opens, never read
// or stored.
class TB_EXPORT DBTInitLots : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTInitLots)
public:
    explicit DBTInitLots(CAbstractFormDoc* document);
    tradetables::TInitLotsRighe* GetDetail(int row) const {
        return dynamic_cast<tradetables::TInitLotsRighe*>(GetRow(row));
    }
    tradetables::TInitLotsRighe* GetPrototype() const {
        return dynamic_cast<tradetables::TInitLotsRighe*>(GetRecord());
    }
    bool FindData(bool = true) override { return true; }

protected:
    void OnDefineQuery() override {}
    void OnPrepareQuery() override {}
};

}  // namespace tradebatches
