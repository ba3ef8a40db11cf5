/*
 * Derives the deposit lines and the stamp duty of a sales document from the deposit total in the
 * empties header, in such a way that a repeated run replaces its earlier result instead of adding
 * to it. AggiungiCauzioni deletes the lines when nothing is due, rewrites those already there, or
 * appends a print line followed by a deposit line. Lines are recognised in two ways: by the
 * deposit item in the parameters, and by the SaveAdded mark, which still identifies a line after
 * the parameters change. The duty is taken back before it is added again, with DepositStampsAdded
 * as its record. All state lives in the document and the empties header reached through m_Grid.
 */
#include "qvserver/salesaddons/SalesDeposits.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "erp/core/HostEnums.h"
#include "erp/items/TItem.h"
#include "erp/items/TRItems.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DDN.h"
#include "erp/sales/DReturnsFromCustomer.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocSummary.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/components/DBTTestaVuoti.h"
#include "qvserver/components/DepositLines.h"
#include "qvserver/components/DepositStampCharge.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TCustomerInfo.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TRCustomerInfo.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"
#include "qvserver/salesaddons/CDScadenze.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDiagnostic.h"

namespace hubsaleshooks {

using hubtables::TCalicoreDefault;
using hubtables::TGrigliaVuoti;
using hubtables::TGrigliaVuotiDetail;
using hubtables::TSaleDocDetailAddOn;

namespace {
// Deposits are written on the invoice-like documents; stamp duty on the invoices proper.
constexpr std::initializer_list<DWORD> kDepositTypes{
    erp::enums::SaleDocInvoice, erp::enums::SaleDocAccompanyingInvoice,
    erp::enums::SaleDocCreditNote, erp::enums::SaleDocReceipt};
constexpr const char* kNoDepositItem =
    "Manca l'articolo legato alle cauzioni nei parametri... La riga cauzioni non verrà generata.";
constexpr const char* kDepositIncluded =
    "L'importo delle cauzioni è stato incluso nel corpo del documento!";
}  // namespace

bool SalesDeposits::IsDepositDocument() const {
    return m_Grid.IsDocType(kDepositTypes);
}

// A customer without an info record counts as not disabled, so deposits apply unless a record says
// otherwise.
bool SalesDeposits::IsDepositDisabledCustomer() {
    hubtables::TRCustomerInfo reader(m_Grid.m_pServerDocument);
    return reader.FindRecord(m_Grid.RitornaCustomer()) == TableReader::FOUND &&
           reader.GetRecord()->DisableDeposit;
}

// An empty deposit item matches nothing. Without that test, a line that has no item would equal an
// empty parameter and be treated as a deposit line.
bool SalesDeposits::IsDepositLine(const erp::TSaleDocDetail& line) const {
    const TCalicoreDefault* params = m_Grid.GetParameters();
    return params && !params->DepositItem.IsEmpty() && line.Item == params->DepositItem;
}

// Reads the mark that MarkAdded wrote. A line whose add-on fields are not available counts as not
// added, so it is left alone by the code that takes lines back.
bool SalesDeposits::IsAddedLineOf(const erp::TSaleDocDetail& line, int kind) {
    const auto* values = AddOnFieldsOf<TSaleDocDetailAddOn>(&line);
    return values && static_cast<int>(values->SaveAdded) == kind;
}

bool SalesDeposits::IsAddedDepositLine(const erp::TSaleDocDetail& line) {
    return IsAddedLineOf(line, TSaleDocDetailAddOn::kDepositLine) ||
           IsAddedLineOf(line, TSaleDocDetailAddOn::kDepositPrintLine);
}

void SalesDeposits::MarkAdded(erp::TSaleDocDetail& line, int kind) {
    if (auto* values = AddOnFieldsOf<TSaleDocDetailAddOn>(&line)) values->SaveAdded = kind;
}

// Finds the column by address: `typed` must be the very data object bound in the current line, not
// a copy of its value. Anything that is not a column of a marked line is accepted, and so is a
// value typed while there is no current line.
bool SalesDeposits::TakesTypedValue(const DataObj* typed) const {
    const erp::TSaleDocDetail* line = m_Grid.GetCurrentLine();
    if (!line || !typed || !IsAddedDepositLine(*line)) return true;
    const auto& columns = line->GetColumns();
    const auto column = std::find_if(columns.begin(), columns.end(),
                                     [typed](const auto& c) { return c.obj == typed; });
    if (column == columns.end()) return true;
    // The refusal does not depend on this message: without a server document the value is still
    // refused, only silently.
    if (m_Grid.m_pServerDocument)
        m_Grid.m_pServerDocument->GetMessages()->Add(
            column->name + ": " + kSaveAddedLineTyped +
                std::to_string(static_cast<int>(line->Line)) +
                (line->Item.IsEmpty() ? std::string() : " (" + line->Item.GetString() + ")"),
            CDiagnostic::TYPE_ERROR);
    return false;
}

void SalesDeposits::DeleteDepositLines() {
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!lines) return;
    // The marked lines go first, with the totals recalculated there. What the loop below still
    // finds by item carries no mark.
    TakeBackDepositLines();
    // While deposits are written every line of the deposit item is the deposit's: one a
    // document saved before the lines were marked still has the print line it came with.
    for (int i = lines->GetUpperBound(); i >= 0; --i) {
        const erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (!line || !IsDepositLine(*line)) continue;
        lines->DeleteRecord(i);
        if (const erp::TSaleDocDetail* before = i > 0 ? lines->GetDetail(i - 1) : nullptr;
            before && hubparts::IsDepositPrintLine(*before))
            lines->DeleteRecord(--i);
        document->UpdateDataView();
    }
}

