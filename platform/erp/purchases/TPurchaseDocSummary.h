#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Totals of a purchase document: one row per document.
class TPurchaseDocSummary : public SqlRecord {
    DECLARE_DYNCREATE(TPurchaseDocSummary)
public:
    explicit TPurchaseDocSummary(bool init = true);
    TB_RECORD_COPY(TPurchaseDocSummary)

    static const char* GetStaticName() { return "ERP_PurchaseDocSummary"; }
    void BindRecord() override;

    DataLng PurchaseDocId;
    DataMon GoodsAmount;
    DataMon DiscountAmount;
    DataMon TaxableAmount;
    DataMon StampsCharges;
    // The stamp charges are the host's own calculation (false once set by hand or by a library).
    DataBool StampsChargesIsAuto;
    DataMon PayableAmount;
};

}  // namespace erp
