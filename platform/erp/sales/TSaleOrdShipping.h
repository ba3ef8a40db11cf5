#pragma once
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Shipping data of a sale order: how its goods travel.
class TSaleOrdShipping : public SqlRecord {
    DECLARE_DYNCREATE(TSaleOrdShipping)
public:
    explicit TSaleOrdShipping(bool init = true);
    TB_RECORD_COPY(TSaleOrdShipping)

    static const char* GetStaticName() { return "ERP_SaleOrdShipping"; }
    void BindRecord() override;

    DataLng SaleOrdId;
    DataStr Carrier;
    DataStr Notes;
};

}  // namespace erp
