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

// Lines of a sales document.
class TSaleDocDetail : public SqlRecord {
    DECLARE_DYNCREATE(TSaleDocDetail)
public:
    explicit TSaleDocDetail(bool init = true);
    TB_RECORD_COPY(TSaleDocDetail)

    static const char* GetStaticName() { return "ERP_SaleDocDetail"; }
    void BindRecord() override;

    DataLng SaleDocId;
    DataInt Line;
    DataEnum DocumentType{enums::SaleDocDeliveryNote};
    DataStr Customer;
    DataStr Item;
    DataStr Lot;
    DataStr UoM;
    DataQty Qty;
    DataMon UnitValue;
    DataStr DiscountFormula;
    DataMon TaxableAmount;
    DataMon TotalAmount;
    DataMon NetPrice;
    DataEnum LineType{enums::SaleLineGoods};
    DataStr Description;
    DataStr PacksUoM;
    DataQty Packs;
    DataLng ReferenceDocId;
    DataInt ReferenceLine;
    // Weights and volume of the line's goods.
    DataQty NetWeight;
    DataQty GrossWeight;
    DataQty GrossVolume;
};

}  // namespace erp
