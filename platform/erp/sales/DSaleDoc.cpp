/*
 * Runs the life of a sales document, shared by the delivery note, credit note, receipt and
 * returns. OnAttachData builds the master, its parts and the lookups; OnPrepareAuxData readies a
 * new document or notes whether a stored one has an untouched schedule. Field changes arrive
 * through the message map, reprice or recalculate lines, and reach the summary through
 * OnTotalsCalculated. A save goes through OnBeforeOkTransaction, OnOkTransaction and
 * OnAfterStoreData: branch check, then totals, schedule and links to other documents, then
 * renumbering and goods posting. OnOkDelete releases the links and removes the posting.
 */
#include "erp/sales/DSaleDoc.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "erp/core/CDHostFind.h"
#include "erp/core/HKLCustSupp.h"
#include "erp/core/HKLCustSuppBranches.h"
#include "erp/core/HKLStorages.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TRCustSuppCustomerOptions.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/items/HKLItemsForRadarSales.h"
#include "erp/items/TItem.h"
#include "erp/items/TRItems.h"
#include "erp/sales/CollectedDocuments.h"
#include "erp/sales/DBTSaleDoc.h"
#include "erp/sales/DBTSaleDocCrossReferences.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DBTSaleDocPymtSched.h"
#include "erp/sales/DBTSaleDocShipping.h"
#include "erp/sales/DBTSaleDocSummary.h"
#include "erp/sales/FulfilledOrders.h"
#include "erp/sales/SaleDocGoodsPosting.h"
#include "erp/sales/SaleDocLinesFollowed.h"
#include "erp/sales/SaleOrderLinesFollowed.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/SalesNumbering.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocPymtSched.h"
#include "erp/sales/TSaleDocShipping.h"
#include "erp/sales/UpdateMngSaleDoc.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/CMessages.h"
#include "tbgenlib/CCommandBus.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/TableReader.h"
#include "tboledb/SqlConnection.h"

namespace erp {

IMPLEMENT_DYNAMIC(DSaleDoc, CInvoiceDoc)

DSaleDoc::DSaleDoc() {
    // Quantity, unit value and discount share one reaction, as each changes the value of the
    // current line. A changed row set touches no line's value, so it renews just the total.
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, ids::SaleDocCustomer, [this] { DoCustomerChanged(); })
        .Control(EN_VALUE_CHANGED, ids::SaleDocDate, [this] { OnDateChanged(); })
        .Control(EN_VALUE_CHANGED, ids::SaleDocBranch,
                 [this] { AfxSendCommand(this, ids::SaleDocBranchChanged); })
        .Control(EN_VALUE_CHANGED, ids::SaleLineItem, [this] { OnItemChanged(); })
        .Control(EN_VALUE_CHANGED, ids::SaleLineQty, [this] { CalculateCurrentLine(); })
        .Control(EN_VALUE_CHANGED, ids::SaleLineUnitValue, [this] { CalculateCurrentLine(); })
        .Control(EN_VALUE_CHANGED, ids::SaleLineDiscount, [this] { CalculateCurrentLine(); })
        .Control(EN_VALUE_CHANGED, ids::SaleDocStampsCharges, [this] { OnChargesChanged(); })
        .Control(EN_VALUE_CHANGED, ids::SaleDocCollectionCharges, [this] { OnChargesChanged(); })
        .Control(BEN_ROW_CHANGED, ids::SaleDocLines, [this] { CalculateTotalAmount(); });
}

DSaleDoc::~DSaleDoc() = default;

