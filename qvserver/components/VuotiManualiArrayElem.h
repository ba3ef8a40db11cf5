#pragma once
// What the user typed on one grid row (or on several merged rows), kept across a rebuild.
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbgeneric/RuntimeClass.h"

namespace hubparts {

class TB_EXPORT VuotiManualiArrayElem : public CObject {
    DECLARE_DYNAMIC(VuotiManualiArrayElem)
public:
    VuotiManualiArrayElem(const DataBool& isAutomatic, const DataStr& empty,
                          const DataLng& docIdRef, const DataInt& lineRef,
                          const DataQty& manualReturnedQty, const DataQty& manualDeliveredQty,
                          const DataDate& returnDate, const DataMon& depositValue,
                          const DataMon& marketListValue, const DataStr& notes);
    // The same values in an element kept for another rebuild; no supplier.
    void SetValues(const DataBool& isAutomatic, const DataStr& empty, const DataLng& docIdRef,
                   const DataInt& lineRef, const DataQty& manualReturnedQty,
                   const DataQty& manualDeliveredQty, const DataDate& returnDate,
                   const DataMon& depositValue, const DataMon& marketListValue,
                   const DataStr& notes);

    const DataBool& GetIsAutomatic() const { return m_IsAutomatic; }
    const DataStr& GetEmpty() const { return m_Empty; }
    const DataLng& GetDocIdRef() const { return m_DocIdRef; }
    const DataInt& GetLineRef() const { return m_LineRef; }
    const DataQty& GetManualReturnedQty() const { return m_ManualReturnedQty; }
    const DataQty& GetManualDeliveredQty() const { return m_ManualDeliveredQty; }
    const DataMon& GetDepositValue() const { return m_DepositValue; }
    const DataMon& GetMarketListValue() const { return m_MarketListValue; }
    const DataStr& GetNotes() const { return m_Notes; }
    const DataDate& GetReturnDate() const { return m_ReturnDate; }

    // Merging another row of the same container keeps the references.
    void SetManualReturnedQty(const DataQty& qty) { m_ManualReturnedQty = qty; }
    void SetManualDeliveredQty(const DataQty& qty) { m_ManualDeliveredQty = qty; }
    void SetDepositValue(const DataMon& value) { m_DepositValue = value; }
    void SetMarketListValue(const DataMon& value) { m_MarketListValue = value; }
    void SetNotes(const DataStr& notes) { m_Notes = notes; }
    void SetReturnDate(const DataDate& date) { m_ReturnDate = date; }
    // The deposit value, and the market-list value, are those the row's master data gave it
    // (the container's, or its customer's own), not typed: a row put back takes the value of
    // the document as it now stands.
    bool HasMasterDeposit() const { return m_bMasterDeposit; }
    bool HasMasterMarketList() const { return m_bMasterMarketList; }
    void SetMasterValues(bool deposit, bool marketList) {
        m_bMasterDeposit = deposit;
        m_bMasterMarketList = marketList;
    }
    // The supplier of a purchase-side row; no part of the row's identity.
    const DataStr& GetSupplier() const { return m_Supplier; }
    void SetSupplier(const DataStr& supplier) { m_Supplier = supplier; }

private:
    DataBool m_IsAutomatic;
    DataStr m_Empty;
    DataLng m_DocIdRef;
    DataInt m_LineRef;
    DataQty m_ManualReturnedQty;
    DataQty m_ManualDeliveredQty;
    DataMon m_DepositValue;
    DataMon m_MarketListValue;
    DataStr m_Notes;
    DataDate m_ReturnDate;
    DataStr m_Supplier;
    bool m_bMasterDeposit = false;
    bool m_bMasterMarketList = false;
};

}  // namespace hubparts
