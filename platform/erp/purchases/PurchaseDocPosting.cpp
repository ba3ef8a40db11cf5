/*
 * Writes the inventory entry, journal entry and payables of a purchase document by driving the
 * documents that own them, and deletes them again. The three posting methods share one path: if
 * the posting is not due, the matching Remove method runs; otherwise IsStored decides between
 * editing and creating, the header is refilled, the document is saved and its id goes back to the
 * purchase header. Those header ids are the only link from one save to the next. A failure leaves
 * a message on the purchase document and returns false, which stops the steps after it.
 */
#include "erp/purchases/PurchaseDocPosting.h"

#include "erp/inventory/EntryDocumentFields.h"

#include <map>
#include <variant>
#include <vector>

#include "erp/accounting/ADMJournalEntriesTaxObj.h"
#include "erp/accounting/ADMPayablesReceivablesObj.h"
#include "erp/accounting/DJournalEntries.h"
#include "erp/accounting/DPayables.h"
#include "erp/accounting/TJournalEntries.h"
#include "erp/accounting/TJournalEntriesTax.h"
#include "erp/accounting/TPyblsRcvbls.h"
#include "erp/core/BackgroundDocument.h"
#include "erp/core/HKLAccountingTemplatesByTaxSign.h"
#include "erp/core/HostEnums.h"
#include "erp/inventory/ADMTransactionsInventoryObj.h"
#include "erp/inventory/EntryDocumentFields.h"
#include "erp/inventory/InventoryEntryLineGoods.h"
#include "erp/inventory/InventoryEntryStorages.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/inventory/TRInventoryReasons.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseDocSummary.h"
#include "erp/purchases/UpdateMngPurchaseDoc.h"
#include "tbges/CUpdateManager.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlSession.h"

