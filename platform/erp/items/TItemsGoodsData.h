#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDbl.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Goods data of an item.
class TItemsGoodsData : public SqlRecord {
    DECLARE_DYNCREATE(TItemsGoodsData)
public:
    explicit TItemsGoodsData(bool init = true);
    TB_RECORD_COPY(TItemsGoodsData)

    static const char* GetStaticName() { return "ERP_ItemsGoodsData"; }
    void BindRecord() override;

    DataStr Item;
    DataStr PacksUoM;
    // Where the item is kept in the warehouse.
    DataStr Location;
    // Per base unit of the item: net and gross weight (kg), gross volume.
    DataDbl NetWeight;
    DataDbl GrossWeight;
    DataDbl GrossVolume;
    // The item's stock is kept by lot: its sales lines name one.
    DataBool LotManaged;
    // Days a lot keeps from its date; 0 when it does not expire.
    DataInt ShelfLife;
};

}  // namespace erp
