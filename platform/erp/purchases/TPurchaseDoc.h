#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Header of a purchase document: a bill of lading, a purchase invoice or a credit note.
class TPurchaseDoc : public SqlRecord {
    DECLARE_DYNCREATE(TPurchaseDoc)
public:
    explicit TPurchaseDoc(bool init = true);
    TB_RECORD_COPY(TPurchaseDoc)

    static const char* GetStaticName() { return "ERP_PurchaseDoc"; }
    void BindRecord() override;

    DataLng PurchaseDocId;
    // Tag 150: the purchase document type.
    DataEnum DocumentType{150, 0};
    DataStr DocNo;
    DataDate DocumentDate;
    DataStr Supplier;
    // The document is already summarised into an invoice: its lines are no longer its own.
    DataBool Invoiced;
    // The host inventory reason of the document.
    DataStr Reason;
    // The date the document is posted on (its date unless given).
    DataDate PostingDate;
    // The accounting template the document is posted with: an invoice or a credit note with
    // one has its journal entry and, unless NoPayables, its payables.
    DataStr AccTpl;
    // The document is paid outside the payables (on delivery): none are kept for it.
    DataBool NoPayables;
    // The document's own inventory entry, journal entry and payables.
    DataLng InvEntryId;
    DataLng JournalEntryId;
    DataLng PayablesId;
    // Readied by a save (new or edit): the document is ready to move the stock.
    DataBool Confirmed;
    // The document's goods stand in its own inventory entry (as its last save posted them).
    DataBool PostedToInventory;
    // The currency the document is in and its exchange rate.
    DataStr Currency;
    DataDate FixingDate;
    DataBool FixingIsManual;
    DataMon Fixing;
    // The number the company registers the document under (its protocol number), apart from
    // the supplier's own DocNo.
    DataStr LogNo;
    DataStr Job;
    DataStr Salesperson;
    DataStr Area;
};

}  // namespace erp
