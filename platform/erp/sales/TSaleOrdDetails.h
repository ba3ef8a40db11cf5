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

// Lines of a sale order.
class TSaleOrdDetails : public SqlRecord {
    DECLARE_DYNCREATE(TSaleOrdDetails)
public:
    explicit TSaleOrdDetails(bool init = true);
    TB_RECORD_COPY(TSaleOrdDetails)

    static const char* GetStaticName() { return "ERP_SaleOrdDetails"; }
    void BindRecord() override;

    DataLng SaleOrdId;
    // The line's position, renumbered as lines are inserted and deleted.
    DataInt Line;
    // The line's identity within its order, kept while it moves and never given to another
    // line: what follows the line (a cargo plan's line) names it by this.
    DataLng SubId;
    DataEnum LineType{enums::SaleLineGoods};
    DataStr Item;
    DataStr Description;
    DataStr UoM;
    DataQty Qty;
    DataMon UnitValue;
    DataStr DiscountFormula;
    DataMon NetPrice;
    DataMon TaxableAmount;
    DataStr PacksUoM;
    DataQty Packs;
    DataLng ReferenceDocId;
    DataInt ReferenceLine;
    // The quotation line the order line was loaded from.
    DataLng CustQuotaId;
    DataLng CustQuotaSubId;
    // Weights and volume of the line's goods.
    DataQty NetWeight;
    DataQty GrossWeight;
    DataQty GrossVolume;
};

}  // namespace erp
