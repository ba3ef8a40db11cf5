#pragma once
#include "roviradavorov/dbl/TSalesOrderList.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace haulbatches {

// The orders the wizard lists: its rows are built by the wizard, never read or stored.
class TB_EXPORT DBTSalesOrderList : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTSalesOrderList)
public:
    explicit DBTSalesOrderList(CAbstractFormDoc* document);

    haultables::TSalesOrderList* GetDetail(int row) const {
        return dynamic_cast<haultables::TSalesOrderList*>(GetRow(row));
    }
    haultables::TSalesOrderList* GetPrototype() const {
        return dynamic_cast<haultables::TSalesOrderList*>(GetRecord());
    }

    bool FindData(bool = true) override { return true; }

protected:
    void OnDefineQuery() override {}
    void OnPrepareQuery() override {}
};

}  // namespace haulbatches
