#pragma once
// The interventions behind one bar of the workload chart: filled by the detail from the
// scheduled interventions, never stored.
#include "rizezudu/batchdocuments/TEnhLoadInfoTechnicians.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace lendbatches {

class DLoadInfoTechnicians;

class TB_EXPORT DBTLoadInfoTechnicians : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTLoadInfoTechnicians)
public:
    explicit DBTLoadInfoTechnicians(DLoadInfoTechnicians* document);
    TEnhLoadInfoTechnicians* GetDetail(int row) const {
        return dynamic_cast<TEnhLoadInfoTechnicians*>(GetRow(row));
    }
    TEnhLoadInfoTechnicians* GetPrototype() const {
        return dynamic_cast<TEnhLoadInfoTechnicians*>(GetRecord());
    }
    bool FindData(bool = true) override { return true; }
    // The technician's interventions of the detail's period, by date and start time; a
    // database error keeps the rows read before it. Always true.
    bool LoadDBTInfoTechnicians();

protected:
    void OnDefineQuery() override {}
    void OnPrepareQuery() override {}

private:
    DLoadInfoTechnicians* m_pDocument;
};

}  // namespace lendbatches
