#pragma once
#include "dezudareduvurodo/batchdocuments/TCommPlanDetail.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace tradebatches {

// The plan wizard's item list: filled by the wizard, never read or stored.
class TB_EXPORT DBTCommPlanDetail : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTCommPlanDetail)
public:
    explicit DBTCommPlanDetail(CAbstractFormDoc* document);
    TCommPlanDetail* GetDetail(int row) const {
        return dynamic_cast<TCommPlanDetail*>(GetRow(row));
    }
    TCommPlanDetail* GetPrototype() const { return dynamic_cast<TCommPlanDetail*>(GetRecord()); }
    bool FindData(bool = true) override { return true; }

protected:
    void OnDefineQuery() override {}
    void OnPrepareQuery() override {}
};

}  // namespace tradebatches
