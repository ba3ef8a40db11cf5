/*
 * Declares the parameters as one data object per column, so that code reads a setting as a plain
 * public member. The members are constructed before the constructor body runs, which is what lets
 * BindRecord take them by reference there. A new setting needs both a member and a line in
 * BindRecord.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

// The one row of the base module's parameters ("QV_SaleDefault").
class TB_EXPORT TCalicoreDefault : public SqlRecord {
    DECLARE_DYNCREATE(TCalicoreDefault)
public:
    // The default argument makes this the default constructor that dynamic creation needs; passing
    // false skips Init and still binds the columns.
    explicit TCalicoreDefault(bool init = true);
    TB_RECORD_COPY(TCalicoreDefault)
    static const char* GetStaticName() { return "QV_SaleDefault"; }
    // The row the parameters form keeps; code that writes the parameters without one writes
    // this row, so the company has one parameters row.
    static constexpr int kFormRowId = 1;
    void BindRecord() override;

    DataLng Default_Id;
    DataStr DeliveryReason;
    DataStr ReturnReason;
    DataStr OneWayReason;
    DataStr InventoryReason;
    DataStr ReturnOnSaleReason;
    DataStr EmptyStorage;
    DataBool IsBranchStorage;
    // This flag and the next are bound after IndipendentEmpty, so declaration order is no guide to
    // the order of the columns.
    DataBool PacksUoMMoviment;
    DataBool BaseUoMMoviment;
    DataBool MarketListDelivery;
    DataBool DepositDelivery;
    DataBool BasePriceDelivery;
    DataBool ContextDelivery;
    DataBool ContextReturn;
    DataBool ContextOneWay;
    DataBool PalletManagement;
    DataBool IsPalletWeight;
    DataBool MsgBookInvReturn;
    DataBool PostBookInvReturn;
    DataBool MsgDeliveryReturn;
    DataBool DisableImportMsg;
    DataBool DisableDeposit;
    DataBool DisableMsgDeposit;
    DataBool PrintDepositLine;
    DataBool AutomaticDeposit;
    DataStr DepositItem;
    DataBool CalcDepositStamps;
    // This and the next two members are amounts, unlike the flags around them.
    DataMon DepositStampsCharges;
    DataMon CreditAmount;
    DataMon DebitAmount;
    DataBool DepositStatistics;
    DataBool IndipendentEmpty;
    DataBool IsProfit;
    DataBool IsPercentProfit;
    DataBool IsAbsolutProfit;
    DataBool IsBasePriceProfit;
    DataBool IsStandardCostProfit;
    DataBool IsLastCostProfit;
    DataBool IsStandardPrice;
    DataBool IsEmptyDivision;
    DataStr ReturnEmpty;
    DataBool IsDeleteVuoti;
    // Not switched to upper case by the constructor, unlike the code fields above.
    DataStr PDFFolder;
    DataBool IsInlandDuty;
    DataStr ECReport;
    DataBool EditInlandDuty;
    DataBool RicostruzioneVuoti;
};

}  // namespace hubtables