void SalesDeposits::TakeBackOtherItemsLines() {
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!lines) return;
    bool kept = false;
    // Walks backwards because deleting a line shifts those after it; the indexes still to be
    // visited stay valid.
    for (int i = lines->GetUpperBound(); i >= 0; --i) {
        const erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (!line || !IsAddedLineOf(*line, TSaleDocDetailAddOn::kDepositLine)) continue;
        if (IsDepositLine(*line))
            kept = true;
        else
            lines->DeleteRecord(i);
    }
    // By now no marked deposit line is left, so this call removes only marked print lines. If the
    // deposit item changes from A to B, the line of A goes above, its print line goes here, and a
    // new pair for B can be appended. When a line was kept the call must be skipped, as it would
    // delete that line too.
    if (!kept) TakeBackDepositLines();
}

// Once a deposit line or marked print line has been seen, an ordinary line after it gives false.
// Goods, print line, deposit gives true; goods, print line, deposit, goods gives false. A document
// without deposit lines, or without lines, gives true.
bool SalesDeposits::AreDepositLinesLast() const {
    const erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    const erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    bool deposit = false;
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        const erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (!line) continue;
        if (IsDepositLine(*line) || IsAddedDepositLine(*line))
            deposit = true;
        else if (deposit)
            return false;
    }
    return true;
}

// Gives a new or an existing deposit line the same values, so both paths of AggiungiCauzioni end
// alike. The document and the parameters must exist: neither is checked here.
void SalesDeposits::RewriteDepositLine(erp::TSaleDocDetail& line, double amount) {
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    const TCalicoreDefault& params = *m_Grid.GetParameters();
    line.OffsetAccount = RecuperaOffSetCauzioni();
    line.NoPrint = params.PrintDepositLine;
    line.InStatistics = params.DepositStatistics;
    line.UnitValue = amount;
    line.TaxableAmount = amount;
    line.TotalAmount = amount;
    // A discount left on the line would make the calculation below disagree with the amount just
    // set.
    line.DiscountFormula.Clear();
    // The mark is set on rewritten lines too, so an unmarked line of the deposit item becomes one
    // that TakeBackDepositLines can find later.
    MarkAdded(line, TSaleDocDetailAddOn::kDepositLine);
    document->CalculateValues(&line);
    document->CalculateTotalAmount();
    document->UpdateLineCalculations(&line);
    line.SetStorable(true);
}

bool SalesDeposits::AppendDepositLines(double amount) {
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    const TCalicoreDefault& params = *m_Grid.GetParameters();
    // The print line is added before the deposit line so that it ends up directly above it;
    // DeleteDepositLines looks for it at that place.
    erp::TSaleDocDetail* companion = document->AddaLine();
    if (!companion) return false;
    hubparts::MakeDepositPrintLine(*companion, params.PrintDepositLine);
    MarkAdded(*companion, TSaleDocDetailAddOn::kDepositPrintLine);
    erp::TSaleDocDetail* line = document->AddaLine();
    if (!line) return false;
    hubparts::MakeDepositLine(*line, params.DepositItem, m_Grid.m_pServerDocument);
    RewriteDepositLine(*line, amount);
    MessaggioCauzioni();
    return true;
}

