#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Lines of a sale order.
class TSaleOrdDetails : public SqlRecord {
    DECLARE_DYNCREATE(TSaleOrdDetails)
public:
    explicit TSaleOrdDetails(bool init = true);
    TB_RECORD_COPY(TSaleOrdDetails)

    static const char* GetStaticName() { return "ERP_SaleOrdDetails"; }
    void BindRecord() override;

    DataLng SaleOrdId;
    DataInt Line;
};

}  // namespace erp
