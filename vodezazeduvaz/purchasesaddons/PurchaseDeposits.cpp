/*
 * Keeps a purchase document's deposit lines and deposit stamp charge in agreement with the total
 * in the empties grid's header. AggiungiCauzioni is the main path: it removes the lines when no
 * deposit applies, otherwise rewrites those present or appends a print line and a deposit line.
 * Lines are recognised in two ways, by the parameters' deposit item and by the SaveAdded mark an
 * earlier save left, and the removal methods differ in which they use. AggiungiBolloCauzioni
 * handles the stamp by taking back the former charge before adding a new one.
 */
#include "vodezazeduvaz/purchasesaddons/PurchaseDeposits.h"

#include <cmath>

#include "erp/core/HostEnums.h"
#include "erp/items/TItem.h"
#include "erp/items/TRItems.h"
#include "erp/purchases/CDPurchaseDocPymtSched.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DBillOfLading.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseDocSummary.h"
#include "qvserver/components/DepositLines.h"
#include "qvserver/components/DepositStampCharge.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/WinDefs.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"
#include "vodezazeduvaz/dbl/TRSupplierInformation.h"
#include "vodezazeduvaz/dbl/TSupplierInformation.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseDoc.h"
#include "vodezazeduvaz/purchasesaddons/CDScadenzeRateAcquisti.h"

namespace cratespurchaseshooks {

// True only for an invoice or credit note being entered or edited, with automatic deposits on and
// deposits not disabled. A missing header, parameters or document answers false.
bool PurchaseDeposits::IsDepositSave() const {
    const erp::TPurchaseDoc* header = m_Grid.GetHeader();
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    CAbstractFormDoc* document = m_Grid.GetServerDocument();
    if (!header || !params || !document) return false;
    const DWORD type = header->DocumentType;
    const bool depositType =
        type == erp::enums::PurchaseDocInvoice || type == erp::enums::PurchaseDocCreditNote;
    const int mode = document->GetFormMode();
    return depositType && (mode == CAbstractFormDoc::NEW || mode == CAbstractFormDoc::EDIT) &&
           params->AutomaticDeposit && !params->DisableDeposit;
}

// Reads the supplier's record at each call. A supplier without a record is not exempt.
bool PurchaseDeposits::IsDepositExempt() const {
    cratestables::TRSupplierInformation reader(m_Grid.GetServerDocument());
    return reader.FindRecord(m_Grid.RitornaSupplier()) == TableReader::FOUND &&
           reader.GetRecord()->DisableDeposit;
}

// Recognises a line by its item, so one typed by hand counts too. The test for an empty deposit
// item matters: without it, lines that have no item would match.
bool PurchaseDeposits::IsDepositLine(const erp::TPurchaseDocDetail& line) const {
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    return params && !params->DepositItem.IsEmpty() && line.Item == params->DepositItem;
}

// Kind 0 stands for a line no save added. A line without the add-on fields matches no kind, not
// even 0.
bool PurchaseDeposits::IsAddedLineOf(const erp::TPurchaseDocDetail& line, int kind) {
    const auto* values = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(&line);
    return values && static_cast<int>(values->SaveAdded) == kind;
}

bool PurchaseDeposits::IsAddedDepositLine(const erp::TPurchaseDocDetail& line) {
    using Added = cratestables::TPurchaseDocDetailAddOn;
    return IsAddedLineOf(line, Added::kDepositLine) ||
           IsAddedLineOf(line, Added::kDepositPrintLine);
}

void PurchaseDeposits::MarkAdded(erp::TPurchaseDocDetail& line, int kind) {
    if (auto* values = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(&line))
        values->SaveAdded = kind;
}

// The deposit lines of an item no longer the parameters' deposit item go; when none of the
// deposit lines the last save added stays, its print line goes too, as the fresh line brings
// its own.
void PurchaseDeposits::TakeBackOtherItemsLines() {
    erp::DPurchaseDoc* document = m_Grid.GetPurchaseDoc();
    erp::DBTPurchaseDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!lines) return;
    using Added = cratestables::TPurchaseDocDetailAddOn;
    bool kept = false;
    // Goes from last to first, so a deletion does not shift the lines still to be visited.
    for (int i = lines->GetSize() - 1; i >= 0; --i) {
        const erp::TPurchaseDocDetail* line = lines->GetLine(i);
        if (!line || !IsAddedLineOf(*line, Added::kDepositLine)) continue;
        if (IsDepositLine(*line))
            kept = true;
        else
            lines->DeleteRecord(i);
    }
    // The marked deposit lines are gone by now, so this call finds just the marked print lines,
    // and recalculates if it deletes one.
    if (!kept) TakeBackDepositLines();
}

