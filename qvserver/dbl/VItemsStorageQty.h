#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecordView.h"

namespace hubtables {

// Empties stock by storage: the host's item-storage quantities with the item's description
// and the balance. Its columns bear the host records' column names, asked at binding.
class TB_EXPORT VItemsStorageQty : public SqlRecordView {
    DECLARE_DYNCREATE(VItemsStorageQty)
public:
    VItemsStorageQty();
    VItemsStorageQty(const VItemsStorageQty& other) : VItemsStorageQty() { Assign(other); }
    VItemsStorageQty& operator=(const VItemsStorageQty& other) {
        Assign(other);
        return *this;
    }

    static const char* GetStaticName() { return "QV_SaleEmptyStorage"; }
    void BindRecord() override;

    DataInt FiscalYear;
    DataInt FiscalPeriod;
    DataStr Item;
    DataStr Description;
    DataStr Storage;
    DataStr Specificator;
    DataQty InventoryQty;
    DataQty DeliveredQty;
    DataQty ReturnedQty;
    DataQty AdjustmentQty;
    DataQty BalanceQty;
};

}  // namespace hubtables
