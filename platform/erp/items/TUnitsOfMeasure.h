#pragma once
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// The company's units of measure: a code and its description.
class TUnitsOfMeasure : public SqlRecord {
    DECLARE_DYNCREATE(TUnitsOfMeasure)
public:
    explicit TUnitsOfMeasure(bool init = true);
    TB_RECORD_COPY(TUnitsOfMeasure)

    static const char* GetStaticName() { return "ERP_UnitsOfMeasure"; }
    void BindRecord() override;

    DataStr UnitOfMeasure;
    DataStr Description;
};

}  // namespace erp
