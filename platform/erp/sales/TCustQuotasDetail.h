/*
 * Holds one line of a quotation: its place in the document, its goods, prices and packs, a
 * document and line reference, and its weights. AddSalesLineColumns reaches the members from Line
 * to Packs by name, so renaming one breaks a grid built on this record.
 */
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

// Lines of a customer quotation.
class TCustQuotasDetail : public SqlRecord {
    DECLARE_DYNCREATE(TCustQuotasDetail)
public:
    explicit TCustQuotasDetail(bool init = true);
    TB_RECORD_COPY(TCustQuotasDetail)

    static const char* GetStaticName() { return "ERP_CustQuotasDetail"; }
    void BindRecord() override;

    DataLng CustQuotaId;
    DataInt Line;
    DataLng SubId;
    // A new line counts as goods until its type is set.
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
    // Weights and volume of the line's goods.
    DataQty NetWeight;
    DataQty GrossWeight;
    DataQty GrossVolume;
};

}  // namespace erp
