#pragma once
// The automation interface of the host sales documents: what other documents and libraries
// call on a delivery note, invoice, return or credit note run by namespace, usually without a
// window. A line is added with AddaLine and set by code; the Do...Changed operations then
// react as the document reacts to the user's edit of the same column.
#include <memory>
#include <string>

#include "tbges/ADMObj.h"

class CWoormInfo;
class DataLng;
class DataStr;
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

    // The header's payment terms or accounting template changed: false, with the header as it
    // was, for a code the company does not have. The flag is the host's presentation flag.
    bool DoPymtTermChanged(const DataStr& paymentTerm, bool = false);
    bool DoAccTplChanged(const DataStr& accountingTemplate, bool = false);
    // The header's tax journal changed: `journalLookup` holds the journal found (or nothing),
    // `text` the host's text column of it; the header takes `journal` when the lookup finds it
    // (an empty journal too). False, with the header as it was, otherwise.
    bool DoJournalChanged(HotKeyLink* journalLookup, const DataStr& text, const DataStr& journal);
    // The line's discount changed: it is calculated again.
    bool DoDiscountChanged(TSaleDocDetail* line) { return CalculateLine(line, 1, 0); }
    // The payment schedule computed again from the payable amount.
    void PymtRecalculation(int = 1, int = 1);

    // The document to browse: the id of a stored document, which BrowseRecord then shows.
    void SetSaleDocId(const DataLng& saleDocId);
    // Shows the stored document whose id the header holds, in browse mode (the arguments are
    // the host's presentation flags, with no effect here). False when there is none.
    bool BrowseRecord(bool, int);

    ADMSaleDocObj();
    ~ADMSaleDocObj() override;
    // Takes the report descriptor of the document's prints (null: none). A save prints when the
    // caller's fourth operation flag asks for it: the report engine gets a copy of it.
    void SetWoormInfo(CWoormInfo* info);
    bool ADMSaveDocument() override;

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
    bool GetPrintingFlag() const { return m_bPrintingFlag; }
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
    bool m_bPrintingFlag = false;
    std::unique_ptr<CWoormInfo> m_pWoormInfo;
    bool m_bOwnTicksFlag = false;
};

}  // namespace erp
