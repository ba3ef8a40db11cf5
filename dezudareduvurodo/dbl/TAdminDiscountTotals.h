#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace tradetables {

// The layout the administrative-discount totals of the three kinds of host documents share:
// one row per document, the total under the way the supplier settles it.
class TB_EXPORT TAdminDiscountTotals : public SqlRecord {
    DECLARE_DYNAMIC(TAdminDiscountTotals)
public:
    void BindRecord() override;

    DataLng DocumentId;
    DataMon CreditNoteDiscount;
    DataMon SecondInvoiceDiscount;
    DataBool IsInvoice;
    DataBool IsCreditNote;

protected:
    explicit TAdminDiscountTotals(const char* table) : SqlRecord(table) {}
};

}  // namespace tradetables
