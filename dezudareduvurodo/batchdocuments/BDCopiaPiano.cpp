/*
 * Copies discount lines valid at a plan date into the fiscal year of a new start date, for one
 * range of suppliers or for all. OnBatchExecute checks the input, fixes the source and target
 * years, then CopyCommitted opens the transaction around two passes, first item-supplier pairs,
 * then suppliers. Both passes hand each key to CopyLines, which reads one kind of line, asks
 * FindNew whether the target year is already taken and writes through AddNew. The line class
 * passed down as a runtime class picks the table, so one routine serves all four kinds. Refusals,
 * warnings and errors gather in the document's messages, shown once at the end.
 */
#include "dezudareduvurodo/batchdocuments/BDCopiaPiano.h"

#include <exception>

#include "dezudareduvurodo/batchdocuments/BatchChoices.h"
#include "dezudareduvurodo/batchdocuments/TradeBatchesIds.h"
#include "dezudareduvurodo/components/PlanLineRules.h"
#include "dezudareduvurodo/dbl/TItemDiscountLines.h"
#include "dezudareduvurodo/dbl/TItemSuppAdminDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppCommDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppDiscounts.h"
#include "dezudareduvurodo/dbl/TSuppCommDiscounts.h"
#include "erp/core/HKLCustSupp.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCompanyFiscalYears.h"
#include "erp/core/TCustSupp.h"
#include "erp/items/TItemSuppliers.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "tbges/CompanyInfo.h"
#include "tbges/NothingDone.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"

namespace tradebatches {

IMPLEMENT_DYNCREATE(BDCopiaPiano, CAbstractFormDoc)

using tradetables::TDiscountLines;
using tradetables::TItemDiscountLines;

namespace {

// A record of the line class, whose table names it.
std::unique_ptr<TDiscountLines> LinesOf(const CRuntimeClass* linesClass) {
    // The class must derive from TDiscountLines: for another one the cast gives null, and the
    // callers dereference the result unchecked. The caller owns the record and must keep it alive
    // as long as the SqlTable bound to it.
    return std::unique_ptr<TDiscountLines>(
        dynamic_cast<TDiscountLines*>(linesClass->CreateObject()));
}

// The item of a line record of an item's plan; null for the supplier's own lines.
DataStr* ItemOf(TDiscountLines& rec) {
    // The record's own type tells the two plans apart, so no caller needs a flag. The pointer goes
    // into the record and is valid only while that lives.
    auto* itemLines = dynamic_cast<TItemDiscountLines*>(&rec);
    return itemLines ? &itemLines->Item : nullptr;
}

// Opens the query on the lines of the supplier (and item: none for the supplier's own lines).
void SelectLinesOf(SqlTable& table, TDiscountLines& rec, const DataStr& supplier,
                   const DataStr& item) {
    // P1 and P2 are taken here, P2 only for item lines, so callers number their own parameters
    // from P3.
    table.Open(false);
    table.SelectAll();
    table.AddFilterParam(rec.Supplier, "P1");
    table.SetParamValue("P1", supplier);
    if (DataStr* recItem = ItemOf(rec)) {
        table.AddFilterParam(*recItem, "P2");
        table.SetParamValue("P2", item);
    }
}

}  // namespace

BDCopiaPiano::BDCopiaPiano() {
    SetBatch();
    FromSupp.SetUpperCase();
    ToSupp.SetUpperCase();
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_CP_ALL,
                 [this] {
                     // The choice is settled first, because OnSuppSelChanged reads both flags to
                     // decide what to clear and lock.
                     ChooseRadio(AllSup, {&AllSup, &SuppSel});
                     OnSuppSelChanged();
                 })
        .Control(EN_VALUE_CHANGED, IDC_CP_SEL,
                 [this] {
                     ChooseRadio(SuppSel, {&AllSup, &SuppSel});
                     OnSuppSelChanged();
                 })
        .Control(EN_VALUE_CHANGED, IDC_CP_FROM, [this] { OnFromSuppChanged(); });
}

BDCopiaPiano::~BDCopiaPiano() = default;

bool BDCopiaPiano::OnAttachData() {
    SetFormTitle(_TB("Copia Piano Commerciale"));
    // Walks the addresses of the two members so that both ends of the range get the same set-up.
    // Until this has run the pointers are null, and OnFromSuppChanged uses one of them.
    for (erp::HKLCustSupp** hkl : {&m_pHKLFromSupp, &m_pHKLToSupp}) {
        *hkl = static_cast<erp::HKLCustSupp*>(AttachHotLink(new erp::HKLCustSupp));
        (*hkl)->SetSelCustSupp(1);
        (*hkl)->EnableAddOnFly(false);
        (*hkl)->MustExistData(true);
    }
    DisableControlsForBatch();
    return true;
}

