#pragma once
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Payment schedule (instalments) of a purchase document.
class TPurchaseDocPymtSched : public SqlRecord {
    DECLARE_DYNCREATE(TPurchaseDocPymtSched)
public:
    explicit TPurchaseDocPymtSched(bool init = true);
    TB_RECORD_COPY(TPurchaseDocPymtSched)

    static const char* GetStaticName() { return "ERP_PurchaseDocPymtSched"; }
    void BindRecord() override;

    DataLng PurchaseDocId;
    DataInt InstalmentNo;
    DataDate DueDate;
    // What the instalment pays, and its part of the document's taxable amount (what it pays
    // without the stamp charges).
    DataMon Amount;
    DataMon TaxableAmount;
};

}  // namespace erp