bool DSaleDoc::OnAttachData() {
    // The master must be attached before the parts, which hang on it through GetMaster.
    Attach(new DBTSaleDoc(this));
    GetMaster()->Attach(new DBTSaleDocDetail(this));
    GetMaster()->Attach(new DBTSaleDocSummary(this));
    GetMaster()->Attach(new DBTSaleDocShipping(this));
    GetMaster()->Attach(new DBTSaleDocPymtSched(this));
    // The type comes from the virtual GetDocTypeFromParam, so each derived document decides here
    // whether it has cross references. Where it has none, GetCrossReferencesDBT gives null and its
    // callers must test for that.
    const DataEnum crossReferenceType = DBTSaleDocCrossReferences::TypeOf(GetDocTypeFromParam());
    if (DBTSaleDocCrossReferences::IsDerivedType(crossReferenceType))
        GetMaster()->Attach(new DBTSaleDocCrossReferences(this, crossReferenceType));
    m_pHKLCustSupp = dynamic_cast<HKLCustSupp*>(AttachHotLink(new HKLCustSupp));
    m_pHKLItems = dynamic_cast<HKLItemsForRadarSales*>(AttachHotLink(new HKLItemsForRadarSales));
    m_pHKLInventoryReasons =
        dynamic_cast<HKLInventoryReasons*>(AttachHotLink(new HKLInventoryReasons));
    m_pHKLReturnInventoryReasons = dynamic_cast<HKLInventoryReasons*>(
        AttachHotLink(new HKLInventoryReasons, "ReturnInventoryReason"));
    m_pHKLStorages = dynamic_cast<HKLStorages*>(AttachHotLink(new HKLStorages, "Storage"));
    m_pHKLBranches =
        dynamic_cast<HKLCustSuppBranches*>(AttachHotLink(new HKLCustSuppBranches, "Branch"));
    // A branch cannot be added from this lookup; CheckShipToBranch refuses one that does not
    // exist.
    m_pHKLBranches->EnableAddOnFly(false);
    CDHostFind::AttachTo(
        *this, {"DocNo", "CustSupp"},
        {{"DocumentType", static_cast<long long>(GetDocTypeFromParam().GetValue())}});
    GetUpdateManager()->AttachDocumentObject(new UpdateMngSaleDoc(this));
    // Known from the start, so that a choice can name them before the first save.
    GetUpdateManager()->SetCaption(kSaleDocIssueTag, "Emissione");
    GetUpdateManager()->SetCaption(kSaleDocPrintTag, "Stampa");
    return true;
}

bool DSaleDoc::OnInitDocument() {
    SetFormTitle(GetIDSDocumentName());
    return true;
}

TSaleDoc* DSaleDoc::GetHeader() const {
    return GetMaster() ? dynamic_cast<TSaleDoc*>(GetMaster()->GetRecord()) : nullptr;
}

TSaleDoc* DSaleDoc::GetOldHeader() const {
    return GetMaster() ? dynamic_cast<TSaleDoc*>(GetMaster()->GetOldRecord()) : nullptr;
}

TSaleDocSummary* DSaleDoc::GetSummary() const {
    auto* dbt = dynamic_cast<DBTSaleDocSummary*>(GetDBTObject(RUNTIME_CLASS(DBTSaleDocSummary)));
    return dbt ? dbt->GetSummary() : nullptr;
}

// Code that sets the branch itself calls this to raise the same command as the user's change of
// the field.
void DSaleDoc::DoDocShipToChanged(DataObj*) {
    AfxSendCommand(this, ids::SaleDocBranchChanged);
}

TSaleDocShipping* DSaleDoc::GetShipping() const {
    auto* dbt = dynamic_cast<DBTSaleDocShipping*>(GetDBTObject(RUNTIME_CLASS(DBTSaleDocShipping)));
    return dbt ? dbt->GetShipping() : nullptr;
}

DBTSaleDocDetail* DSaleDoc::GetLinesDBT() const {
    return dynamic_cast<DBTSaleDocDetail*>(GetDBTObject(RUNTIME_CLASS(DBTSaleDocDetail)));
}

DBTSaleDocPymtSched* DSaleDoc::GetPymtSchedDBT() const {
    return dynamic_cast<DBTSaleDocPymtSched*>(GetDBTObject(RUNTIME_CLASS(DBTSaleDocPymtSched)));
}

DBTSaleDocCrossReferences* DSaleDoc::GetCrossReferencesDBT() const {
    return dynamic_cast<DBTSaleDocCrossReferences*>(
        GetDBTObject(RUNTIME_CLASS(DBTSaleDocCrossReferences)));
}

DBTSlaveBuffered* DSaleDoc::GetInvoiceLines() const {
    return GetLinesDBT();
}

