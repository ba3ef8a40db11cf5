#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecordView.h"

namespace cratestables {

// Containers' balance by storage on the purchase side. Its columns bear the host records'
// column names, asked at binding.
class TB_EXPORT VPurchaseVuotiStorage : public SqlRecordView {
    DECLARE_DYNCREATE(VPurchaseVuotiStorage)
public:
    VPurchaseVuotiStorage();
    VPurchaseVuotiStorage(const VPurchaseVuotiStorage& other) : VPurchaseVuotiStorage() {
        Assign(other);
    }
    VPurchaseVuotiStorage& operator=(const VPurchaseVuotiStorage& other) {
        Assign(other);
        return *this;
    }

    static const char* GetStaticName() { return "QV_PurchaseEmptyStorage"; }
    void BindRecord() override;

    DataInt FiscalYear;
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

}  // namespace cratestables
