/*
 * Binds the generic code master to the technicians table.
 */
#pragma once
#include "erp/core/DBTCodeMaster.h"
#include "rizezudu/dbl/TTechnicians.h"
#include "tbgeneric/Export.h"

namespace lendforms {

// A technician, keyed by its code.
class TB_EXPORT DBTTechnicians : public erp::DBTCodeMaster {
    DECLARE_DYNAMIC(DBTTechnicians)
public:
    explicit DBTTechnicians(CAbstractFormDoc* document);
    lendtables::TTechnicians* GetTechnicians() const;
    void OnDefineQuery() override;

protected:
    // Returns a reference into the current record, so a change made through it changes the
    // technician's code.
    DataStr& GetCode() const override { return GetTechnicians()->Technician; }
    bool IsCodeStored(const DataStr& code) override;
};

}  // namespace lendforms