// A line no save added, of another item, that follows the deposit lines the last save added
// (one added on an edit) sends them back: the save appends them afresh after the document's own
// lines, where entering the document writes them.
void PurchaseDeposits::TakeBackMisplacedLines() {
    erp::DPurchaseDoc* document = m_Grid.GetPurchaseDoc();
    erp::DBTPurchaseDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!lines) return;
    // Set once the first added line is met, so only later lines can trigger the removal. With own
    // line A, print line, deposit line and then a newly typed B, B sends the added pair back; A
    // alone would not.
    bool added = false;
    for (int i = 0; i < lines->GetSize(); ++i) {
        const erp::TPurchaseDocDetail* line = lines->GetLine(i);
        if (!line) continue;
        if (IsAddedDepositLine(*line)) {
            added = true;
        } else if (added && IsAddedLineOf(*line, 0) && !IsDepositLine(*line)) {
            TakeBackDepositLines();
            return;
        }
    }
}

// Deletes by mark only, so a deposit item line typed by hand and never rewritten stays. Returns
// true only when a line went; bills of lading and documents not being entered or edited are left
// alone.
bool PurchaseDeposits::TakeBackDepositLines() {
    erp::DPurchaseDoc* document = m_Grid.GetPurchaseDoc();
    if (!document || document->IsKindOf(RUNTIME_CLASS(erp::DBillOfLading))) return false;
    const int mode = document->GetFormMode();
    if (mode != CAbstractFormDoc::NEW && mode != CAbstractFormDoc::EDIT) return false;
    erp::DBTPurchaseDocDetail* lines = document->GetLinesDBT();
    if (!lines) return false;
    bool deleted = false;
    for (int i = lines->GetSize() - 1; i >= 0; --i) {
        const erp::TPurchaseDocDetail* line = lines->GetLine(i);
        if (!line || !IsAddedDepositLine(*line)) continue;
        lines->DeleteRecord(i);
        deleted = true;
    }
    if (!deleted) return false;
    // The totals are recalculated once, after the last deletion, and not at all when nothing was
    // deleted.
    document->InvalidateCalculations(0);
    document->UpdateCalculations(0);
    document->UpdateDataView();
    return true;
}

void PurchaseDeposits::DeleteDepositLines() {
    erp::DPurchaseDoc* document = m_Grid.GetPurchaseDoc();
    erp::DBTPurchaseDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!lines) return;
    lines->Reload(false);
    // The marked lines go first; the loop below then finds what is left by item, such as a deposit
    // line typed by hand.
    bool deleted = TakeBackDepositLines();
    for (int i = lines->GetSize() - 1; i >= 0; --i) {
        const erp::TPurchaseDocDetail* line = lines->GetLine(i);
        if (!line || !IsDepositLine(*line)) continue;
        lines->DeleteRecord(i);
        // The print line added with the deposit line goes with it: empty lines never pile up.
        const erp::TPurchaseDocDetail* before = i > 0 ? lines->GetLine(i - 1) : nullptr;
        // The companion carries no usable mark at this point, so it is known by its form: a
        // descriptive line just before, with neither item nor description.
        if (before && static_cast<DWORD>(before->LineType) == erp::enums::SaleLineDescriptive &&
            before->Item.IsEmpty() && before->Description.IsEmpty()) {
            lines->DeleteRecord(i - 1);
            // Skips the index of the companion just removed. With the deposit line at 5 and its
            // print line at 4, i becomes 4 here and the loop goes on at 3.
            --i;
        }
        deleted = true;
        document->UpdateDataView();
    }
    if (!deleted) return;
    document->InvalidateCalculations(0);
    document->UpdateCalculations(0);
}