bool DSaleDoc::GetLineColumns(SqlRecord* line, InvoiceLineColumns& columns) const {
    // Asked for every line at each total: the class is checked without a dynamic_cast.
    if (!line || !line->IsKindOf(RUNTIME_CLASS(TSaleDocDetail))) return false;
    columns = LineColumnsOf(*static_cast<TSaleDocDetail*>(line));
    return true;
}

// The payable amount starts from the taxable amount in the summary, not from the totals passed in,
// so a locked taxable amount carries through. Locked at 100 while the totals say 120, with stamps
// 2 and collection charges 3, it gives 105.
void DSaleDoc::OnTotalsCalculated(const InvoiceTotals& totals) {
    TSaleDocSummary* summary = GetSummary();
    if (!summary) return;
    // A caller may have locked amounts, which the calculation leaves as they are.
    const auto set = [](DataMon& amount, double value) {
        if (!amount.IsValueLocked()) amount = value;
    };
    set(summary->GoodsAmount, totals.GoodsAmount);
    set(summary->DiscountAmount, totals.DiscountAmount);
    set(summary->TaxableAmount, totals.TaxableAmount);
    set(summary->PayableAmount,
        RoundOff(summary->TaxableAmount + summary->StampsCharges + summary->CollectionCharges));
}

// The charges enter the payable amount, which OnTotalsCalculated sets. The calculation is first
// marked stale so that the update does run.
void DSaleDoc::OnChargesChanged() {
    InvalidateCalculations();
    UpdateCalculations();
}

// New documents.

bool DSaleDoc::OnPrepareAuxData() {
    // The list belongs to the document in hand; left in place, its ids would be collected by the
    // next one.
    m_CollectedDocuments.clear();
    FollowCustSupp();
    if (GetFormMode() != NEW) {
        // Must happen while the schedule is still as stored: after the user's first change nothing
        // tells a derived instalment from a typed one.
        RememberDerivedSchedule();
        return true;
    }
    m_DerivedInstalment.reset();
    TSaleDoc* header = GetHeader();
    // Type and date come before the provisional number, which is looked up by both. A date already
    // set is kept.
    header->DocumentType = GetDocTypeFromParam();
    if (header->DocumentDate.IsEmpty()) header->DocumentDate = AfxGetApplicationDate();
    ShowProvisionalNumber();
    CalculateTotalAmount();
    return true;
}

void DSaleDoc::AddCollectedDocument(long documentId) {
    // An id added twice is kept once, in the place of its first arrival.
    if (std::find(m_CollectedDocuments.begin(), m_CollectedDocuments.end(), documentId) ==
        m_CollectedDocuments.end())
        m_CollectedDocuments.push_back(documentId);
}

// Peek looks at the number for display. Nothing is shown over a number typed by hand, on a stored
// document, or before there is a date.
void DSaleDoc::ShowProvisionalNumber() {
    TSaleDoc* header = GetHeader();
    if (!m_bAutomaticNumbering || GetFormMode() != NEW || header->DocumentDate.IsEmpty()) return;
    header->DocNo =
        std::to_string(SalesNumbering::Peek(header->DocumentType, header->DocumentDate, this));
}

void DSaleDoc::OnDateChanged() {
    // The number is looked up by date, so another date can mean another number.
    ShowProvisionalNumber();
}

// With automatic numbering off, the user may type the number of a new document and
// ShowProvisionalNumber leaves it alone. On a stored document the field's state does not change
// here.
void DSaleDoc::SetAutomaticNumbering(bool automatic) {
    m_bAutomaticNumbering = automatic;
    if (GetFormMode() == NEW) GetHeader()->DocNo.SetReadOnly(automatic);
}

// The types that ask for payment. The others keep their schedule rows as they are, since
// RecalculatePaymentSchedule returns at once.
bool DSaleDoc::HasPaymentSchedule() const {
    const DWORD type = GetDocTypeFromParam().GetValue();
    return type == enums::SaleDocInvoice || type == enums::SaleDocAccompanyingInvoice ||
           type == enums::SaleDocCreditNote || type == enums::SaleDocReceipt;
}