// Besides locking the range, this sets the starting choices: all suppliers, no codes, the
// application date as plan date. DaData and AData are left as they are.
void BDCopiaPiano::DisableControlsForBatch() {
    AllSup = true;
    SuppSel = false;
    FromSupp.Clear();
    ToSupp.Clear();
    FromSupp.SetReadOnly(true);
    ToSupp.SetReadOnly(true);
    PlanDate = AfxGetApplicationDate();
}

void BDCopiaPiano::OnSuppSelChanged() {
    // Codes are dropped on the return to all suppliers, so a hidden range can't linger; on the
    // switch to a range they stay as they are.
    if (AllSup) {
        FromSupp.Clear();
        ToSupp.Clear();
    }
    FromSupp.SetReadOnly(!SuppSel);
    ToSupp.SetReadOnly(!SuppSel);
    UpdateDataView();
}

void BDCopiaPiano::OnFromSuppChanged() {
    // Fills the end of the range only while it is empty, so a single supplier needs one entry and
    // an end already typed is kept.
    if (ToSupp.IsEmpty()) {
        ToSupp = FromSupp;
        m_pHKLToSupp->FindRecord(&ToSupp);
    }
    UpdateDataView();
}

void BDCopiaPiano::OnBatchExecute() {
    GetMessages()->ClearMessages();
    bool copied = false;
    // AData is not required: CopyLines reads a line with no end date as open-ended. The two codes
    // are required only when a range is chosen.
    if (PlanDate.IsEmpty() || DaData.IsEmpty() ||
        (SuppSel && (FromSupp.IsEmpty() || ToSupp.IsEmpty()))) {
        // Nothing is copied: the run that asked for it has failed.
        GetMessages()->Add(_TB("Dati essenziali Mancanti.\n"), CDiagnostic::TYPE_ERROR);
    } else if (const std::string refused = CheckSelection(); !refused.empty()) {
        GetMessages()->Add(refused, CDiagnostic::TYPE_ERROR);
    } else {
        // Both years must be set before the copy starts: CopyLines filters on the source year,
        // FindNew and AddNew use the target year.
        m_TargetYear = AfxGetCompanyInfo()->GetFiscalYear(DaData);
        m_SourceYear = AfxGetCompanyInfo()->GetFiscalYear(PlanDate);
        copied = CopyCommitted();
    }
    // Done only when something was copied: a run with nothing to do has failed, and says why.
    if (copied) GetMessages()->Add(_TB("OPERAZIONE CONCLUSA.\n"), CDiagnostic::TYPE_INFO);
    ShowMessagesOf(*this);
    UpdateDataView();
}

bool BDCopiaPiano::CopyCommitted() {
    // The count belongs to one run, and the same document can be run again.
    m_nCopied = 0;
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        GetMessages()->Add(_TB("Impossibile aprire una nuova transazione."),
                           CDiagnostic::TYPE_ERROR);
        return false;
    }
    // CopyAll has already reported its error. Each return ahead of Commit leaves the scope
    // uncommitted, so the lines written so far are not kept.
    if (!CopyAll()) return false;
    if (NothingDone(*GetMessages(), m_nCopied,
                    cwsprintf(_TB("Nessuna riga del piano da copiare: nessuna riga valida al %s "
                                  "senza righe dello stesso tipo nell'anno %d.")
                                  .c_str(),
                              PlanDate.FormatData().c_str(), static_cast<int>(m_TargetYear))))
        return false;
    if (transaction.Commit()) return true;
    GetMessages()->Add(_TB("Copia annullata, nessuna riga copiata."), CDiagnostic::TYPE_ERROR);
    return false;
}

// The dates and the range of suppliers the copy is asked for: each refusal names its field.
std::string BDCopiaPiano::CheckSelection() const {
    if (const std::string dates = CheckNewDates(); !dates.empty()) return dates;
    // The lines copied are those of the plan date's year: a date in no year has none.
    if (!FiscalYearHolds(PlanDate))
        return cwsprintf(
            _TB("PlanDate: la data %s non cade in nessun esercizio dell'azienda").c_str(),
            PlanDate.FormatData().c_str());
    // Equal codes pass and select one supplier. From F020 to F003 is refused, since the filter >=
    // F020 and <= F003 would match nothing.
    if (SuppSel && CompareNoCase(FromSupp.GetString(), ToSupp.GetString()) > 0)
        return cwsprintf(
            _TB("ToSupp: il fornitore finale %s precede il fornitore iniziale %s").c_str(),
            ToSupp.GetString().c_str(), FromSupp.GetString().c_str());
    return "";
}

