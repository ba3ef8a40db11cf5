/*
 * Declares the record for one instalment, with its due date and amount, tied to its document by
 * id.
 */
#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataMon.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Payment schedule (instalments) of a sales document.
class TSaleDocPymtSched : public SqlRecord {
    DECLARE_DYNCREATE(TSaleDocPymtSched)
public:
    explicit TSaleDocPymtSched(bool init = true);
    TB_RECORD_COPY(TSaleDocPymtSched)

    static const char* GetStaticName() { return "ERP_SaleDocPymtSched"; }
    void BindRecord() override;

    DataLng SaleDocId;
    // Tells apart the instalments of one document, which share the same SaleDocId.
    DataInt InstalmentNo;
    DataDate DueDate;
    DataMon Amount;
};

}  // namespace erp
