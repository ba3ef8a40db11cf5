/*
 * Declares the stored totals of a sales document. The class only holds the amounts and computes
 * none from another, so code that changes one must also set those that depend on it.
 */
#pragma once
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Totals of a sales document: one row per document.
class TSaleDocSummary : public SqlRecord {
    DECLARE_DYNCREATE(TSaleDocSummary)
public:
    explicit TSaleDocSummary(bool init = true);
    TB_RECORD_COPY(TSaleDocSummary)

    static const char* GetStaticName() { return "ERP_SaleDocSummary"; }
    void BindRecord() override;

    DataLng SaleDocId;
    DataMon GoodsAmount;
    DataMon DiscountAmount;
    DataMon TaxableAmount;
    DataMon StampsCharges;
    DataMon CollectionCharges;
    DataMon PayableAmount;
};

}  // namespace erp