bool SalesDeposits::AggiungiCauzioni() {
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    // Delivery notes and customer returns never receive deposit lines, and false tells the caller
    // that nothing was brought up to date.
    if (!document || document->IsKindOf(RUNTIME_CLASS(erp::DDN)) ||
        document->IsKindOf(RUNTIME_CLASS(erp::DReturnsFromCustomer)))
        return false;
    const TGrigliaVuoti* pTestaVuoti = m_Grid.GetTestaVuoti();
    if (!TB_ASSERT(m_Grid.GetHeader(), "pTesta") || !TB_ASSERT(pTestaVuoti, "pTestaVuoti"))
        return false;
    const TCalicoreDefault& params = *m_Grid.GetParameters();
    if (params.DepositItem.IsEmpty()) {
        AfxTBMessageBox(kNoDepositItem, MB_ICONSTOP);
        return false;
    }
    // A total smaller than Epsilon in either direction counts as zero. A negative total is a real
    // deposit and is written with its sign.
    const double amount = pTestaVuoti->BeDepositTotAmount;
    if (m_Grid.GetDBTRigheVuoti()->GetSize() == 0 || IsDepositDisabledCustomer() ||
        std::fabs(amount) < DataMon::Epsilon) {
        // Removing the lines also counts as bringing them up to date, hence true.
        DeleteDepositLines();
        return true;
    }
    erp::DBTSaleDocDetail* lines = document->GetLinesDBT();
    lines->Reload(false);
    TakeBackOtherItemsLines();
    // The comparison needs the old UnitValue, so it must run before the lines are deleted or
    // rewritten below. With 24.00 on the line and 30.00 due, `changed` becomes true; with 24.00
    // due it stays false and instalments set by hand are kept.
    bool changed = false;
    for (int i = 0; i < lines->GetSize(); ++i)
        if (const erp::TSaleDocDetail* line = lines->GetDetail(i); line && IsDepositLine(*line))
            changed = changed || std::fabs(line->UnitValue - amount) >= DataMon::Epsilon;
    // Instalments set by hand for the old deposit no longer add up: the schedule is computed
    // again.
    if (changed && m_Grid.IsEditMode())
        if (CDScadenze* scadenze = GetScadenze()) scadenze->SetRateManuali(false);
    // A line that follows the deposit line (one added on an edit) sends it back: it is
    // appended afresh at the end, where entering the document writes it.
    if (!AreDepositLinesLast()) DeleteDepositLines();
    // Existing lines are rewritten where they stand, so saving twice does not produce a second
    // pair. After a deletion above the loop finds no deposit line, `rewritten` stays false and a
    // fresh pair is appended.
    bool rewritten = false;
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (line && IsAddedLineOf(*line, TSaleDocDetailAddOn::kDepositPrintLine)) {
            // The print line the deposit line came with prints as it does.
            line->NoPrint = params.PrintDepositLine;
            line->SetStorable(true);
        }
        if (!line || !IsDepositLine(*line)) continue;
        RewriteDepositLine(*line, amount);
        rewritten = true;
    }
    if (rewritten) {
        // AppendDepositLines shows this message itself, so it is shown here only for rewritten
        // lines and the user sees it once.
        MessaggioCauzioni();
    } else if (!AppendDepositLines(amount)) {
        return false;
    }
    document->UpdateDataView();
    return true;
}

// Gives null when the document has no such client document attached; callers test for it. The
// server document itself must exist.
CDScadenze* SalesDeposits::GetScadenze() const {
    return dynamic_cast<CDScadenze*>(
        m_Grid.m_pServerDocument->GetClientDoc(RUNTIME_CLASS(CDScadenze)));
}

// The deposit and its stamp duty changed what is payable: the schedule follows, unless the
// user set its instalments by hand.
void SalesDeposits::UpdatePaymentSchedule() {
    // AggiungiCauzioni clears the manual flag when the deposit changes on an edit. If it has run
    // before this, the schedule is recalculated even though the instalments were once set by hand.
    CDScadenze* scadenze = GetScadenze();
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    if (!scadenze || !document || scadenze->RateManuali()) return;
    document->RecalculatePaymentSchedule();
    document->UpdateDataView();
}

// Nothing is shown in unattended mode, where a message box would wait for an answer nobody gives.
// The result is true whether or not the message appeared.
bool SalesDeposits::MessaggioCauzioni() {
    const TCalicoreDefault* params = m_Grid.GetParameters();
    if (params && !params->DisableMsgDeposit && m_Grid.m_pServerDocument &&
        !m_Grid.m_pServerDocument->IsInUnattendedMode())
        AfxTBMessageBox(kDepositIncluded, MB_ICONINFORMATION);
    return true;
}