// Replaces the whole schedule by one instalment of the payable amount, due on the document date.
// Rows typed by the user go too, so a caller that wants to spare them must ask
// KeepsDerivedSchedule first, as OnOkTransaction does.
void DSaleDoc::RecalculatePaymentSchedule() {
    DBTSaleDocPymtSched* schedule = GetPymtSchedDBT();
    TSaleDocSummary* summary = GetSummary();
    TSaleDoc* header = GetHeader();
    if (!schedule || !summary || !header || !HasPaymentSchedule()) return;
    // The instalment takes its amount from the summary, so the totals have to be current.
    CalculateTotalAmount();
    schedule->RemoveAll();
    auto* instalment = dynamic_cast<TSaleDocPymtSched*>(schedule->AddRecord());
    if (!instalment) return;
    // Its key too: the save may already have prepared the keys of the rows.
    instalment->SaleDocId = header->SaleDocId;
    instalment->InstalmentNo = 1;
    instalment->DueDate = header->DocumentDate;
    instalment->Amount = summary->PayableAmount;
}

namespace {
long long CentsOf(double amount) {
    return std::llround(amount * 100.0);
}
}  // namespace

// Null for an empty schedule as well as for one of two or more rows: neither can be the single
// derived instalment.
const TSaleDocPymtSched* DSaleDoc::SoleInstalment() const {
    const DBTSaleDocPymtSched* schedule = GetPymtSchedDBT();
    return schedule && schedule->GetSize() == 1 ? schedule->GetInstalment(0) : nullptr;
}

// Notes the instalment when it looks like one that RecalculatePaymentSchedule made: alone, due on
// the document date and equal to the payable amount. With 122.00 payable, a single instalment of
// 122.00 on that date qualifies; one of 61.00 does not, and the schedule then counts as the user's
// own.
void DSaleDoc::RememberDerivedSchedule() {
    m_DerivedInstalment.reset();
    const TSaleDocPymtSched* instalment = SoleInstalment();
    const TSaleDocSummary* summary = GetSummary();
    const TSaleDoc* header = GetHeader();
    if (!instalment || !summary || !header || instalment->DueDate != header->DocumentDate ||
        CentsOf(instalment->Amount) != CentsOf(summary->PayableAmount))
        return;
    // Date and amount are copied, since the record they come from can change before the save
    // compares them.
    m_DerivedInstalment = std::make_pair(instalment->DueDate, double(instalment->Amount));
}

// Compares with the instalment as loaded, not with today's totals. If added lines raise the
// payable amount from 100 to 120, the instalment still reads 100 and the save may rebuild it; if
// the user typed 50 instead, the answer is false and the 50 stays.
bool DSaleDoc::KeepsDerivedSchedule() const {
    const TSaleDocPymtSched* instalment = SoleInstalment();
    return m_DerivedInstalment && instalment && instalment->DueDate == m_DerivedInstalment->first &&
           CentsOf(instalment->Amount) == CentsOf(m_DerivedInstalment->second);
}

// Points the branch lookup at the document's customer or supplier. It has to be called again
// whenever that code may have changed, or branches of the earlier one would be found.
void DSaleDoc::FollowCustSupp() {
    if (const TSaleDoc* header = GetHeader(); header && m_pHKLBranches)
        m_pHKLBranches->SetCustSupp(header->CustSuppType, header->CustSupp);
}

bool DSaleDoc::CheckShipToBranch() {
    const TSaleDoc* header = GetHeader();
    TSaleDocShipping* shipping = GetShipping();
    // A document without a branch passes: the branch is optional.
    if (!header || !shipping || shipping->Branch.IsEmpty() || !m_pHKLBranches) return true;
    // Code may have set the customer without going through DoCustomerChanged, so the lookup is
    // pointed at the current one again.
    FollowCustSupp();
    if (m_pHKLBranches->FindRecord(&shipping->Branch) == TableReader::FOUND) return true;
    Message("The ship-to branch \"" + shipping->Branch.GetString() + "\" is no branch of " +
                header->CustSupp.GetString(),
            CDiagnostic::TYPE_ERROR);
    return false;
}

