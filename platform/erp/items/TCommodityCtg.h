#pragma once
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// The commodity categories items are grouped in (TItem CommodityCtg).
class TCommodityCtg : public SqlRecord {
    DECLARE_DYNCREATE(TCommodityCtg)
public:
    explicit TCommodityCtg(bool init = true);
    TB_RECORD_COPY(TCommodityCtg)

    static const char* GetStaticName() { return "ERP_CommodityCtg"; }
    void BindRecord() override;

    DataStr Category;
    DataStr Description;
};

}  // namespace erp
