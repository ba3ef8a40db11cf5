#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataPerc.h"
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
    // The row's two discount percentages; whether its price is given less its discounts.
    DataPerc Discount1;
    DataPerc Discount2;
    DataBool ApplyDiscounts;
    // Whether its price is given with the tax; when the price-list wizard last changed it.
    DataBool AddTax;
    DataDate ChangedAt;
};

}  // namespace erp
