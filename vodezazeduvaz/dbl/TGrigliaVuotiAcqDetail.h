#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

// One container line of the empties grid of a host purchase document.
class TB_EXPORT TGrigliaVuotiAcqDetail : public SqlRecord {
    DECLARE_DYNCREATE(TGrigliaVuotiAcqDetail)
public:
    explicit TGrigliaVuotiAcqDetail(bool init = true);
    TB_RECORD_COPY(TGrigliaVuotiAcqDetail)

    static const char* GetStaticName() { return "QV_PurchaseEmptyMovDetail"; }
    void BindRecord() override;

    DataInt Line;
    DataLng Document_Id;
    DataEnum DocType{150, 0};
    DataStr DocNo;
    DataDate DocDate;
    DataStr Supplier;
    DataStr Empty;
    DataStr Description;
    DataQty DeliveredQty;
    DataQty ReturnedQty;
    DataQty ManualDeliveredQty;
    DataQty ManualReturnedQty;
    DataDate ReturnDate;
    DataQty TotalDeliveredQty;
    DataQty TotalReturnedQty;
    DataMon MarketListValue;
    DataMon DepositValue;
    DataMon MarketListTaxAmount;
    DataMon DepositTaxAmount;
    DataBool IsOneWay;
    DataBool IsDeposit;
    DataBool IsAutomatic;
    DataStr Notes;
    // A person typed the row's deposit value, its market-list value: recorded by the save as
    // the person's act on the row (DerivedRow) and read back from it, they stay; otherwise the
    // row takes its container's values for the document's supplier as the document now stands.
    // Stored as well for the roads that copy rows out of a stored document.
    DataBool DepositValueTyped;
    DataBool MarketListValueTyped;
};

}  // namespace cratestables
