#pragma once
// The automation interface of the host sales documents: what other documents and libraries
// call on a delivery note, invoice, return or credit note run by namespace, usually without a
// window. A line is added with AddaLine and set by code; the Do...Changed operations then
// react as the document reacts to the user's edit of the same column.
#include <string>

#include "tbges/ADMObj.h"

class DataObj;
class HotKeyLink;

namespace erp {

class DBTSaleDocDetail;
class HKLCustSupp;
class TSaleDoc;
class TSaleDocDetail;
class TSaleDocShipping;
class TSaleDocSummary;

class ADMSaleDocObj : public ADMObj {
public:
    static constexpr const char* admADMSaleDocObj = "ADMSaleDocObj";

    bool IsADMClass(const std::string& admClass) const override;

    virtual TSaleDoc* GetHeader() const = 0;
    // The header as read from the database (empty for a new document).
    virtual TSaleDoc* GetOldHeader() const = 0;
    virtual TSaleDocSummary* GetSummary() const = 0;
    virtual TSaleDocShipping* GetShipping() const = 0;
    virtual DBTSaleDocDetail* GetLinesDBT() const = 0;

    // The document's customer lookup, for finding the header's customer.
    virtual HKLCustSupp* GetHKLCustSupp() const = 0;
    // The header's customer changed: the document takes the customer's salesperson and price
    // list, and drops the previous customer's ship-to branch. `customerLookup` holds the customer
    // found; without it the document finds it. False when the customer does not exist.
    virtual bool DoCustomerChanged(HotKeyLink* customerLookup = nullptr) = 0;

    // A new line at the end, for goods.
    virtual TSaleDocDetail* AddaLine() = 0;
    // The line's item changed: it is priced for the header's customer and date and calculated.
    // `itemLookup` may hold the item found. False for an item that does not exist.
    virtual bool DoItemChanged(TSaleDocDetail* line, HotKeyLink* itemLookup = nullptr,
                               DataObj* = nullptr, bool = false) = 0;
    // The line's quantity changed: the line and the totals are calculated.
    virtual bool DoQuantityChanged(TSaleDocDetail* line, int = 0, int = 0, int = 0) = 0;
    virtual bool CalculateLine(TSaleDocDetail* line, int = 1, int = 0) = 0;

    // With automatic numbering (the default) the number is taken at the save; without it the
    // number given is kept, and must be unique for the document type and fiscal year.
    virtual void SetAutomaticNumbering(bool automatic) = 0;
    // The shipping's branch changed: the document reacts as to the user's edit of it.
    virtual void DoDocShipToChanged(DataObj* = nullptr) {}

    // The ticks of the save's operations chosen by a caller that drives the document, by
    // position: 1 issue ("Emissione"), 3 goods posting, 4 printing (the stand-in prints
    // nothing), 8 the libraries' follow-up operations keep their own tick instead of following
    // the goods posting; the others are accepted with no effect. They hold for every save
    // until set again.
    void SetOperations(int issue, int, int goodsPosting, int printing, int, int, int, int ownTicks,
                       int, int, int);
    bool HasOperationFlags() const { return m_bOperationFlags; }
    bool GetIssueFlag() const { return m_bIssueFlag; }
    bool GetGoodsPostingFlag() const { return m_bGoodsPostingFlag; }
    // Libraries read it before following the goods posting.
    bool LibrariesKeepOwnTicks() const { return m_bOperationFlags && m_bOwnTicksFlag; }
    // Whether the operations are shown for confirmation, and a warning on empty values:
    // neither is shown by a document driven without a window.
    void SetConfirmOperations(int) {}
    void SetWarningOnEmptyValue(int) {}
    // Whether the save calculates the summary's amounts again from the lines: 1, the default,
    // it does; 0, it keeps them as they stand (a caller that saves a note again unchanged).
    // It holds for every save until set again.
    void SetExecuteTotal(int calculate) { m_nExecuteTotal = calculate; }
    int GetExecuteTotal() const { return m_nExecuteTotal; }

private:
    int m_nExecuteTotal = 1;
    bool m_bOperationFlags = false;
    bool m_bIssueFlag = false;
    bool m_bGoodsPostingFlag = false;
    bool m_bOwnTicksFlag = false;
};

}  // namespace erp
