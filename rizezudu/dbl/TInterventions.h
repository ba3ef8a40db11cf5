#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace lendtables {

// An intervention type with its preferred technician, kept as typed.
class TB_EXPORT TInterventions : public SqlRecord {
    DECLARE_DYNCREATE(TInterventions)
public:
    explicit TInterventions(bool init = true);
    TB_RECORD_COPY(TInterventions)
    static const char* GetStaticName() { return "QV_Interventions"; }
    void BindRecord() override;

    DataStr Intervention;
    DataStr Description;
    DataStr Technician;
};

}  // namespace lendtables
