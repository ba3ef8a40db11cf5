#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Header of a sales document: delivery note, invoice, accompanying invoice, receipt,
// return from customer, credit note. Views name their columns after these members, so new
// columns go last.
class TSaleDoc : public SqlRecord {
    DECLARE_DYNCREATE(TSaleDoc)
public:
    explicit TSaleDoc(bool init = true);
    TB_RECORD_COPY(TSaleDoc)

    static const char* GetStaticName() { return "ERP_SaleDoc"; }
    void BindRecord() override;

    DataLng SaleDocId;
    DataEnum DocumentType{enums::SaleDocDeliveryNote};
    DataStr DocNo;
    DataDate DocumentDate;
    DataEnum CustSuppType{enums::CustSuppCustomer};
    DataStr CustSupp;
    DataStr Salesperson;
    DataStr PriceList;
    DataStr InventoryReason;
    DataBool Issued;
    DataBool Invoiced;
    // Shipped from.
    DataStr Storage;
    // The document's currency and its exchange rate (fixing) to the company's currency, taken
    // on FixingDate unless typed by hand.
    DataStr Currency;
    DataDate FixingDate;
    DataBool FixingIsManual;
    DataMon Fixing;
    DataStr Language;
    DataStr Job;
    DataStr Area;
    // A return whose goods are to be credited in an invoice: its inventory reason's
    // Invoiceable, taken while the return is new.
    DataBool ToBeInvoiced;
    // Deferred invoicing: a document that corrects the invoice it is collected into (a
    // return invoiced with the delivery notes), the date the sales parameters may choose
    // instead of the document date, and the ranges the batch selects on.
    DataBool Correction;
    DataDate AlternativeDate;
    DataStr StubBook;
    DataStr TaxJournal;
    DataStr InvoiceType;
    // A second inventory reason: the document's goods posted again, in an entry of their own,
    // as goods coming back.
    DataStr ReturnInventoryReason;
    // The inventory entries the document's goods were posted in (none: 0).
    DataLng InvEntryId;
    DataLng ReturnInvEntryId;
    // Set on a document whose goods came back under the return reason of the loan module;
    // B keeps A from being set.
    DataBool ReturnFlagA;
    DataBool ReturnFlagB;
    // The document's payment terms (TPaymentTerms) and accounting template
    // (TAccountingTemplates).
    DataStr PaymentTerm;
    DataStr AccTpl;
    // The date the document counts in the accounts (its second date; empty: the document
    // date).
    DataDate AccountingDate;
    // The document's goods stand in its inventory entries (as its last posting left them).
    DataBool PostedToInventory;
};

}  // namespace erp
