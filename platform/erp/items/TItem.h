#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// The item master. Views take the description's name from the member after the code.
class TItem : public SqlRecord {
    DECLARE_DYNCREATE(TItem)
public:
    explicit TItem(bool init = true);
    TB_RECORD_COPY(TItem)

    static const char* GetStaticName() { return "ERP_Item"; }
    void BindRecord() override;

    DataStr Item;
    DataStr Description;
    DataStr BaseUoM;
    DataMon BasePrice;
    DataBool Disabled;
    // Goods are stocked and shipped; services (deposits, charges, duties) are not.
    DataBool IsGood{true};
    // The tax code its sales are charged with (TTaxCodes).
    DataStr TaxCode;
    // The item is bought from suppliers: its item-supplier rows are kept.
    DataBool HasSuppliers;
    // The homogeneous category the item is grouped in (selections of items).
    DataStr HomogeneousCtg;
    // The item's commodity category and producer, by which sales are grouped.
    DataStr CommodityCtg;
    DataStr Producer;
    // The kind of sale (enumeration 56) the item is sold as: a plain sale, a gift or a
    // discount in goods.
    DataEnum SaleType;
    // The ledger account its purchases are posted to.
    DataStr PurchaseOffset;
    // The ledger account its sales are posted to.
    DataStr SaleOffset;
};

}  // namespace erp
