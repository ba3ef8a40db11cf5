/*
 * Declares the record of a purchase order's header: its key, number, date, supplier and stored
 * totals.
 */
#pragma once
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Header of a purchase order.
class TPurchaseOrder : public SqlRecord {
    DECLARE_DYNCREATE(TPurchaseOrder)
public:
    // With init false the record is bound but Init is not run on it.
    explicit TPurchaseOrder(bool init = true);
    TB_RECORD_COPY(TPurchaseOrder)

    static const char* GetStaticName() { return "ERP_PurchaseOrder"; }
    void BindRecord() override;

    // The order's lines carry this id in their own PurchaseOrdId.
    DataLng PurchaseOrdId;
    DataStr OrderNo;
    DataDate OrderDate;
    DataStr Supplier;
    DataMon TaxableAmount;
    // The goods lines' weights and volume (CalculateTotalsGoods).
    DataQty TotalNetWeight;
    DataQty TotalGrossWeight;
    DataQty TotalGrossVolume;
};

}  // namespace erp
