#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

// Header of the empties grid of one host document, with the inventory entries posted for it.
class TB_EXPORT TGrigliaVuoti : public SqlRecord {
    DECLARE_DYNCREATE(TGrigliaVuoti)
public:
    explicit TGrigliaVuoti(bool init = true);
    TB_RECORD_COPY(TGrigliaVuoti)

    static const char* GetStaticName() { return "QV_SaleEmptyMov"; }
    void BindRecord() override;

    DataLng Document_Id;
    DataEnum DocType{52, 1};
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
};

}  // namespace hubtables
