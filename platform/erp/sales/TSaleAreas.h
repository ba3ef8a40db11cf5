#pragma once
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Sales areas: the parts of the territory that orders are grouped by.
class TSaleAreas : public SqlRecord {
    DECLARE_DYNCREATE(TSaleAreas)
public:
    explicit TSaleAreas(bool init = true);
    TB_RECORD_COPY(TSaleAreas)

    static const char* GetStaticName() { return "ERP_SaleAreas"; }
    void BindRecord() override;

    DataStr Area;
    DataStr Description;
};

}  // namespace erp
