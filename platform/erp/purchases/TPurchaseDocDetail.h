#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Lines of a purchase document.
class TPurchaseDocDetail : public SqlRecord {
    DECLARE_DYNCREATE(TPurchaseDocDetail)
public:
    explicit TPurchaseDocDetail(bool init = true);
    TB_RECORD_COPY(TPurchaseDocDetail)

    static const char* GetStaticName() { return "ERP_PurchaseDocDetail"; }
    void BindRecord() override;

    // First, side by side: the document adds them up for every line at each edit of one.
    // Tag 54: goods, service, note... (a new line is goods).
    DataEnum LineType{54, 3};
    DataQty Qty;
    DataMon UnitValue;
    DataMon LineAmount;
    DataLng PurchaseDocId;
    DataInt Line;
    // Tag 150: the purchase document type.
    DataEnum DocumentType{150, 0};
    DataStr Supplier;
    DataStr Item;
    DataStr Description;
    // The tax code the line is charged with: its item's, taken when the line is made by code.
    DataStr TaxCode;
    DataStr UoM;
    DataStr PacksUoM;
    DataQty Packs;
    // The date of the line's document (its header's), kept on the line for searches by date.
    DataDate DocumentDate;
    // Tag 56: the type of purchase of the line.
    DataEnum PurchaseType{56, 0};
    // The unit value less the discounts.
    DataMon NetPrice;
    DataStr DiscountFormula;
    // Where the line was loaded from, one reference per kind of source: a bill of lading's
    // line, a purchase order's position (SourceInvoiceId below: an invoice's line).
    DataLng SourceDocId;
    DataInt SourceLine;
    DataLng SourceOrderId;
    DataInt SourcePosition;
    // A goods line's weights and volume, from its item's goods data.
    DataQty NetWeight;
    DataQty GrossWeight;
    DataQty GrossVolume;
    // The account the line is posted against, in place of the item's.
    DataStr OffsetAccount;
    // The line is not printed on the document.
    DataBool NoPrint;
    // The line counts in the supplier's turnover.
    DataBool InStatistics{true};
    // The inventory lot the goods arrive in.
    DataStr Lot;
    // The ledger account the line is posted to: its offset account, else its item's.
    DataStr Account;
    // The purchase invoice line the line was loaded from (a credit note's).
    DataLng SourceInvoiceId;
    DataInt SourceInvoiceLine;
    // The identity of the purchase order line (SourceOrderId) the line was loaded from, which
    // the order's renumbering does not reuse: SourcePosition shows that line's number now.
    DataLng SourceOrderSubId;
};

}  // namespace erp
