#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Lines of a purchase order.
class TPurchaseOrdDetails : public SqlRecord {
    DECLARE_DYNCREATE(TPurchaseOrdDetails)
public:
    explicit TPurchaseOrdDetails(bool init = true);
    TB_RECORD_COPY(TPurchaseOrdDetails)

    static const char* GetStaticName() { return "ERP_PurchaseOrdDetails"; }
    void BindRecord() override;

    DataLng PurchaseOrdId;
    DataInt Line;
};

}  // namespace erp