namespace erp {

namespace {

constexpr const char* kInventoryEntriesNamespace = "ERP.Inventory.Documents.InventoryEntries";
constexpr const char* kJournalLinesRefused = "The journal entry cannot take the document's lines";

using Entries = BackgroundDocument<ADMTransactionsInventoryObj>;
using JournalEntries = BackgroundDocument<ADMJournalEntriesTaxObj>;
using Payables = BackgroundDocument<ADMPayablesReceivablesObj>;

// Both conditions are needed: a goods line without an item, or an item on a line of another type,
// moves no stock. PostJournalEntry does not apply this test, so such lines still reach the
// accounts.
bool IsGoods(const TPurchaseDocDetail& line) {
    return !line.Item.IsEmpty() && line.LineType == DataEnum(enums::SaleLineGoods);
}

// Whether the row `id` of `table` is stored; a stale id is dropped.
bool IsStored(DPurchaseDoc* document, const char* table, const char* column, const DataLng& id) {
    if (id.IsEmpty()) return false;
    // The count runs on the connection of the updatable session, so it also sees rows written on
    // that connection and not yet committed.
    SqlConnection* connection = document->GetUpdatableSqlSession()->GetSqlConnection();
    // Table and column become part of the statement's text, so callers must pass fixed names; only
    // the id is bound as a parameter.
    const auto rows = connection->Query(
        std::string("SELECT COUNT(*) FROM ") + table + " WHERE " + column + " = ?",
        {id.GetDbValue()});
    // COUNT(*) gives one row even when nothing matches, so the value decides, not the presence of
    // a row. std::get throws if the driver hands the count back as another type than long long.
    return !rows.empty() && std::get<long long>(rows.front().front()) > 0;
}

// Opens the stored document `id` for editing, or a new one when `id` is not stored.
template <class Document>
bool OpenForWriting(Document& document, bool stored, DataLng& headerId, const DataLng& id) {
    // A new document is left without an id here; the caller reads it from the header after the
    // save. For a stored one, headerId refers to the opened document's own key field, which must
    // hold the id before ADMEditDocument looks for it.
    if (!stored) return document->ADMNewDocument();
    headerId = id;
    return document->ADMEditDocument();
}

template <class Document>
bool DeleteStored(Document& document, DataLng& headerId, const DataLng& id) {
    // The key must be on the header before the fetch, and a failed fetch ends the expression, so
    // the deletion is not tried on a document that was not found.
    headerId = id;
    return document->ADMFetchDocument() && document->ADMDeleteDocument();
}

}  // namespace

// Returns false in every case, so that callers can report and leave in one statement.
bool PurchaseDocPosting::Fail(const std::string& text) {
    m_pDocument->GetMessages()->Add(text, CDiagnostic::TYPE_ERROR);
    return false;
}

bool PurchaseDocPosting::PostGoods() {
    // With the operation unticked PostInventory is not entered at all, so its removal branch does
    // not run either, and the result is success.
    return !m_pDocument->GetUpdateManager()->IsChecked(kPurchaseDocGoodsPostingTag) ||
           PostInventory();
}

bool PurchaseDocPosting::PostAccounts() {
    // The payables are not attempted when the journal entry fails.
    return PostJournalEntry() && PostPayables();
}

bool PurchaseDocPosting::Remove() {
    const TPurchaseDoc* header = m_pDocument->GetHeader();
    if (!header) return false;
    // The header keeps the ids: the steps after the deletion still name what it posted.
    DataLng goods = header->InvEntryId;
    DataLng entry = header->JournalEntryId;
    DataLng payables = header->PayablesId;
    // Each Remove method clears the id it is given. Here these are the local copies; the posting
    // methods pass the header's own field, which is then emptied. The first failure skips the
    // rest.
    return RemoveGoods(goods) && RemoveJournalEntry(entry) && RemovePayables(payables);
}

// An id that is empty or no longer stored counts as already removed: it is cleared and the result
// is true. When the deletion fails the id is kept, so it still names the entry that remains.
// RemoveJournalEntry and RemovePayables follow the same rules.
bool PurchaseDocPosting::RemoveGoods(DataLng& id) {
    if (!IsStored(m_pDocument, TInventoryEntries::GetStaticName(), "EntryId", id)) {
        id.Clear();
        return true;
    }
    Entries entries(ADMTransactionsInventoryObj::admADMTransactionsInventoryObj,
                    kInventoryEntriesNamespace, m_pDocument);
    // The test on entries comes first because GetHeader can only be called on a document that
    // opened.
    if (!entries || !DeleteStored(entries, entries->GetHeader()->EntryId, id))
        return Fail("The inventory entry " + id.FormatData() +
                    " of the document cannot be deleted: " + entries.Messages());
    id.Clear();
    return true;
}

bool PurchaseDocPosting::RemoveJournalEntry(DataLng& id) {
    if (!IsStored(m_pDocument, TJournalEntries::GetStaticName(), "JournalEntryId", id)) {
        id.Clear();
        return true;
    }
    JournalEntries entry(ADMJournalEntriesTaxObj::admADMJournalEntriesTaxObj,
                         kPurchaseDocJENamespace, m_pDocument);
    if (!entry || !DeleteStored(entry, entry->GetHeader()->JournalEntryId, id))
        return Fail("The journal entry " + id.FormatData() +
                    " of the document cannot be deleted: " + entry.Messages());
    id.Clear();
    return true;
}

bool PurchaseDocPosting::RemovePayables(DataLng& id) {
    if (!IsStored(m_pDocument, TPyblsRcvbls::GetStaticName(), "PymtSchedId", id)) {
        id.Clear();
        return true;
    }
    Payables payables(ADMPayablesReceivablesObj::admADMPayablesReceivablesObj, kPayablesNamespace,
                      m_pDocument);
    if (!payables || !DeleteStored(payables, payables->GetHeader()->PymtSchedId, id))
        return Fail("The payables " + id.FormatData() +
                    " of the document cannot be deleted: " + payables.Messages());
    id.Clear();
    return true;
}

bool PurchaseDocPosting::PostInventory() {
    TPurchaseDoc& purchase = *m_pDocument->GetHeader();
    const DBTPurchaseDocDetail* lines = m_pDocument->GetLinesDBT();
    bool hasGoods = false;
    for (int i = 0; lines && i < lines->GetSize(); ++i)
        hasGoods = hasGoods || (lines->GetLine(i) && IsGoods(*lines->GetLine(i)));
    // A reason the company does not keep moves no goods.
    TRInventoryReasons reasons(m_pDocument);
    // The reason is looked up last, only when the posting is due and there are goods. Leaving here
    // also covers a null lines table, since hasGoods is then false, which is why the later loop
    // uses lines without a check.
    if (!m_pDocument->IsInventoryToBeDone() || !hasGoods ||
        reasons.FindRecord(purchase.Reason) != TableReader::FOUND)
        return RemoveGoods(purchase.InvEntryId);
    const TInventoryReasons reason = *reasons.GetRecord();

    // A stale id gives false here, so a new entry is created and its id replaces the stale one
    // after the save.
    const bool stored =
        IsStored(m_pDocument, TInventoryEntries::GetStaticName(), "EntryId", purchase.InvEntryId);
    Entries entries(ADMTransactionsInventoryObj::admADMTransactionsInventoryObj,
                    kInventoryEntriesNamespace, m_pDocument);
    if (!entries ||
        !OpenForWriting(entries, stored, entries->GetHeader()->EntryId, purchase.InvEntryId))
        return Fail("The inventory entry of the document cannot be opened: " + entries.Messages());
    // An edited entry still holds the lines of the previous save; they go first, or each save
    // would add the goods once more.
    entries->GetLinesDBT()->RemoveAll();
    TInventoryEntries* header = entries->GetHeader();
    header->Reason = purchase.Reason;
    header->CustSuppType = DataEnum(enums::InventoryCustSuppSupplier);
    header->CustSupp = purchase.Supplier;
    header->PostingDate = purchase.PostingDate;
    header->DocumentDate = purchase.DocumentDate;
    header->DocNo = purchase.DocNo;
    header->ExtRefNo = purchase.LogNo;
    CopyEntryDocumentFields(*header, purchase, reason);
    // A purchase document has no storage of its own: the reason's.
    TakeReasonStorages(*header, reason, DataStr());
    for (int i = 0; i < lines->GetSize(); ++i) {
        const TPurchaseDocDetail* source = lines->GetLine(i);
        if (!source || !IsGoods(*source)) continue;
        TInventoryEntriesDetail* line = entries->AddLine();
        if (!line) return Fail("The inventory entry cannot take the document's lines");
        TakeLineGoods(*line, *header, *source, source->LineAmount);
        line->PurchaseOrdId = source->SourceOrderId;
        line->PurchaseOrdLine = source->SourcePosition;
        line->PurchaseOrdSubId = source->SourceOrderSubId;
        line->PurchaseDocId = purchase.PurchaseDocId;
        line->PurchaseDocLine = source->Line;
        line->PurchaseDocType = purchase.DocumentType;
    }
    if (!entries->ADMSaveDocument())
        return Fail("The goods of the document cannot be posted: " + entries.Messages());
    // Read only after the save has succeeded; on failure the purchase header keeps the id it had.
    purchase.InvEntryId = header->EntryId;
    return true;
}

bool PurchaseDocPosting::PostJournalEntry() {
    TPurchaseDoc& purchase = *m_pDocument->GetHeader();
    // A document that no longer posts to the accounts loses the entry of an earlier save, and its
    // id on the header is cleared.
    if (!m_pDocument->IsAccountingToBeDone()) return RemoveJournalEntry(purchase.JournalEntryId);
    const bool stored = IsStored(m_pDocument, TJournalEntries::GetStaticName(), "JournalEntryId",
                                 purchase.JournalEntryId);
    JournalEntries entry(ADMJournalEntriesTaxObj::admADMJournalEntriesTaxObj,
                         kPurchaseDocJENamespace, m_pDocument);
    if (!entry ||
        !OpenForWriting(entry, stored, entry->GetHeader()->JournalEntryId, purchase.JournalEntryId))
        return Fail("The journal entry of the document cannot be opened: " + entry.Messages());
    // The lines are rebuilt from nothing, because the order in which they are added below is the
    // order of the entry.
    entry->RemoveLines();
    TJournalEntries* header = entry->GetHeader();
    header->PostingDate = purchase.PostingDate;
    header->DocumentDate = purchase.DocumentDate;
    header->DocNo = purchase.DocNo;
    header->CustSupp = purchase.Supplier;
    header->AccTpl = purchase.AccTpl;
    header->DocumentId = purchase.PurchaseDocId;
    header->DocumentType = purchase.DocumentType;

    // One flag sets both sides: the supplier's lines take its opposite and the ledger lines take
    // it as it is. For an invoice it is false, so the supplier is credited and the accounts are
    // debited.
    const bool credit = purchase.DocumentType == DataEnum(enums::PurchaseDocCreditNote);
    const TPurchaseDocSummary* summary = m_pDocument->GetSummary();
    // Without a summary the payable counts as 0, and the supplier's line is still written.
    const double payable = summary ? summary->PayableAmount.GetValue() : 0.0;
    TJournalEntriesTax* supplier = entry->AddLine();
    if (!supplier) return Fail(kJournalLinesRefused);
    supplier->LineType = DataEnum(enums::JournalLineCustSupp);
    supplier->CustSupp = purchase.Supplier;
    supplier->IsCredit = !credit;
    supplier->Amount = payable;
    supplier->FiscalAmount = payable;
    supplier->OpenAmount = payable;
    // The template's second line follows the supplier's on its side, empty until an amount
    // owed elsewhere (the intra-EU excise) is moved onto it.
    const DataStr second = SecondAccountOf(purchase.AccTpl);
    if (!second.IsEmpty()) {
        TJournalEntriesTax* owed = entry->AddLine();
        if (!owed) return Fail(kJournalLinesRefused);
        owed->Account = second;
        owed->IsCredit = !credit;
        owed->Amount = 0.0;
        owed->FiscalAmount = 0.0;
    }

    // The map sorts by account code, so this vector keeps the order of first appearance. Lines of
    // 100 on B, 50 on A and 20 on B give B then A, with ledger lines of 120 and 50.
    std::vector<std::string> order;
    std::map<std::string, double> byAccount;
    const DBTPurchaseDocDetail* lines = m_pDocument->GetLinesDBT();
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        const TPurchaseDocDetail* line = lines->GetLine(i);
        // A line without an amount does not bring its account in. Amounts that cancel out do: 100
        // and -100 on one account leave a ledger line at 0.
        if (!line || line->LineAmount.IsEmpty()) continue;
        const std::string account = line->Account.GetString();
        if (!byAccount.count(account)) order.push_back(account);
        byAccount[account] += line->LineAmount.GetValue();
    }
    const double stamps = summary ? summary->StampsCharges.GetValue() : 0.0;
    for (const std::string& account : order) {
        TJournalEntriesTax* ledger = entry->AddLine();
        if (!ledger) return Fail(kJournalLinesRefused);
        ledger->Account = account;
        ledger->IsCredit = credit;
        ledger->Amount = byAccount[account];
        ledger->FiscalAmount = byAccount[account];
    }
    // The stamp charges follow the accounts on the same side, and no line is written for them at
    // 0.
    if (stamps != 0) {
        TJournalEntriesTax* ledger = entry->AddLine();
        if (!ledger) return Fail(kJournalLinesRefused);
        ledger->IsCredit = credit;
        ledger->Amount = stamps;
        ledger->FiscalAmount = stamps;
    }
    if (!entry->ADMSaveDocument())
        return Fail("The journal entry of the document cannot be saved: " + entry.Messages());
    purchase.JournalEntryId = header->JournalEntryId;
    return true;
}