bool DSaleDoc::OnBeforeOkTransaction() {
    return CheckShipToBranch();
}

bool DSaleDoc::OnOkTransaction() {
    // After every before-save step, which may have added or changed lines; unless the caller
    // keeps the totals as they stand.
    if (GetExecuteTotal() != 0) CalculateTotalAmount();
    // After the totals, from which the instalment takes its amount. An empty schedule is filled,
    // one still as derived is renewed, and one the user typed is left alone.
    if (DBTSaleDocPymtSched* schedule = GetPymtSchedDBT();
        schedule && (schedule->GetSize() == 0 || KeepsDerivedSchedule()))
        RecalculatePaymentSchedule();
    if (DBTSaleDocCrossReferences* references = GetCrossReferencesDBT()) references->Rebuild();
    // The steps run left to right and the first that fails stops the save, so the later ones and
    // the fulfilment below are not reached.
    if (!CollectedDocuments(*this).Collect() || !NameFollowedLines() || !KeepFollowedLines())
        return false;
    FulfilledOrders(*this).Fulfil();
    // A document without lines is still saved; this is a warning and can be turned off through
    // m_nWarnWithoutLines.
    if (const DBTSaleDocDetail* lines = GetLinesDBT();
        m_nWarnWithoutLines != 0 && lines && lines->GetSize() == 0)
        GetMessages()->Add("Il documento non ha righe.", CMessages::MSG_WARNING);
    TSaleDoc* header = GetHeader();
    if (!header) return true;
    WarnOfGoodsNotPosted(*header);
    // OnAfterStoreData reads this flag to decide on posting, so it must be set before the header
    // is written.
    if (m_bIssuing) header->Issued = true;
    return true;
}

// A document that moves goods posts them only through its inventory reason: one saved without
// a reason keeps its goods lines and posts nothing, which the user is told, with the field to
// type.
void DSaleDoc::WarnOfGoodsNotPosted(const TSaleDoc& header) {
    const DWORD type = GetDocTypeFromParam().GetValue();
    if (type != enums::SaleDocDeliveryNote && type != enums::SaleDocAccompanyingInvoice &&
        type != enums::SaleDocReceipt && type != enums::SaleDocReturnFromCustomer)
        return;
    // Either of the two reasons is enough to silence the warning.
    if (!header.InventoryReason.IsEmpty() || !header.ReturnInventoryReason.IsEmpty()) return;
    const DBTSaleDocDetail* lines = GetLinesDBT();
    if (!lines) return;
    for (int i = 0; i < lines->GetSize(); ++i) {
        const auto* line = dynamic_cast<const TSaleDocDetail*>(lines->GetRow(i));
        if (!line || line->Item.IsEmpty() || line->LineType != DataEnum(enums::SaleLineGoods))
            continue;
        GetMessages()->Add(
            "Il documento non ha causale di magazzino: le merci non sono "
            "movimentate. Indicare la causale (ERP_SaleDoc_InventoryReason).",
            CMessages::MSG_WARNING);
        // One goods line is enough: the warning speaks of the whole document and would otherwise
        // repeat for each line.
        return;
    }
}

// The order lines its lines deliver and the lines of other sales documents they were loaded
// from, each by the identity its document keeps for it.
bool DSaleDoc::NameFollowedLines() {
    // The ties hold references to the line's own fields, so the naming can fill them in place. The
    // links to order lines are named first; if that fails, those to sales documents are not tried
    // and the save stops.
    DBTSaleDocDetail* lines = GetLinesDBT();
    return FollowedLines::NameLinesOf<TSaleDocDetail>(
               *this, SaleOrderLinesFollowed(), lines,
               [](TSaleDocDetail& line) {
                   return std::tie(line.SaleOrdId, line.SaleOrdLine, line.SaleOrdSubId);
               }) &&
           FollowedLines::NameLinesOf<TSaleDocDetail>(
               *this, SaleDocLinesFollowed(), lines, [](TSaleDocDetail& line) {
                   return std::tie(line.ReferenceDocId, line.ReferenceLine, line.ReferenceSubId);
               });
}