// Gives a line the amount and settings of the current save. The parameters are used without a
// test, so callers must have checked them, as AggiungiCauzioni does.
void PurchaseDeposits::RewriteDepositLine(erp::TPurchaseDocDetail& line, double amount) {
    erp::DPurchaseDoc* document = m_Grid.GetPurchaseDoc();
    const cratestables::TVodezAzeduvazDefault& params = *m_Grid.GetParameters();
    line.OffsetAccount = RecuperaOffSetCauzioni();
    // The account follows the offset of today: the line is the save's own, whatever an
    // earlier save gave it. The document fills it from the offset when it posts to the
    // accounts, and leaves it empty when it does not.
    line.Account.Clear();
    // From here on a line typed by hand counts as added by the save, so TakeBackDepositLines will
    // remove it as well.
    MarkAdded(line, cratestables::TPurchaseDocDetailAddOn::kDepositLine);
    line.UnitValue = amount;
    line.LineAmount = amount;
    line.DiscountFormula.Clear();
    line.NoPrint = params.PrintDepositLine;
    line.InStatistics = params.DepositStatistics;
    // The net and the price a line typed by hand got from its former value would give the
    // save its former amount back.
    if (auto* values = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(&line)) {
        values->NetGoods = amount;
        values->PurchasePrice = amount;
    }
    // The line's own values come first, since the document total is calculated from the lines.
    document->CalculateValues(&line);
    document->CalculateTotalAmount();
    document->InvalidateCalculations(0);
    document->UpdateCalculations(0);
    line.SetStorable(true);
}

// The document's own lines: they come from no loaded document, whatever the new row held.
void PurchaseDeposits::ClearSource(erp::TPurchaseDocDetail& line) {
    line.SourceDocId.Clear();
    line.SourceLine.Clear();
}

// Adds the print line before the deposit line, the order DeleteDepositLines relies on when it
// looks one line back. False means the document gave no new line.
bool PurchaseDeposits::AppendDepositLines(double amount) {
    erp::DPurchaseDoc* document = m_Grid.GetPurchaseDoc();
    const cratestables::TVodezAzeduvazDefault& params = *m_Grid.GetParameters();
    erp::TPurchaseDocDetail* companion = document->AddaLine();
    if (!companion) return false;
    hubparts::MakeDepositPrintLine(*companion, params.PrintDepositLine);
    ClearSource(*companion);
    MarkAdded(*companion, cratestables::TPurchaseDocDetailAddOn::kDepositPrintLine);
    erp::TPurchaseDocDetail* line = document->AddaLine();
    if (!line) return false;
    hubparts::MakeDepositLine(*line, params.DepositItem, document);
    // Completing the line comes before the source is cleared and the amount written, so whatever
    // it fills in cannot override them.
    document->CompleteLine(*line);
    ClearSource(*line);
    RewriteDepositLine(*line, amount);
    MessaggioCauzioni();
    return true;
}

// Returns true when the lines agree with the grid, which includes having removed them, and false
// when the document cannot take deposits, a setting prevents it or a line could not be added. The
// order of the checks decides the outcome: an exempt supplier has its lines removed even if no
// deposit item is set.
bool PurchaseDeposits::AggiungiCauzioni() {
    erp::DPurchaseDoc* document = m_Grid.GetPurchaseDoc();
    if (!document || document->IsKindOf(RUNTIME_CLASS(erp::DBillOfLading))) return false;
    const cratestables::TGrigliaVuotiAcq* testa = m_Grid.GetGrigliaVuotiAcq();
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    if (!m_Grid.GetHeader() || !testa || !params) return false;
    // A supplier exempted since the last save: the deposit lines that save wrote go.
    if (IsDepositExempt()) {
        DeleteDepositLines();
        return true;
    }
    // Tested before the row count, so even an empty grid gets the message and false while the item
    // is missing.
    if (params->DepositItem.IsEmpty()) {
        AfxTBMessageBox(kNoDepositItem, 0);
        return false;
    }
    if (m_Grid.GetRowCount() == 0) {
        DeleteDepositLines();
        return true;
    }
    if (params->DisableDeposit) {
        AfxTBMessageBox(kDepositsDisabled, 0);
        return false;
    }
    const double amount = testa->BeDepositTotAmount;
    // A total that differs from zero by less than DataMon::Epsilon counts as no deposit, so a grid
    // whose deliveries and returns cancel out leaves no line.
    if (std::fabs(amount) < DataMon::Epsilon) {
        DeleteDepositLines();
        return true;
    }
    erp::DBTPurchaseDocDetail* lines = document->GetLinesDBT();
    lines->Reload(false);
    // Both clean-ups come before the search for lines to rewrite: if they remove the last deposit
    // line, the search finds none and a new pair is appended at the end.
    TakeBackOtherItemsLines();
    TakeBackMisplacedLines();
    bool rewritten = false;
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TPurchaseDocDetail* line = lines->GetLine(i);
        if (!line || !IsDepositLine(*line)) continue;
        RewriteDepositLine(*line, amount);
        rewritten = true;
    }
    // AppendDepositLines shows the message itself, so it is shown here only after a rewrite.
    if (rewritten)
        MessaggioCauzioni();
    else if (!AppendDepositLines(amount))
        return false;
    if (document->GetFormMode() == CAbstractFormDoc::EDIT) FollowOldDepositLines(amount);
    document->UpdateDataView();
    return true;
}

