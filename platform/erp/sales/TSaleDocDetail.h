#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDbl.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Lines of a sales document.
class TSaleDocDetail : public SqlRecord {
    DECLARE_DYNCREATE(TSaleDocDetail)
public:
    explicit TSaleDocDetail(bool init = true);
    TB_RECORD_COPY(TSaleDocDetail)

    static const char* GetStaticName() { return "ERP_SaleDocDetail"; }
    void BindRecord() override;

    // First, side by side: the document adds them up for every line at each edit of one.
    DataEnum LineType{enums::SaleLineGoods};
    DataQty Qty;
    DataMon UnitValue;
    DataMon TaxableAmount;
    DataLng SaleDocId;
    // The line's number as the document shows it now, and its identity within the document
    // (SubId), kept while lines move and never given to another line: what follows the line
    // (an invoice's line loaded from it) names it by its identity.
    DataInt Line;
    DataLng SubId;
    DataEnum DocumentType{enums::SaleDocDeliveryNote};
    DataStr Customer;
    DataStr Item;
    DataStr Lot;
    DataStr UoM;
    DataStr DiscountFormula;
    DataMon TotalAmount;
    DataMon NetPrice;
    DataStr Description;
    DataStr PacksUoM;
    DataQty Packs;
    // The sales document line the line was loaded or collected from (none: 0): its identity
    // (ReferenceSubId), which the document's renumbering does not reuse, and its number as that
    // document shows it now (ReferenceLine, kept up to date from the identity).
    DataLng ReferenceDocId;
    DataInt ReferenceLine;
    DataLng ReferenceSubId;
    // The account the line's amount is posted against instead of the customer's (a deposit
    // line's offset account); empty for the usual one.
    DataStr OffsetAccount;
    // The printed document leaves the line out; the sales statistics count the line.
    DataBool NoPrint;
    DataBool InStatistics{true};
    // The line's weights (kg) and volume, shipped with the goods.
    DataQty NetWeight;
    DataQty GrossWeight;
    DataQty GrossVolume;
    // The quantity a correction takes off the line (deferred invoicing of a return).
    DataQty CorrectionQty;
    // The serial number of the good the line sells or takes back.
    DataStr SerialNo;
    // The kind of sale of the line (enumeration 56): a plain sale (4) unless the line gives
    // its goods away or as a discount in goods (0, 1, 3).
    DataEnum SaleType{enums::SaleTypeSale};
    // The line's share of the document's final discount (the stand-in spreads none: it is
    // what the line is given).
    DataMon FinalDiscountShare;
    // The purchase document line a return to a supplier sends back (none: 0).
    DataLng PurchaseDocId;
    DataInt PurchaseDocLine;
    // The sale-order line the line delivers (none: 0): the order line's identity
    // (SaleOrdSubId), which the order's renumbering does not reuse, and its number as the order
    // shows it now (SaleOrdLine, kept up to date from the identity).
    DataLng SaleOrdId;
    DataInt SaleOrdLine;
    DataLng SaleOrdSubId;
};

}  // namespace erp