// A line that a stored document carries (an invoice loaded from this note) neither goes nor
// takes another item: the other document would carry goods this one no longer gives.
bool DSaleDoc::KeepFollowedLines() {
    const DBTSaleDocDetail* lines = GetLinesDBT();
    SqlConnection* connection = GetTBContext()->GetConnection();
    const TSaleDoc* header = GetHeader();
    // Other documents can have loaded lines only from one already stored, so a new document has
    // nothing to protect.
    if (!lines || !connection || !header || GetFormMode() != EDIT) return true;
    const FollowedLines followed(SaleDocLinesFollowed(), *connection);
    // An empty text means no objection. Removed lines are asked about first, and changed items
    // just when no removal was refused, so the user sees one message at a time.
    std::string refused =
        followed.Removed(header->SaleDocId, FollowedLines::Removed<TSaleDocDetail>(*lines));
    if (refused.empty())
        refused = followed.Reitemised(header->SaleDocId,
                                      FollowedLines::Reitemised<TSaleDocDetail>(*lines));
    if (refused.empty()) return true;
    Message(refused, CDiagnostic::TYPE_ERROR);
    return false;
}

bool DSaleDoc::OnAfterStoreData() {
    TSaleDoc* header = GetHeader();
    // The documents loaded from its lines show the numbers the save gave them.
    SqlConnection* connection = GetTBContext()->GetConnection();
    // Runs for each stored document with lines, issued or not, because its lines may have moved in
    // either case.
    if (const DBTSaleDocDetail* lines = GetLinesDBT(); header && lines && connection)
        FollowedLines(SaleDocLinesFollowed(), *connection)
            .Renumber(header->SaleDocId, FollowedLines::Moved<TSaleDocDetail>(*lines));
    // Goods are posted just for an issued document whose posting choice is checked; otherwise the
    // save is complete here.
    if (!header || !header->Issued || !GetUpdateManager()->IsChecked(kSaleDocGoodsPostingTag))
        return true;
    // The result is held back until the header is stored again, so the ids of entries that were
    // made are kept even when posting reports failure. Either entry id is enough to mark the
    // document as posted.
    const bool posted = SaleDocGoodsPosting(this).Post();
    header->PostedToInventory =
        !header->InvEntryId.IsEmpty() || !header->ReturnInvEntryId.IsEmpty();
    // The header was written before its entries were: it learns their ids now.
    if (auto* master = dynamic_cast<DBTSaleDoc*>(GetMaster())) master->StoreHeaderAgain();
    return posted;
}

// Nothing is released unless the base agrees to the deletion. The collected documents and the
// orders are let go before the goods posting is removed, and that last step decides the result.
bool DSaleDoc::OnOkDelete() {
    if (!CInvoiceDoc::OnOkDelete()) return false;
    CollectedDocuments(*this).Release();
    FulfilledOrders(*this).Release();
    return SaleDocGoodsPosting(this).Remove();
}

std::string DSaleDoc::ComposeMessageError(const std::string& message) const {
    const TSaleDoc* header = GetHeader();
    if (!header) return message;
    // Gives, for instance, "Delivery note 12", the date and ": " before the message, so that a
    // message names its document when several are handled together.
    return GetIDSDocumentName() + " " + header->DocNo.GetString() + " " +
           header->DocumentDate.FormatData() + ": " + message;
}

void DSaleDoc::RecalculateDocument() {
    // Line values come first because the totals are added up from them.
    if (DBTSaleDocDetail* lines = GetLinesDBT())
        for (int i = 0; i < lines->GetSize(); ++i) CalculateValues(lines->GetRow(i));
    InvalidateCalculations(0);
    UpdateCalculations(0);
}

// Reactions to a changed customer, item, quantity.

