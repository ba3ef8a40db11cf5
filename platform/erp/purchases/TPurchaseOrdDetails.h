#pragma once
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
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
    DataStr Supplier;
    DataStr Item;
    // The item's text as the line shows it.
    DataStr Description;
    DataQty Qty;
    // Tag 56: the type of purchase of the line.
    DataEnum PurchaseType{56, 0};
    DataMon UnitValue;
    DataMon LineAmount;
};

}  // namespace erp