// Copied lines that end before they start would never apply, and lines in a year the company
// does not keep would apply to no document, which cannot be dated in it.
std::string BDCopiaPiano::CheckNewDates() const {
    if (!tradeparts::PlanLineRules::CheckDates(DaData, AData).empty())
        return _TB("AData: la nuova data fine validità precede la nuova data inizio validità");
    if (!FiscalYearHolds(DaData))
        return cwsprintf(
            _TB("DaData: la data %s non cade in nessun esercizio dell'azienda").c_str(),
            DaData.FormatData().c_str());
    return "";
}

// A company that keeps no fiscal year works by calendar year: every date is in one.
bool BDCopiaPiano::FiscalYearHolds(const DataDate& date) const {
    // Reads the years until one contains the date, both end days included. Only when no row was
    // read at all does the final return answer true; with years present but none matching it is
    // false.
    erp::TCompanyFiscalYears year;
    SqlTable table(&year, GetReadOnlySqlSession());
    table.Open(false);
    table.SelectAll();
    bool kept = false;
    for (table.Query(); !table.IsEOF(); table.MoveNext()) {
        kept = true;
        if (year.FromDate <= date && date <= year.ToDate) {
            table.Close();
            return true;
        }
    }
    table.Close();
    return !kept;
}

bool BDCopiaPiano::CopyAll() {
    // An exception from either pass ends the whole copy, so a failure among the suppliers also
    // gives up the pair lines already written.
    try {
        CopyItemSuppliers();
        CopySuppliers();
    } catch (const std::exception& e) {
        GetMessages()->Add(_TB("Copia annullata, nessuna riga copiata: ") + e.what(),
                           CDiagnostic::TYPE_ERROR);
        return false;
    }
    return true;
}

void BDCopiaPiano::RangeFilter(SqlTable& table, DataObj& code) {
    // With all suppliers no condition is added, yet P1 and P2 stay reserved: callers start at P3
    // in both cases.
    if (!SuppSel) return;
    table.AddFilterParam(code, "P1", ">=");
    table.AddFilterParam(code, "P2", "<=");
    table.SetParamValue("P1", FromSupp);
    table.SetParamValue("P2", ToSupp);
}

void BDCopiaPiano::CopyItemSuppliers() {
    erp::TItemSuppliers pair;
    SqlTable table(&pair, GetReadOnlySqlSession());
    table.Open(false);
    table.SelectAll();
    RangeFilter(table, pair.Supplier);
    // Disabled pairs are left out, so their lines are not carried into the new year.
    table.AddFilterParam(pair.Disabled, "P3");
    table.SetParamValue("P3", DataBool(false));
    table.AddSortColumn(pair.Supplier);
    table.AddSortColumn(pair.Item);
    for (table.Query(); !table.IsEOF(); table.MoveNext()) {
        // Each kind is checked and copied by itself: a pair with invoice lines already in the
        // target year can still receive its administrative and commercial ones. The texts take two
        // codes, supplier then item, as CopyLines fills them.
        CopyLines(RUNTIME_CLASS(tradetables::TItemSuppDiscounts), pair.Supplier, pair.Item,
                  _TB("Sconto in fattura del fornitore %s per l'articolo %s già presente.\n"));
        CopyLines(RUNTIME_CLASS(tradetables::TItemSuppAdminDiscounts), pair.Supplier, pair.Item,
                  _TB("Sconto amministrativo del fornitore %s per l'articolo %s già presente.\n"));
        CopyLines(RUNTIME_CLASS(tradetables::TItemSuppCommDiscounts), pair.Supplier, pair.Item,
                  _TB("Sconto commerciale del fornitore %s per l'articolo %s già presente.\n"));
    }
    table.Close();
}