bool DSaleDoc::DoCustomerChanged(HotKeyLink* customerLookup) {
    TSaleDoc* header = GetHeader();
    if (!header) return false;
    // Another customer has other branches: the one typed goes, and whoever follows it hears so.
    TSaleDocShipping* shipping = GetShipping();
    if (shipping && !shipping->Branch.IsEmpty()) {
        shipping->Branch.Clear();
        AfxSendCommand(this, ids::SaleDocBranchChanged);
    }
    bool found = false;
    // A lookup from the caller spares a second read, but counts just when it stands on the
    // header's own code: one standing on C1 while the header says C2 means not found.
    if (customerLookup) {
        const DataObj* code = customerLookup->GetDataObj();
        found = code && !header->CustSupp.IsEmpty() && code->IsEqual(header->CustSupp);
    } else if (m_pHKLCustSupp) {
        // The type must be set before the search, as the lookup serves customers and suppliers
        // alike.
        m_pHKLCustSupp->SetSelCustSupp(header->CustSuppType);
        found = m_pHKLCustSupp->FindRecord(&header->CustSupp) == TableReader::FOUND;
    }
    FollowCustSupp();
    // Cleared before the test below, so that an unknown code does not keep the salesperson and
    // price list of the customer before it.
    header->Salesperson.Clear();
    header->PriceList.Clear();
    if (!found) return false;
    // A customer without stored options is still a found one: the two fields stay empty and the
    // result is true.
    TRCustSuppCustomerOptions options(this);
    if (options.FindRecord(header->CustSuppType, header->CustSupp) == TableReader::FOUND) {
        header->Salesperson = options.GetRecord()->Salesperson;
        header->PriceList = options.GetRecord()->PriceList;
    }
    return true;
}

TSaleDocDetail* DSaleDoc::AddaLine() {
    DBTSaleDocDetail* lines = GetLinesDBT();
    // Null when there are no lines to add to or the new row is of another class.
    return lines ? dynamic_cast<TSaleDocDetail*>(lines->AddRecord()) : nullptr;
}

bool DSaleDoc::DoItemChanged(TSaleDocDetail* line, HotKeyLink* itemLookup, DataObj*, bool) {
    TSaleDoc* header = GetHeader();
    if (!line || !header) return false;
    // The price depends on the header's customer, price list and date, so these must be set before
    // the item. Code that fills a document calls DoCustomerChanged first, which brings the price
    // list.
    const bool found =
        PriceItem(line, header->CustSupp, header->PriceList, header->DocumentDate, itemLookup);
    // The line is sold as its item is (a gift item is a gift), until the user types another.
    if (found) TakeSaleTypeOfItem(*line, itemLookup);
    // Done for an unknown item too, so that the line's values and the total match what the line
    // now holds.
    CalculateValues(line);
    CalculateTotalAmount();
    return found;
}

void DSaleDoc::TakeSaleTypeOfItem(TSaleDocDetail& line, HotKeyLink* itemLookup) {
    const auto* looked =
        itemLookup ? dynamic_cast<TItem*>(itemLookup->GetAttachedRecord()) : nullptr;
    // The record the lookup holds is used when it is this line's item, which saves a read. A
    // lookup standing on another item is ignored and the item is read below; if it is not found,
    // the line keeps its sale type.
    if (looked && !looked->Item.IsEmpty() && looked->Item == line.Item) {
        line.SaleType = looked->SaleType;
        return;
    }
    TRItems items(this);
    if (items.FindRecord(line.Item) == TableReader::FOUND)
        line.SaleType = items.GetRecord()->SaleType;
}

void DSaleDoc::OnItemChanged() {
    DBTSaleDocDetail* lines = GetLinesDBT();
    // The field belongs to the current row; without one there is nothing to price. The item lookup
    // goes along so that its record can be reused.
    if (lines && lines->GetCurrentDetail()) DoItemChanged(lines->GetCurrentDetail(), m_pHKLItems);
}

// The three numbers are ignored; the line is recalculated from its own fields.
bool DSaleDoc::DoQuantityChanged(TSaleDocDetail* line, int, int, int) {
    return CalculateLine(line);
}

bool DSaleDoc::CalculateLine(TSaleDocDetail* line, int, int) {
    if (!line) return false;
    const bool valid = CalculateValues(line);
    // The total is renewed even when the line's values are not valid, so it follows the line as it
    // stands; the result tells the caller of the failure.
    CalculateTotalAmount();
    return valid;
}

}  // namespace erp
