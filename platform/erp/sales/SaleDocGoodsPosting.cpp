/*
 * Turns the goods lines of a sales document into inventory entries, one for its inventory reason
 * and one for its return reason. Post creates or rewrites each entry through a windowless
 * inventory document and stores the entry's id in the sales header; when nothing is to be moved,
 * it removes the earlier entry instead. Remove deletes both entries. Failures are added to the
 * sales document's messages and returned as false, which stops the remaining steps.
 */
#include "erp/sales/SaleDocGoodsPosting.h"

#include "erp/core/HostEnums.h"
#include "erp/inventory/ADMTransactionsInventoryObj.h"
#include "erp/inventory/DInventoryEntries.h"
#include "erp/inventory/InventoryEntryLineGoods.h"
#include "erp/inventory/InventoryEntryStorages.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/inventory/TRInventoryEntries.h"
#include "erp/inventory/TRInventoryReasons.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tbges/TableReader.h"

namespace erp {

namespace {

constexpr const char* kEntriesNamespace = "ERP.Inventory.Documents.InventoryEntries";

// The inventory-entries document without a window, saving inside the caller's save; closed
// when this goes.
class EntriesDocument {
public:
    // A document that cannot be opened, or is of another type, leaves the pointer null. Callers
    // test the object before using the arrow operator, which does not check.
    explicit EntriesDocument(DSaleDoc* caller)
        : m_pAdm(dynamic_cast<ADMTransactionsInventoryObj*>(AfxGetTbCmdManager()->RunADMDocument(
              ADMTransactionsInventoryObj::admADMTransactionsInventoryObj, "BackGround",
              kEntriesNamespace, caller))) {}
    ~EntriesDocument() {
        if (m_pAdm) AfxGetTbCmdManager()->CloseADMDocument(m_pAdm);
    }
    // Not copyable, because a second owner would close the same document twice.
    EntriesDocument(const EntriesDocument&) = delete;
    EntriesDocument& operator=(const EntriesDocument&) = delete;

