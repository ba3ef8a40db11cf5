#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace lendtables {

// A row of a loan item's intervention plan. Intervention and technician codes are kept as
// typed; they compare without regard to case.
class TB_EXPORT TInterventionItems : public SqlRecord {
    DECLARE_DYNCREATE(TInterventionItems)
public:
    explicit TInterventionItems(bool init = true);
    TB_RECORD_COPY(TInterventionItems)
    static const char* GetStaticName() { return "QV_InterventionItems"; }
    void BindRecord() override;

    DataInt Line;
    DataStr Item;
    DataStr Description;
    DataStr Intervention;
    DataStr DescriIntervention;
    DataStr Technician;
    DataStr DescriTechnician;
    DataInt Interval;
    DataInt NotFurther;
    DataLng Hours;
    DataStr Notes;
};

}  // namespace lendtables
