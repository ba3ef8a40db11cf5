#pragma once
#include "erp/core/DBTCodeMaster.h"
#include "rizezudu/dbl/TInterventions.h"
#include "tbgeneric/Export.h"

namespace lendforms {

// An intervention type, keyed by its code.
class TB_EXPORT DBTInterventions : public erp::DBTCodeMaster {
    DECLARE_DYNAMIC(DBTInterventions)
public:
    explicit DBTInterventions(CAbstractFormDoc* document);
    lendtables::TInterventions* GetInterventions() const;
    void OnDefineQuery() override;
    // The preferred technician, when given, must be one of the technicians.
    bool OnCheckPrimaryKey() override;

protected:
    DataStr& GetCode() const override { return GetInterventions()->Intervention; }
    bool IsCodeStored(const DataStr& code) override;
};

}  // namespace lendforms
