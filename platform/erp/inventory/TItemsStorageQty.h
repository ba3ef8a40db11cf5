#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Quantities of an item in a storage per fiscal period, for one specificator (the customer
// or supplier holding the goods) or none. Views name their columns after these members, in
// this order, so new columns go last.
class TItemsStorageQty : public SqlRecord {
    DECLARE_DYNCREATE(TItemsStorageQty)
public:
    explicit TItemsStorageQty(bool init = true);
    TB_RECORD_COPY(TItemsStorageQty)

    static const char* GetStaticName() { return "ERP_ItemsStorageQty"; }
    void BindRecord() override;

    DataInt FiscalYear;
    DataInt FiscalPeriod;
    DataStr Item;
    DataStr Storage;
    DataStr Specificator;
    DataEnum SpecificatorType{enums::SpecificatorCustomer};
    DataQty InventoryQty;
    DataQty DeliveredQty;
    DataQty ReturnedQty;
    DataQty AdjustmentQty;
    DataQty OpeningQty;
};

}  // namespace erp
