#pragma once
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// The producers of the items (TItem Producer).
class TProducers : public SqlRecord {
    DECLARE_DYNCREATE(TProducers)
public:
    explicit TProducers(bool init = true);
    TB_RECORD_COPY(TProducers)

    static const char* GetStaticName() { return "ERP_Producers"; }
    void BindRecord() override;

    DataStr Producer;
    DataStr Description;
};

}  // namespace erp
