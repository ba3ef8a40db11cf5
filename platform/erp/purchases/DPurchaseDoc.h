#pragma once
// The purchase documents: a header (supplier, date, number) and its lines (item, quantity,
// unit value, discount, type of line). Each kind fixes its document type; a new document needs
// only its supplier: it takes the application date, and at its save the next id and, when
// none was typed, the next number of its type and fiscal year. Lines are calculated as on the
// sales documents; the named event "OnCalculateCustomAccisa" fired with a line asks for its
// values again, as a change of the line does.
#include <functional>
#include <memory>
#include <utility>

#include "erp/purchases/ADMPurchaseDocObj.h"
#include "erp/purchases/PurchaseMultipleFulfilment.h"
#include "erp/purchases/PurchasesControlIds.h"
#include "erp/sales/CInvoiceDoc.h"
#include "erp/sales/LoadedDocument.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"

namespace erp {

class DBTPurchaseDoc;
class DBTPurchaseDocDetail;
class DBTPurchaseDocSlave;
class HKLAccountingTemplatesByTaxSign;
class HKLCustSupp;
class HKLInventoryReasons;
class HKLItems;
class TPurchaseDocShipping;
class HKLCustSuppBranches;
class TPurchaseDocSummary;

// The header of the document being loaded into a purchase document (a bill of lading into an
// invoice, an invoice into a credit note, a purchase order into either): the loading forms set
// it as they copy its lines; of several documents loaded at once, the last one stays, until the
// record on show changes or the load fails.
using LoadedPurchaseDocument = LoadedDocument;

class DPurchaseDoc : public CInvoiceDoc, public ADMPurchaseDocObj {
    DECLARE_DYNAMIC(DPurchaseDoc)
public:
    ~DPurchaseDoc() override;

    CAbstractFormDoc* GetDocument() const override { return const_cast<DPurchaseDoc*>(this); }
    TPurchaseDoc* GetHeader() const override;
    TPurchaseDocDetail* AddaLine() override;
    DBTSlaveBuffered* GetDBTDetail() const override;

    DBTPurchaseDoc* GetPurchaseDocDBT() const;
    DBTPurchaseDocDetail* GetLinesDBT() const;
    HKLCustSupp* GetSupplierLink() const { return m_pSupplierLink; }
    // The branches of the document's supplier.
    HKLCustSuppBranches* GetBranchLink() const { return m_pBranchLink; }
    HKLAccountingTemplatesByTaxSign* GetAccTplLink() const { return m_pAccTplLink; }
    // The reason the goods move under, looked up as the sales documents look theirs up: one the
    // company does not keep is refused as it is typed.
    HKLInventoryReasons* GetReasonLink() const { return m_pReasonLink; }
    // The lines' items: a code the company does not keep is refused as it is typed.
    HKLItems* GetHKLItems() const { return m_pHKLItems; }
    TPurchaseDocSummary* GetSummary() const;
    TPurchaseDocShipping* GetShipping() const;
    // What the supplier is paid, which the payment schedule shares out: the payable amount
    // less what a library keeps out of it (an intra-EU purchase's excise, paid to the state).
    double GetAmountDue() const;
    void SetAmountNotDue(std::function<double()> amount) { m_AmountNotDue = std::move(amount); }
    // The stored value of the document type (enumeration 150) of this kind of document.
    virtual DWORD GetDocumentType() const = 0;
    // The line's net price and amount from its quantity, unit value and discount.
    void CalculateLine(TPurchaseDocDetail& line);
    // The line's ledger account when it has none: its offset account, else its item's.
    void FillLineAccount(TPurchaseDocDetail& line);
    // The header's accounting template changed: the lines and the totals are calculated again
    // with it. False for a template the company does not keep.
    bool DoAccTplChanged();

    // Readied by the save being prepared (new or edit mode); the save then confirms the header.
    bool IsConfirming() const { return m_bConfirming; }
    void SetConfirming(bool confirming) { m_bConfirming = confirming; }

    // The conditions of what the save posts. Inventory: the document has an inventory reason.
    // Accounting: an invoice or a credit note with an accounting template. Payables: the
    // accounting condition, unless the document is paid outside the payables.
    bool IsInventoryToBeDone() const;
    bool IsAccountingToBeDone() const;
    bool IsPayablesToBeDone() const;

    // A line made by code completed as an entered one is: its weights and volume (a goods
    // line's, from its item's goods data; none on any other line), then its values.
    void CompleteLine(TPurchaseDocDetail& line);

    const LoadedPurchaseDocument& GetLoadedDocument() const { return m_LoadedDocument; }
    void SetLoadedDocument(const LoadedPurchaseDocument& loaded) { m_LoadedDocument = loaded; }
    void ClearLoadedDocument() { m_LoadedDocument = {}; }
    // The bills of lading offered by a multiple fulfilment into this document.
    PurchaseMultipleFulfilment& GetMultipleFulfilment() { return m_MultipleFulfilment; }
    const PurchaseMultipleFulfilment& GetMultipleFulfilment() const { return m_MultipleFulfilment; }
    // Forgets what a load left: the document being loaded and the bills offered.
    void ClearLoadState();

protected:
    DPurchaseDoc();
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnBeforeOkTransaction() override;
    bool OnOkTransaction() override;
    bool OnAfterStoreData() override;
    bool OnOkDelete() override;

    bool GetLineColumns(SqlRecord* line, InvoiceLineColumns& columns) const override;
    DBTSlaveBuffered* GetInvoiceLines() const override;
    void OnTotalsCalculated(const InvoiceTotals& totals) override;

private:
    bool NameOrderLines();
    // The item's base unit to each line of an item typed without a unit.
    void GiveLinesUnits();
    // False, with an error, for a template the company does not keep; an empty one is kept.
    bool IsAccTplKept();
    // The document date changed: a posting date that followed it (or none) follows it still.
    void DoDocumentDateChanged();
    // The supplier changed: its branches are the ones offered.
    void DoSupplierChanged();

    HKLCustSupp* m_pSupplierLink = nullptr;
    HKLCustSuppBranches* m_pBranchLink = nullptr;
    HKLAccountingTemplatesByTaxSign* m_pAccTplLink = nullptr;
    HKLInventoryReasons* m_pReasonLink = nullptr;
    HKLItems* m_pHKLItems = nullptr;
    DBTPurchaseDocSlave* m_pSummary = nullptr;
    DBTPurchaseDocSlave* m_pShipping = nullptr;
    LoadedPurchaseDocument m_LoadedDocument;
    PurchaseMultipleFulfilment m_MultipleFulfilment;
    bool m_bConfirming = false;
    // The document date the posting date last followed; empty once it has a date of its own.
    DataDate m_FollowedDate;
    std::function<double()> m_AmountNotDue;
};

}  // namespace erp
