#pragma once
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Units of measure of an item beside its base unit (pack, case, pallet).
class TItemsComparableUoM : public SqlRecord {
    DECLARE_DYNCREATE(TItemsComparableUoM)
public:
    explicit TItemsComparableUoM(bool init = true);
    TB_RECORD_COPY(TItemsComparableUoM)

    static const char* GetStaticName() { return "ERP_ItemsComparableUoM"; }
    void BindRecord() override;

    DataStr Item;
    DataStr ComparableUoM;
    DataQty ComparableQty;
    DataQty BaseUoMQty;
    DataQty PacksQty;
    // Gross weight and volume of one unit.
    DataQty GrossWeight;
    DataQty GrossVolume;
};

}  // namespace erp
