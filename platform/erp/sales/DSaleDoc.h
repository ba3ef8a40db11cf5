#pragma once
// The host's sales document: a header (TSaleDoc), its lines, totals, shipping data and
// payment schedule, numbered per document type and fiscal year. Each kind of document (delivery
// note, invoice, ...) is a class of its own that gives its type and name.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/CInvoiceDoc.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"

namespace erp {

class DBTSaleDocCrossReferences;
class DBTSaleDocPymtSched;
class TSaleDoc;
class TSaleDocPymtSched;
class HKLCustSuppBranches;
class HKLInventoryReasons;
class HKLStorages;
class HKLItemsForRadarSales;

class DSaleDoc : public CInvoiceDoc, public ADMSaleDocObj {
    DECLARE_DYNAMIC(DSaleDoc)
public:
    DSaleDoc();
    ~DSaleDoc() override;

    // The type stored in the header of every document of the class.
    virtual DataEnum GetDocTypeFromParam() const = 0;
    // The name the document shows (its title).
    virtual std::string GetIDSDocumentName() const = 0;

    CAbstractFormDoc* GetDocument() const override { return const_cast<DSaleDoc*>(this); }
    using ADMSaleDocObj::BrowseRecord;
    using CInvoiceDoc::BrowseRecord;
    TSaleDoc* GetHeader() const override;
    TSaleDoc* GetOldHeader() const override;
    TSaleDocSummary* GetSummary() const override;
    TSaleDocShipping* GetShipping() const override;
    DBTSaleDocDetail* GetLinesDBT() const override;
    DBTSaleDocPymtSched* GetPymtSchedDBT() const;
    // Invoices, credit notes and receipts are paid: they keep a payment schedule.
    bool HasPaymentSchedule() const;
    // The cross references the document writes to what its lines come from; null for the
    // documents that collect none (see DBTSaleDocCrossReferences).
    DBTSaleDocCrossReferences* GetCrossReferencesDBT() const;
    // The documents collected into this one that gave it no line (a note of containers alone,
    // whose empties it takes): its lines do not name them, yet it collects them. Forgotten
    // when a record is read or prepared.
    void AddCollectedDocument(long documentId);
    const std::vector<long>& GetCollectedDocuments() const { return m_CollectedDocuments; }
    HKLCustSupp* GetHKLCustSupp() const override { return m_pHKLCustSupp; }
    // The lookup of the lines' items.
    HKLItemsForRadarSales* GetHKLItems() const { return m_pHKLItems; }
    // The header's inventory reason: a code the reasons do not have is refused.
    HKLInventoryReasons* GetHKLInventoryReasons() const { return m_pHKLInventoryReasons; }
    // The header's return inventory reason, checked as the first one is.
    HKLInventoryReasons* GetHKLReturnInventoryReasons() const {
        return m_pHKLReturnInventoryReasons;
    }
    // The header's storage, which the goods are posted from when the reason names none: a
    // code the storages do not have is refused.
    HKLStorages* GetHKLStorages() const { return m_pHKLStorages; }
    // The ship-to branch, among the branches of the document's customer or supplier: a code
    // they do not have is refused as typed and at the save.
    HKLCustSuppBranches* GetHKLBranches() const { return m_pHKLBranches; }

    bool DoCustomerChanged(HotKeyLink* customerLookup = nullptr) override;
    TSaleDocDetail* AddaLine() override;
    bool DoItemChanged(TSaleDocDetail* line, HotKeyLink* itemLookup = nullptr, DataObj* = nullptr,
                       bool = false) override;
    bool DoQuantityChanged(TSaleDocDetail* line, int = 0, int = 0, int = 0) override;
    bool CalculateLine(TSaleDocDetail* line, int = 1, int = 0) override;
    void SetAutomaticNumbering(bool automatic) override;
    void DoDocShipToChanged(DataObj* = nullptr) override;
    // The payment schedule computed again from the payable amount: one instalment due on the
    // document date (the stand-in has no payment terms). Invoices, accompanying invoices,
    // credit notes and receipts only; a document whose schedule is empty gets it at the save.
    void RecalculatePaymentSchedule();
    bool IsAutomaticNumbering() const { return m_bAutomaticNumbering; }
    // This save issues the document: set from the "Emissione" operation before the save,
    // it holds through the save and its extra steps.
    bool IsIssuing() const { return m_bIssuing; }
    void SetIssuing(bool issuing) { m_bIssuing = issuing; }
    // The message that a step failed, prefixed with the document's identification.
    std::string ComposeMessageError(const std::string& message) const;
    // The whole document calculated again from its lines as they stand: each line's net price
    // and amount, then the totals.
    void RecalculateDocument();

protected:
    bool OnAttachData() override;
    bool OnInitDocument() override;
    bool OnPrepareAuxData() override;
    bool OnBeforeOkTransaction() override;
    bool OnOkTransaction() override;
    void WarnOfGoodsNotPosted(const TSaleDoc& header);
    bool NameFollowedLines();
    bool KeepFollowedLines();
    // The goods are posted once the lines are stored: the entries' hooks value each entry
    // line from the stored sales line it comes from.
    bool OnAfterStoreData() override;
    bool OnOkDelete() override;

    bool GetLineColumns(SqlRecord* line, InvoiceLineColumns& columns) const override;
    DBTSlaveBuffered* GetInvoiceLines() const override;
    void OnTotalsCalculated(const InvoiceTotals& totals) override;

    // Not 0: the save warns of a document without a line, which is mostly one whose goods were
    // forgotten. Documents that carry containers alone set it to 0 as they initialise.
    int m_nWarnWithoutLines = 1;

private:
    // A new document shows the number it would take with its type and date.
    void ShowProvisionalNumber();
    void OnDateChanged();
    void TakeSaleTypeOfItem(TSaleDocDetail& line, HotKeyLink* itemLookup);
    void OnItemChanged();
    void OnChargesChanged();
    // The branch lookup searches the branches of the header's customer or supplier.
    void FollowCustSupp();
    // False, with the reason among the messages, for a ship-to branch the customer lacks: a
    // document that reaches the save without typing it (another document's, a caller's) names
    // a place its goods and loans would go to that no one can find again.
    bool CheckShipToBranch();
    // The stored schedule as the document derives it (one instalment of what is payable, due
    // on the document's date) is remembered when the record is read; the save derives it again
    // from the totals as they then stand, unless the user has typed instalments since.
    void RememberDerivedSchedule();
    bool KeepsDerivedSchedule() const;
    const TSaleDocPymtSched* SoleInstalment() const;

    HKLCustSupp* m_pHKLCustSupp = nullptr;
    HKLItemsForRadarSales* m_pHKLItems = nullptr;
    HKLInventoryReasons* m_pHKLInventoryReasons = nullptr;
    HKLInventoryReasons* m_pHKLReturnInventoryReasons = nullptr;
    HKLStorages* m_pHKLStorages = nullptr;
    HKLCustSuppBranches* m_pHKLBranches = nullptr;
    bool m_bAutomaticNumbering = true;
    bool m_bIssuing = false;
    std::optional<std::pair<DataDate, double>> m_DerivedInstalment;
    std::vector<long> m_CollectedDocuments;
};

}  // namespace erp