// The result is empty when the customer has no offset and the deposit item is not set or not
// found.
DataStr SalesDeposits::RecuperaOffSetCauzioni() {
    // The customer's deposit offset first, else the deposit item's own sales offset.
    hubtables::TRCustomerInfo reader(m_Grid.m_pServerDocument);
    if (reader.FindRecord(m_Grid.RitornaCustomer()) == TableReader::FOUND &&
        !reader.GetRecord()->DepositOffset.IsEmpty())
        return reader.GetRecord()->DepositOffset;
    const TCalicoreDefault* params = m_Grid.GetParameters();
    if (!params || params->DepositItem.IsEmpty()) return {};
    erp::TRItems item(m_Grid.m_pServerDocument);
    if (item.FindRecord(params->DepositItem) != TableReader::FOUND) return {};
    return item.GetRecord()->SaleOffset;
}

// Both limits are exclusive. With a credit limit of 77, a total of 77 owes nothing and 77.01 does;
// with a debit limit of 50 or -50, a total of -50 owes nothing and -50.01 does. A total of zero
// never owes duty.
bool SalesDeposits::IsBolloDovuto(double amount) {
    const TCalicoreDefault& params = *m_Grid.GetParameters();
    if (IsDepositDisabledCustomer()) return false;
    if (amount > 0) return amount > params.CreditAmount;
    // The debit limit is read by its size, whichever sign it was typed with.
    return amount < 0 && -amount > std::fabs(params.DebitAmount.GetValue());
}

// Callers must have checked that the sales document exists.
void SalesDeposits::RecalculateStamps() {
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    document->InvalidateCalculations(3);
    document->UpdateCalculations(1);
    document->UpdateDataView();
}

// The stamps are recalculated only when a charge was really taken back; otherwise the document is
// left untouched.
bool SalesDeposits::TakeBackStamp() {
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    erp::TSaleDocSummary* summary = document ? document->GetSummary() : nullptr;
    TGrigliaVuoti* pTestaVuoti = m_Grid.GetTestaVuoti();
    if (!summary || !pTestaVuoti ||
        !hubparts::DepositStampCharge(summary->StampsCharges, pTestaVuoti->DepositStampsAdded)
             .TakeBack())
        return false;
    RecalculateStamps();
    return true;
}

// Works from the marks alone, so it still finds the lines after the deposit item in the parameters
// has been changed or emptied.
bool SalesDeposits::TakeBackDepositLines() {
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!lines) return false;
    bool taken = false;
    for (int i = lines->GetUpperBound(); i >= 0; --i) {
        const erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (!line || !IsAddedDepositLine(*line)) continue;
        lines->DeleteRecord(i);
        taken = true;
    }
    // The totals are recalculated once, after the last deletion, and not at all when no line went.
    if (!taken) return false;
    document->CalculateTotalAmount();
    RecalculateStamps();
    return true;
}

void SalesDeposits::AggiungiBolloCauzioni() {
    // Must come before the limits are tested: if duty is no longer due, the method returns below
    // and the old charge has to be gone already. It also keeps a second save from charging the
    // duty twice.
    TakeBackStamp();
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    erp::TSaleDocSummary* summary = document ? document->GetSummary() : nullptr;
    TGrigliaVuoti* pTestaVuoti = m_Grid.GetTestaVuoti();
    if (!summary || !pTestaVuoti || !m_Grid.GetParameters()) return;
    const double charge = m_Grid.GetParameters()->DepositStampsCharges;
    if (!IsBolloDovuto(pTestaVuoti->BeDepositTotAmount)) return;
    hubparts::DepositStampCharge(summary->StampsCharges, pTestaVuoti->DepositStampsAdded)
        .Add(charge);
    RecalculateStamps();
}

// Drops the collection charges when the document total is negative, as on a document whose returns
// outweigh its goods. False means only that the summary is not available.
bool SalesDeposits::ControlloSpeseIncasso() {
    if (!m_Grid.IsDocType(kDepositTypes)) return true;
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    erp::TSaleDocSummary* summary = document ? document->GetSummary() : nullptr;
    if (!summary) return false;
    if (summary->CollectionCharges.IsEmpty()) return true;
    // TaxableAmount is read just below, so the totals have to be current first. They are refreshed
    // again after the charges are set to zero, because the total included them.
    m_Grid.m_Lines.RefreshTotals();
    // The host keeps no taxes: the taxable total is the document's total.
    if (summary->TaxableAmount < -DataMon::Epsilon) {
        summary->CollectionCharges = 0.0;
        m_Grid.m_Lines.RefreshTotals();
    }
    document->UpdateDataView();
    return true;
}

}  // namespace hubsaleshooks