void BDCopiaPiano::CopySuppliers() {
    erp::TCustSupp supplier;
    SqlTable table(&supplier, GetReadOnlySqlSession());
    table.Open(false);
    table.SelectAll();
    RangeFilter(table, supplier.CustSupp);
    // The table is filtered by type as well as by code, so that only its supplier rows are taken.
    table.AddFilterParam(supplier.CustSuppType, "P3");
    table.SetParamValue("P3", DataEnum(erp::enums::CustSuppSupplier));
    table.AddFilterParam(supplier.Disabled, "P4");
    table.SetParamValue("P4", DataBool(false));
    table.AddSortColumn(supplier.CustSupp);
    for (table.Query(); !table.IsEOF(); table.MoveNext())
        CopyLines(RUNTIME_CLASS(tradetables::TSuppCommDiscounts), supplier.CustSupp, DataStr(),
                  _TB("Sconto commerciale del fornitore %s  già presente.\n"));
    table.Close();
}

void BDCopiaPiano::CopyLines(const CRuntimeClass* linesClass, const DataStr& supplier,
                             const DataStr& item, const std::string& warning) {
    const std::unique_ptr<TDiscountLines> rec = LinesOf(linesClass);
    SqlTable table(rec.get(), GetReadOnlySqlSession());
    SelectLinesOf(table, *rec, supplier, item);
    table.AddFilterParam(rec->Startingdate, "P3", "<=");
    table.AddFilterParam(rec->IsDisabled, "P4");
    // Validity alone is not enough: a line from another fiscal year is not copied, even if its
    // period reaches the plan date.
    table.AddFilterParam(rec->FiscalYear, "P5");
    table.SetParamValue("P3", PlanDate);
    table.SetParamValue("P4", DataBool(false));
    table.SetParamValue("P5", m_SourceYear);
    table.AddSortColumn(rec->Line);
    bool firstPending = true;
    int copied = 0;
    for (table.Query(); !table.IsEOF(); table.MoveNext()) {
        // An empty end date means no end, so the test is made here and not as a plain filter. The
        // last day counts: with plan date 30/06, a line ending 30/06 is copied and one ending
        // 29/06 is skipped.
        if (!rec->Endingdate.IsEmpty() && rec->Endingdate.Compare(PlanDate) < 0) continue;
        // Checked only until the first line is copied, since afterwards the lines added by this
        // very call could pass for existing ones. If plan date and new start fall in the same
        // fiscal year, the source lines themselves are found and nothing is copied.
        if (firstPending && FindNew(linesClass, supplier, item)) {
            const std::string text = ItemOf(*rec)
                                         ? cwsprintf(warning.c_str(), supplier.GetString().c_str(),
                                                     item.GetString().c_str())
                                         : cwsprintf(warning.c_str(), supplier.GetString().c_str());
            GetMessages()->Add(text, CDiagnostic::TYPE_WARNING);
            continue;
        }
        AddNew(linesClass, *rec, item, ++copied);
        ++m_nCopied;
        firstPending = false;
    }
    table.Close();
}

bool BDCopiaPiano::FindNew(const CRuntimeClass* linesClass, const DataStr& supplier,
                           const DataStr& item) {
    const std::unique_ptr<TDiscountLines> rec = LinesOf(linesClass);
    SqlTable table(rec.get(), GetReadOnlySqlSession());
    SelectLinesOf(table, *rec, supplier, item);
    // Neither dates nor the disabled flag are filtered, so even a disabled or expired line keeps
    // the target year closed to the copy.
    table.AddFilterParam(rec->FiscalYear, "P3");
    table.SetParamValue("P3", m_TargetYear);
    table.Query();
    const bool found = !table.IsEOF();
    table.Close();
    return found;
}

void BDCopiaPiano::AddNew(const CRuntimeClass* linesClass, const TDiscountLines& source,
                          const DataStr& item, int line) {
    // Starts from a fresh record, so only the fields assigned below carry over; a field added to
    // the line tables has to be added here too.
    const std::unique_ptr<TDiscountLines> rec = LinesOf(linesClass);
    SqlTable table(rec.get(), GetUpdatableSqlSession());
    table.Open(true);
    table.AddNew();
    rec->Line = line;
    rec->FiscalYear = m_TargetYear;
    rec->Supplier = source.Supplier;
    if (DataStr* recItem = ItemOf(*rec)) *recItem = item;
    rec->Description = source.Description;
    rec->DiscountType = source.DiscountType;
    rec->DiscountValue = source.DiscountValue;
    // The period comes from the request, not from the source line, so all copies of a run share
    // the same dates.
    rec->Startingdate = DaData;
    rec->Endingdate = AData;
    table.Update();
    table.Close();
}

}  // namespace tradebatches
