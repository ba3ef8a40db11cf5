/*
 * Binds the columns that both sides of the empties grid share. The constructor only sets the
 * table, the document type and upper case on six of the code fields; binding waits for the derived
 * constructor, which calls BindRecord. BindRecord closes the binding at the position
 * BindHeaderColumns returns, so a derived record can override it, bind more columns from that
 * position and then close the binding itself.
 */
#include "qvserver/dbl/TEmptiesGridHeader.h"

#include "tbgeneric/ReleaseAssert.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TEmptiesGridHeader, SqlRecord)

TEmptiesGridHeader::TEmptiesGridHeader(const char* table, const DataEnum& docType)
    : SqlRecord(table), DocType(docType) {
    DeliveryReason.SetUpperCase();
    ReturnReason.SetUpperCase();
    StoragePhase1.SetUpperCase();
    SpecificatorPhase1.SetUpperCase();
    StoragePhase2.SetUpperCase();
    SpecificatorPhase2.SetUpperCase();
}

void TEmptiesGridHeader::BindRecord() {
    EndBindData(BindHeaderColumns());
}

int TEmptiesGridHeader::BindHeaderColumns() {
    // From a start p the 19 stored columns take p to p + 18, the three local flags p + 19 to p +
    // 21 and DepositStampsAdded p + 22; the caller gets p + 23.
    int i = GetBindPosition();
    BindDataObj(i++, "Document_Id", Document_Id);
    BindDataObj(i++, "DocType", DocType);
    BindDataObj(i++, "DocDate", DocDate);
    BindDataObj(i++, "DeliveryReason", DeliveryReason);
    BindDataObj(i++, "DeliveryDate", DeliveryDate);
    BindDataObj(i++, "Delivery_Id", Delivery_Id);
    BindDataObj(i++, "ReturnReason", ReturnReason);
    BindDataObj(i++, "ReturnDate", ReturnDate);
    BindDataObj(i++, "Return_Id", Return_Id);
    BindDataObj(i++, "OneWayReason", OneWayReason);
    BindDataObj(i++, "OneWayDate", OneWayDate);
    BindDataObj(i++, "OneWay_Id", OneWay_Id);
    BindDataObj(i++, "StoragePhase1", StoragePhase1);
    BindDataObj(i++, "SpecificatorPhase1", SpecificatorPhase1);
    BindDataObj(i++, "StoragePhase2", StoragePhase2);
    BindDataObj(i++, "SpecificatorPhase2", SpecificatorPhase2);
    BindDataObj(i++, "DepositTotAmount", DepositTotAmount);
    BindDataObj(i++, "BeDepositTotAmount", BeDepositTotAmount);
    BindDataObj(i++, "MarketListTotAmount", MarketListTotAmount);
    // Each local flag, bound with length 0, is first checked not to be of data type 1.
    TB_ASSERT(l_ContextDelivery.GetDataType() != WORD(1), "TEmptiesGridHeader::BindRecord");
    BindLocalDataObj(i++, "l_ContextDelivery", l_ContextDelivery, 0, true);
    TB_ASSERT(l_ContextReturn.GetDataType() != WORD(1), "TEmptiesGridHeader::BindRecord");
    BindLocalDataObj(i++, "l_ContextReturn", l_ContextReturn, 0, true);
    TB_ASSERT(l_ContextOneWay.GetDataType() != WORD(1), "TEmptiesGridHeader::BindRecord");
    BindLocalDataObj(i++, "l_ContextOneWay", l_ContextOneWay, 0, true);
    // A stored column bound after the local flags; a column inserted anywhere above shifts its
    // position.
    BindDataObj(i++, "DepositStampsAdded", DepositStampsAdded);
    return i;
}

}  // namespace hubtables
