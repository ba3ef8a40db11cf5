#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Lines of a purchase order; `Line` is the line's position, renumbered as lines are inserted and
// deleted, `SubId` its identity within the order, kept while it moves and never given to
// another line: documents loaded from the order name the line by it.
class TPurchaseOrdDetails : public SqlRecord {
    DECLARE_DYNCREATE(TPurchaseOrdDetails)
public:
    explicit TPurchaseOrdDetails(bool init = true);
    TB_RECORD_COPY(TPurchaseOrdDetails)

    static const char* GetStaticName() { return "ERP_PurchaseOrdDetails"; }
    void BindRecord() override;

    DataLng PurchaseOrdId;
    DataInt Line;
    DataEnum LineType{enums::SaleLineGoods};
    DataStr Item;
    DataStr Description;
    DataStr UoM;
    DataQty Qty;
    DataMon UnitValue;
    DataStr DiscountFormula;
    DataMon NetPrice;
    DataMon LineAmount;
    // The supplier the line's goods are bought from (the order's, unless typed).
    DataStr Supplier;
    // Tag 56: the type of purchase of the line.
    DataEnum PurchaseType{56, 0};
    DataStr PacksUoM;
    DataQty Packs;
    DataQty NetWeight;
    DataQty GrossWeight;
    DataQty GrossVolume;
    DataLng SubId;
};

}  // namespace erp
