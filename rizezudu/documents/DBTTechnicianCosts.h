#pragma once
#include <string>

#include "rizezudu/dbl/TTechnicianCosts.h"
#include "rizezudu/dbl/TTechnicians.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace lendforms {

// The hourly costs of a technician by validity period, the latest start first. Each
// period starts on its own day; periods may overlap.
class TB_EXPORT DBTTechnicianCosts : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTTechnicianCosts)
public:
    explicit DBTTechnicianCosts(CAbstractFormDoc* document);
    lendtables::TTechnicians* GetTechnician() const;
    lendtables::TTechnicianCosts* GetTechnicianCosts() const;
    lendtables::TTechnicianCosts* GetCost(int row) const;
    lendtables::TTechnicianCosts* GetPrototype() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    void OnPrepareRow(int row, SqlRecord* record) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;
};

}  // namespace lendforms
