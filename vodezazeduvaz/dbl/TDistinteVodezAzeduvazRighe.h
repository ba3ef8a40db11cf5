/*
 * Describes one line of a purchase container bill: which container, how many, and the line's own
 * money values and flags.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

// Line of a purchase container bill ("QV_PurchaseEmptyBOMDetail").
class TB_EXPORT TDistinteVodezAzeduvazRighe : public SqlRecord {
    DECLARE_DYNCREATE(TDistinteVodezAzeduvazRighe)
public:
    explicit TDistinteVodezAzeduvazRighe(bool init = true);
    TB_RECORD_COPY(TDistinteVodezAzeduvazRighe)
    static const char* GetStaticName() { return "QV_PurchaseEmptyBOMDetail"; }
    void BindRecord() override;

    DataInt Line;
    // EmptyBOM and Supplier together point to the header, which TDistinteVodezAzeduvaz keys by the
    // same pair; changing just one of them detaches the line from its bill.
    DataStr EmptyBOM;
    DataStr Empty;
    DataStr Supplier;
    DataQty Qty;
    DataMon MarketListValue;
    DataMon DepositValue;
    DataMon MarketListTaxAmount;
    DataMon DepositTaxAmount;
    DataBool IsOneWay;
    DataBool IsDeposit;
};

}  // namespace cratestables
