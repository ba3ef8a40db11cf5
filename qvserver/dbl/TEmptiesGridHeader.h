#pragma once
// The columns the empties grid's header has on both sides, sales and purchases: the document,
// the inventory entries posted for it (delivery, return, one-way), the storages and the
// totals. The two records differ in their table and in the document types they key with.
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

class TB_EXPORT TEmptiesGridHeader : public SqlRecord {
    DECLARE_DYNAMIC(TEmptiesGridHeader)
public:
    void BindRecord() override;

    DataLng Document_Id;
    DataEnum DocType;
    DataDate DocDate;
    DataStr DeliveryReason;
    DataDate DeliveryDate;
    DataLng Delivery_Id;
    DataStr ReturnReason;
    DataDate ReturnDate;
    DataLng Return_Id;
    DataStr OneWayReason;
    DataDate OneWayDate;
    DataLng OneWay_Id;
    DataStr StoragePhase1;
    DataStr SpecificatorPhase1;
    DataStr StoragePhase2;
    DataStr SpecificatorPhase2;
    DataMon DepositTotAmount;
    DataMon BeDepositTotAmount;
    DataMon MarketListTotAmount;
    // Whether this document posts each kind of movement when it is saved; never stored.
    DataBool l_ContextDelivery;
    DataBool l_ContextReturn;
    DataBool l_ContextOneWay;
    // The deposit's stamp duty that the document's last save added to its stamp charges: the
    // next save takes back exactly this, whatever the parameters or the party are by then.
    DataMon DepositStampsAdded;

protected:
    // The derived record binds the columns (BindRecord) in its own constructor.
    TEmptiesGridHeader(const char* table, const DataEnum& docType);
    // Binds the columns of both sides; the next free position.
    int BindHeaderColumns();
};

}  // namespace hubtables
