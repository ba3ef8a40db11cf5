/*
 * Declares the parameters row as a record with one member for each column of QV_PurchaseDefault. A
 * new record starts from the values written beside its members, and BindRecord ties the members to
 * their columns by name.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

// The one row of the purchase empties parameters ("QV_PurchaseDefault").
class TB_EXPORT TVodezAzeduvazDefault : public SqlRecord {
    DECLARE_DYNCREATE(TVodezAzeduvazDefault)
public:
    explicit TVodezAzeduvazDefault(bool init = true);
    TB_RECORD_COPY(TVodezAzeduvazDefault)
    static const char* GetStaticName() { return "QV_PurchaseDefault"; }
    void BindRecord() override;

    // TUVVodezAzeduvazDefault sorts on this column and filters on nothing, so if there were
    // several rows the ids would decide which one is taken.
    DataLng Default_Id;
    DataStr DeliveryReason;
    DataStr ReturnReason;
    DataStr OneWayReason;
    DataStr InventoryReason;
    DataStr EmptyStorage;
    // Four flags start as true, this one and the three Context ones; the other flags have no
    // starting value written here.
    DataBool MarketListDelivery{true};
    DataBool DepositDelivery;
    DataBool BasePriceDelivery;
    DataBool ContextDelivery{true};
    DataBool ContextReturn{true};
    DataBool ContextOneWay{true};
    DataStr DepositItem;
    DataBool DisableDeposit;
    DataBool DisableMsgDeposit;
    DataBool PrintDepositLine;
    DataBool AutomaticDeposit;
    DataBool PacksUoMMoviment;
    DataBool BaseUoMMoviment;
    DataBool PalletManagement;
    DataBool IndipendentEmpty;
    DataBool DisableImportMsg;
    DataBool CalcDepositStamps;
    DataMon DepositStampsCharges;
    DataStr OffsetStamps;
    DataMon CreditAmount;
    DataMon DebitAmount;
    DataBool DepositStatistics;
    DataBool DisableInlandDuty;
    DataStr InlandDutyItem;
    DataStr InlandDutyTemplate;
    DataStr ReturnEmpty;
    DataBool IsDeleteVuoti;
    DataBool EditInlandDuty;
};

}  // namespace cratestables
