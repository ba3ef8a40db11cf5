#pragma once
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

    DataLng PurchaseDocId;
    DataInt Line;
    // Tag 150: the purchase document type.
    DataEnum DocumentType{150, 0};
    DataStr Supplier;
    DataStr Item;
    DataStr UoM;
    DataQty Qty;
    DataStr PacksUoM;
    DataQty Packs;
    // The date of the line's document (its header's), kept on the line for searches by date.
    DataDate DocumentDate;
    // Tag 56: the type of purchase of the line.
    DataEnum PurchaseType{56, 0};
    DataMon UnitValue;
    DataMon LineAmount;
    // The item's text as the line shows it, and the inventory lot the goods arrive in.
    DataStr Description;
    DataStr Lot;
    // Where a loaded line came from: the purchase order, bill of lading or invoice whose line
    // it copies; all empty on a line typed in the document.
    DataLng PurchaseOrdId;
    DataLng BoLId;
    DataLng InvoiceId;
};

}  // namespace erp
