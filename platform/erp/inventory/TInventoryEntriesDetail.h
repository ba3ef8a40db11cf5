#pragma once
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataPerc.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Lines of an inventory entry. The posted quantities are what the line moved into the
// delivered and returned quantities of each phase's item-storage row when its entry was
// saved, so that a change or a deletion takes exactly that back out. Views name their columns
// after these members, so new columns go last.
class TInventoryEntriesDetail : public SqlRecord {
    DECLARE_DYNCREATE(TInventoryEntriesDetail)
public:
    explicit TInventoryEntriesDetail(bool init = true);
    TB_RECORD_COPY(TInventoryEntriesDetail)

    static const char* GetStaticName() { return "ERP_InventoryEntriesDetail"; }
    void BindRecord() override;

    DataLng EntryId;
    DataInt Line;
    DataDate PostingDate;
    DataStr Item;
    DataStr UoM;
    DataQty Qty;
    DataMon UnitValue;
    DataMon LineAmount;
    DataLng SaleDocId;
    DataInt SaleDocLine;
    DataPerc Discount1;
    DataPerc Discount2;
    DataStr DiscountFormula;
    DataMon DiscountAmount;
    DataQty PostedDeliveredPhase1;
    DataQty PostedReturnedPhase1;
    DataQty PostedDeliveredPhase2;
    DataQty PostedReturnedPhase2;
    // SaleDocId and SaleDocLine name the sales document line the goods come from, SaleDocType
    // its kind (enumeration 52); empty for a line that comes from none.
    DataEnum SaleDocType;
    // The sale order line the goods come from (none: 0), by its number as the order shows it
    // now and by the identity the order line keeps (SaleOrdSubId) when the posting knows it.
    DataLng SaleOrdId;
    DataInt SaleOrdLine;
    // The unit value less the line's discounts; with LineAmount and DiscountAmount it follows
    // from the unit value (DInventoryEntries::CalculateLine).
    DataMon NetPrice;
    // The serial number of the good the line moves (the sales line's), and the line's notes.
    DataStr IdNumber;
    DataStr Notes;
    // The purchase order line the goods come from (none: 0); PurchaseOrdSubId below is its
    // identity, as for the sale order line above.
    DataLng PurchaseOrdId;
    DataInt PurchaseOrdLine;
    // The purchase document line the goods come from and the document's type (enumeration
    // 150); none: 0. A return to a supplier is a sales document and names its line above.
    DataLng PurchaseDocId;
    DataInt PurchaseDocLine;
    DataEnum PurchaseDocType;
    DataLng SaleOrdSubId;
    DataLng PurchaseOrdSubId;
};

}  // namespace erp
