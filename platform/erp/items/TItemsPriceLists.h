#pragma once
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Prices of an item per price list, validity date and quantity.
class TItemsPriceLists : public SqlRecord {
    DECLARE_DYNCREATE(TItemsPriceLists)
public:
    explicit TItemsPriceLists(bool init = true);
    TB_RECORD_COPY(TItemsPriceLists)

    static const char* GetStaticName() { return "ERP_ItemsPriceLists"; }
    void BindRecord() override;

    DataStr Item;
    DataStr PriceList;
    DataDate ValidFrom;
    DataQty Qty;
    DataStr UoM;
    DataMon Price;
    DataStr DiscountFormula;
};

}  // namespace erp