// Compares each deposit line as it was before the edit with the new amount. From 50 to 60 the
// manual instalment flag is cleared, which lets RicalcolaScadenze recalculate later; at 50 and 50
// the payment schedule is updated instead. Old lines are found by item or by mark, so a line of a
// former deposit item still counts.
void PurchaseDeposits::FollowOldDepositLines(double amount) {
    erp::DPurchaseDoc* document = m_Grid.GetPurchaseDoc();
    erp::DBTPurchaseDocDetail* lines = document->GetLinesDBT();
    auto* manual = dynamic_cast<CDScadenzeRateAcquisti*>(
        document->GetClientDoc(RUNTIME_CLASS(CDScadenzeRateAcquisti)));
    auto* schedule = dynamic_cast<erp::CDPurchaseDocPymtSched*>(
        document->GetClientDoc(RUNTIME_CLASS(erp::CDPurchaseDocPymtSched)));
    for (int i = 0; i < lines->GetOldSize(); ++i) {
        const auto* old = dynamic_cast<const erp::TPurchaseDocDetail*>(lines->GetOldRow(i));
        if (!old || !(IsDepositLine(*old) ||
                      IsAddedLineOf(*old, cratestables::TPurchaseDocDetailAddOn::kDepositLine)))
            continue;
        if (std::fabs(old->LineAmount - amount) >= DataMon::Epsilon) {
            if (manual) manual->SetRateManuali(false);
        } else if (schedule) {
            schedule->UpdatePaymentSchedule();
        }
    }
}

// Recalculates only while the instalments are not manual, so dates and amounts set by hand are
// kept unless FollowOldDepositLines has cleared the flag.
void PurchaseDeposits::RicalcolaScadenze() {
    erp::DPurchaseDoc* document = m_Grid.GetPurchaseDoc();
    if (!document) return;
    auto* manual = dynamic_cast<CDScadenzeRateAcquisti*>(
        document->GetClientDoc(RUNTIME_CLASS(CDScadenzeRateAcquisti)));
    if (manual && !manual->RateManuali()) manual->RicalcolaScadenze(true);
}

// An empty result means that neither the supplier nor the deposit item gave an offset; the caller
// writes it to the line as it is.
DataStr PurchaseDeposits::RecuperaOffSetCauzioni() {
    TB_ASSERT(m_Grid.GetHeader(), "pTestaDoc");
    // The supplier's deposit offset first, else the deposit item's own purchase offset.
    cratestables::TRSupplierInformation reader(m_Grid.GetServerDocument());
    if (reader.FindRecord(m_Grid.RitornaSupplier()) == TableReader::FOUND &&
        !reader.GetRecord()->DepositOffset.IsEmpty())
        return reader.GetRecord()->DepositOffset;
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    if (!params || params->DepositItem.IsEmpty()) return {};
    erp::TRItems item(m_Grid.GetServerDocument());
    if (item.FindRecord(params->DepositItem) != TableReader::FOUND) return {};
    return item.GetRecord()->PurchaseOffset;
}