DataStr PurchaseDocPosting::SecondAccountOf(const DataStr& accTpl) {
    HKLAccountingTemplatesByTaxSign* templates = m_pDocument->GetAccTplLink();
    if (accTpl.IsEmpty() || !templates) return DataStr();
    // The lookup takes the address of the code, and accTpl is const, so it works on a local copy.
    DataStr code = accTpl;
    if (templates->FindRecord(&code) != TableReader::FOUND) return DataStr();
    return templates->GetRecord()->SecondAccount;
}

bool PurchaseDocPosting::PostPayables() {
    TPurchaseDoc& purchase = *m_pDocument->GetHeader();
    if (!m_pDocument->IsPayablesToBeDone()) return RemovePayables(purchase.PayablesId);
    const bool stored =
        IsStored(m_pDocument, TPyblsRcvbls::GetStaticName(), "PymtSchedId", purchase.PayablesId);
    Payables payables(ADMPayablesReceivablesObj::admADMPayablesReceivablesObj, kPayablesNamespace,
                      m_pDocument);
    if (!payables ||
        !OpenForWriting(payables, stored, payables->GetHeader()->PymtSchedId, purchase.PayablesId))
        return Fail("The payables of the document cannot be opened: " + payables.Messages());
    TPyblsRcvbls* header = payables->GetHeader();
    const TPurchaseDocSummary* summary = m_pDocument->GetSummary();
    header->CustSupp = purchase.Supplier;
    header->DocumentId = purchase.PurchaseDocId;
    header->DocumentType = purchase.DocumentType;
    header->DocNo = purchase.DocNo;
    header->DocumentDate = purchase.DocumentDate;
    // Without a summary the total falls back to a default amount, as the journal entry falls back
    // to 0.
    header->TotalAmount = summary ? summary->PayableAmount : DataMon();
    header->TotalEdited = false;
    header->ToRecalculate = true;
    // Total, supplier and document date must be on the header before this call, and the save must
    // follow it, so that the installments stored are those of the current total. No old lines are
    // removed here, unlike in the other two postings.
    if (!payables->RecalculateInstallments())
        return Fail("The payables of the document cannot be calculated: " + payables.Messages());
    if (!payables->ADMSaveDocument())
        return Fail("The payables of the document cannot be saved: " + payables.Messages());
    purchase.PayablesId = header->PymtSchedId;
    return true;
}

}  // namespace erp
