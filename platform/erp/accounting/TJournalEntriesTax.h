#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// A line of a journal entry of a taxed document. Amounts are positive; `IsCredit` tells the
// side. The customer/supplier line (kind 97:1) carries the document's supplier.
class TJournalEntriesTax : public SqlRecord {
    DECLARE_DYNCREATE(TJournalEntriesTax)
public:
    explicit TJournalEntriesTax(bool init = true);
    TB_RECORD_COPY(TJournalEntriesTax)

    static const char* GetStaticName() { return "ERP_JournalEntriesTax"; }
    void BindRecord() override;

    DataLng JournalEntryId;
    DataInt Line;
    // Tag 97: a ledger line (97:0) or the customer/supplier line (97:1).
    DataEnum LineType{enums::JournalLineLedger};
    DataStr CustSupp;
    DataStr Account;
    DataBool IsCredit;
    // The amount in the document's currency, in the company's, and the part still open to
    // payments (the customer/supplier line's is what its payables hold).
    DataMon Amount;
    DataMon FiscalAmount;
    DataMon OpenAmount;
    // Tag 76: an ordinary amount (76:0) or a duty the document carries (76:1).
    DataEnum AmountType{enums::AmountOrdinary};
};

}  // namespace erp
