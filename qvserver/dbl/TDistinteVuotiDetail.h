/*
 * Holds one line of a container bill: the bill and container codes, a quantity, two values with
 * their tax amounts, and two flags.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

// A line of a container bill ("QV_SaleEmptyBOMDetail").
class TB_EXPORT TDistinteVuotiDetail : public SqlRecord {
    DECLARE_DYNCREATE(TDistinteVuotiDetail)
public:
    explicit TDistinteVuotiDetail(bool init = true);
    TB_RECORD_COPY(TDistinteVuotiDetail)
    static const char* GetStaticName() { return "QV_SaleEmptyBOMDetail"; }
    void BindRecord() override;

    // Has the same column name as the code in TDistinteVuoti, which ties the line to its bill.
    DataStr EmptyBOM;
    DataStr Empty;
    // Bound before the two codes above, so the declaration order is not the column order.
    DataInt Line;
    DataQty Qty;
    DataMon MarketListValue;
    DataMon DepositValue;
    DataMon MarketListTaxAmount;
    DataMon DepositTaxAmount;
    DataBool IsOneWay;
    DataBool IsDeposit;
};

}  // namespace hubtables
