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

namespace hubtables {

// One container row of the empties grid of a host document.
class TB_EXPORT TGrigliaVuotiDetail : public SqlRecord {
    DECLARE_DYNCREATE(TGrigliaVuotiDetail)
public:
    explicit TGrigliaVuotiDetail(bool init = true);
    TB_RECORD_COPY(TGrigliaVuotiDetail)

    static const char* GetStaticName() { return "QV_SaleEmptyMovDetail"; }
    void BindRecord() override;

    // Declared in another order than the table's.
    DataLng Document_Id;
    DataDate DocDate;
    DataInt Line;
    DataStr DocNo;
    DataEnum DocType{52, 1};
    DataStr Customer;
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
    DataLng DocIdRef;
    DataInt LineRef;
    DataStr Notes;
    DataBool Invoiced;
    // The invoice or credit note that carried the row (Invoiced): the one that gives it back
    // when it no longer collects the row's document.
    DataLng InvoiceDoc_Id;
    // The person typed the row's deposit value, or its market-list value: set when typed and
    // recorded by the save as the person's act on the row (DerivedRow), from which a document
    // read takes it again; stored as well for the roads that copy rows out of a stored
    // document. A manual row's value without it is its master data's (the container's, or the
    // customer's own) and follows them, as an automatic row's does.
    DataBool IsDepositTyped;
    DataBool IsMarketListTyped;
    // Never stored; the column of the first is named l_NonCont_ReturnedQty.
    DataQty l_NonContext_ReturnedQty;
    DataQty l_Support_ReturnedQty;
};

}  // namespace hubtables
