#pragma once
#include "rizezudu/batchdocuments/TRizezuduList.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace lendbatches {

// The lent goods of the sale wizard ("EndYearBudget"): filled by the wizard, never read or
// stored.
class TB_EXPORT DBTRizezuduList : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTRizezuduList)
public:
    explicit DBTRizezuduList(CAbstractFormDoc* document);
    TRizezuduList* GetDetail(int row) const { return dynamic_cast<TRizezuduList*>(GetRow(row)); }
    TRizezuduList* GetPrototype() const { return dynamic_cast<TRizezuduList*>(GetRecord()); }
    bool FindData(bool = true) override { return true; }

protected:
    void OnDefineQuery() override {}
    void OnPrepareQuery() override {}
};

}  // namespace lendbatches