// Returns whether the message was shown. In unattended mode it is skipped, as nobody is there to
// close the box.
bool PurchaseDeposits::MessaggioCauzioni() {
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    CAbstractFormDoc* document = m_Grid.GetServerDocument();
    if (!params || params->DisableMsgDeposit || !document || document->IsInUnattendedMode())
        return false;
    AfxTBMessageBox(kDepositIncluded, MB_ICONINFORMATION);
    return true;
}

// Applies the print and statistics settings to lines already in the document without touching
// their amounts. Statistics are set on deposit item lines only, not on the print line.
void PurchaseDeposits::DepositInTurnover() {
    erp::DPurchaseDoc* document = m_Grid.GetPurchaseDoc();
    erp::DBTPurchaseDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    if (!lines || !params) return;
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TPurchaseDocDetail* line = lines->GetLine(i);
        if (!line) continue;
        // The print line the deposit line came with prints as it does.
        if (IsAddedLineOf(*line, cratestables::TPurchaseDocDetailAddOn::kDepositPrintLine))
            line->NoPrint = params->PrintDepositLine;
        if (!IsDepositLine(*line)) continue;
        line->NoPrint = params->PrintDepositLine;
        line->InStatistics = params->DepositStatistics;
    }
}

// Signed limits: a credit beyond CreditAmount, a debit beyond DebitAmount (typed negative).
bool PurchaseDeposits::IsBolloDovuto(double deposits) const {
    const cratestables::TVodezAzeduvazDefault& params = *m_Grid.GetParameters();
    if (IsDepositExempt()) return false;
    // With CreditAmount 50, deposits of 60 leave 10 and the stamp is due; exactly 50 leaves 0 and
    // it is not.
    if (deposits > DataMon::Epsilon) return deposits - params.CreditAmount >= DataMon::Epsilon;
    // With DebitAmount -50, deposits of -60 give -50 + 60 = 10 and the stamp is due; -40 gives -10
    // and it is not.
    if (deposits < -DataMon::Epsilon) return params.DebitAmount - deposits >= DataMon::Epsilon;
    return false;
}

// Shared by the taking back and the adding of the stamp, after StampsCharges has changed. The
// automatic flag goes off before the calculations run.
void PurchaseDeposits::RecalculateStamps(erp::TPurchaseDocSummary& summary) {
    erp::DPurchaseDoc* document = m_Grid.GetPurchaseDoc();
    summary.StampsChargesIsAuto = false;
    document->InvalidateCalculations(3);
    document->UpdateCalculations(1);
    document->UpdateDataView();
}

// DepositStampsAdded in the grid's header accompanies the document's charge, so a later save can
// tell the deposit's part. Nothing is recalculated when there was nothing to take back.
bool PurchaseDeposits::TakeBackStamp() {
    erp::DPurchaseDoc* document = m_Grid.GetPurchaseDoc();
    erp::TPurchaseDocSummary* summary = document ? document->GetSummary() : nullptr;
    cratestables::TGrigliaVuotiAcq* testa = m_Grid.GetGrigliaVuotiAcq();
    if (!summary || !testa ||
        !hubparts::DepositStampCharge(summary->StampsCharges, testa->DepositStampsAdded).TakeBack())
        return false;
    RecalculateStamps(*summary);
    return true;
}

// Taking back first keeps repeated saves from piling up charges: with DepositStampsCharges at 2, a
// second save removes 2 and adds 2, rather than reaching 4. It also means that a stamp no longer
// due is gone when the method returns early.
void PurchaseDeposits::AggiungiBolloCauzioni() {
    TakeBackStamp();
    erp::DPurchaseDoc* document = m_Grid.GetPurchaseDoc();
    erp::TPurchaseDocSummary* summary = document ? document->GetSummary() : nullptr;
    cratestables::TGrigliaVuotiAcq* testa = m_Grid.GetGrigliaVuotiAcq();
    if (!summary || !testa || !m_Grid.GetParameters()) return;
    if (!IsBolloDovuto(testa->BeDepositTotAmount.GetValue())) return;
    hubparts::DepositStampCharge(summary->StampsCharges, testa->DepositStampsAdded)
        .Add(m_Grid.GetParameters()->DepositStampsCharges);
    RecalculateStamps(*summary);
}

}  // namespace cratespurchaseshooks