    ADMTransactionsInventoryObj* operator->() const { return m_pAdm; }
    explicit operator bool() const { return m_pAdm != nullptr; }
    std::string Messages() const {
        CAbstractFormDoc* document = m_pAdm ? m_pAdm->GetDocument() : nullptr;
        return document ? document->GetMessages()->ToString() : std::string();
    }

private:
    ADMTransactionsInventoryObj* m_pAdm;
};

// Lines of other types, and goods lines without an item, move no stock and are left out of the
// entry.
bool IsGoods(const TSaleDocDetail& line) {
    return !line.Item.IsEmpty() && line.LineType == DataEnum(enums::SaleLineGoods);
}

}  // namespace

// Returns false so that callers can report and leave in one statement.
bool SaleDocGoodsPosting::Fail(const std::string& text) {
    m_pDocument->GetMessages()->Add(text, CDiagnostic::TYPE_ERROR);
    return false;
}

bool SaleDocGoodsPosting::Post() {
    TSaleDoc* header = m_pDocument->GetHeader();
    if (!header) return false;
    // The id fields are passed by reference, so each posting updates the header directly. The
    // return entry is not attempted when the first posting fails.
    return PostEntry(header->InventoryReason, header->InvEntryId) &&
           PostEntry(header->ReturnInventoryReason, header->ReturnInvEntryId);
}

bool SaleDocGoodsPosting::Remove() {
    const TSaleDoc* header = m_pDocument->GetOldHeader();
    // The stored header is preferred, since it names the entries that were actually posted; the
    // current header serves when there is no stored one.
    if (!header || header->SaleDocId.IsEmpty()) header = m_pDocument->GetHeader();
    if (!header) return false;
    // The header keeps the ids: the steps after the deletion still name its entries.
    DataLng entry = header->InvEntryId;
    DataLng returnEntry = header->ReturnInvEntryId;
    return RemoveEntry(entry) && RemoveEntry(returnEntry);
}

bool SaleDocGoodsPosting::RemoveEntry(DataLng& entryId) {
    if (entryId.IsEmpty()) return true;
    TRInventoryEntries reader(m_pDocument);
    // An entry that no longer exists counts as removed, so the stale id is cleared and the caller
    // can go on.
    if (reader.FindRecord(entryId) != TableReader::FOUND) {
        entryId.Clear();
        return true;
    }
    EntriesDocument entries(m_pDocument);
    if (!entries) return Fail("The inventory entry of the document cannot be opened");
    // The fetch takes its key from the header, so the id must be set first.
    entries->GetHeader()->EntryId = entryId;
    if (!entries->ADMFetchDocument() || !entries->ADMDeleteDocument())
        return Fail("The inventory entry " + entryId.FormatData() +
                    " cannot be deleted: " + entries.Messages());
    entryId.Clear();
    return true;
}

// Leaves entryId naming the saved entry, or empty when there is nothing to move. The document must
// have a header, which Post checks.
bool SaleDocGoodsPosting::PostEntry(const DataStr& reasonCode, DataLng& entryId) {
    const TSaleDoc& sale = *m_pDocument->GetHeader();
    const DBTSaleDocDetail* lines = m_pDocument->GetLinesDBT();
    bool hasGoods = false;
    for (int i = 0; lines && i < lines->GetSize(); ++i)
        hasGoods = hasGoods || (lines->GetDetail(i) && IsGoods(*lines->GetDetail(i)));
    // A reason the company does not keep moves no goods.
    TRInventoryReasons reasons(m_pDocument);
    // Also covers a document that had goods and lost them: its earlier entry is deleted. Without a
    // line buffer hasGoods stays false, so the code below can use the lines without a null check.
    // The reason is looked up last, and its record is read only once found.
    if (reasonCode.IsEmpty() || !hasGoods || reasons.FindRecord(reasonCode) != TableReader::FOUND)
        return RemoveEntry(entryId);
    const TInventoryReasons reason = *reasons.GetRecord();

    TRInventoryEntries stored(m_pDocument);
    // An id whose entry is gone is treated like no id: a new entry is started and its id replaces
    // the old one.
    const bool exists = !entryId.IsEmpty() && stored.FindRecord(entryId) == TableReader::FOUND;
    EntriesDocument entries(m_pDocument);
    if (!entries) return Fail("The inventory entry of the document cannot be opened");
    if (exists) {
        entries->GetHeader()->EntryId = entryId;
        if (!entries->ADMEditDocument())
            return Fail("The inventory entry " + entryId.FormatData() +
                        " cannot be changed: " + entries.Messages());
        // The lines are rebuilt from the sales document, so the old ones must go first or a second
        // save would double the goods.
        entries->GetLinesDBT()->RemoveAll();
    } else if (!entries->ADMNewDocument()) {
        return Fail("A new inventory entry cannot be started: " + entries.Messages());
    }

    TInventoryEntries* header = entries->GetHeader();
    header->Reason = reasonCode;
    // Any type other than customer is posted as a supplier.
    header->CustSuppType = sale.CustSuppType == DataEnum(enums::CustSuppCustomer)
                               ? enums::InventoryCustSuppCustomer
                               : enums::InventoryCustSuppSupplier;
    header->CustSupp = sale.CustSupp;
    header->PostingDate = sale.DocumentDate;
    header->DocumentDate = sale.DocumentDate;
    header->DocNo = sale.DocNo;
    // Storages depend on both the reason and the document's storage. They are settled before the
    // lines, because TakeLineGoods is given this header.
    TakeReasonStorages(*header, reason, sale.Storage);
    header->Currency = sale.Currency;
    header->FixingDate = sale.FixingDate;
    header->FixingIsManual = sale.FixingIsManual;
    header->Fixing = sale.Fixing;
    header->Language = sale.Language;
    header->Job = sale.Job;
    header->Salesperson = sale.Salesperson;
    header->Area = sale.Area;
    for (int i = 0; i < lines->GetSize(); ++i) {
        const TSaleDocDetail* source = lines->GetDetail(i);
        if (!source || !IsGoods(*source)) continue;
        TInventoryEntriesDetail* line = entries->AddLine();
        if (!line) return Fail("The inventory entry cannot take the document's lines");
        TakeLineGoods(*line, *header, *source, source->TaxableAmount);
        line->SaleDocId = sale.SaleDocId;
        line->SaleDocLine = source->Line;
        line->SaleDocType = sale.DocumentType;
        // A line that fulfils a sale order names its order line too, as the purchase
        // posting names its purchase order's.
        line->SaleOrdId = source->SaleOrdId;
        line->SaleOrdLine = source->SaleOrdLine;
        line->SaleOrdSubId = source->SaleOrdSubId;
        line->IdNumber = source->SerialNo;
    }
    if (!entries->ADMSaveDocument())
        return Fail("The goods of the document cannot be posted: " + entries.Messages());
    // Read only after a successful save, so a failure leaves the sales header's id as it was.
    entryId = entries->GetHeader()->EntryId;
    return true;
}

}  // namespace erp
