/*
 * Computes the excise of a purchase document's lines, proposes the documents of its payment from
 * the reason, and warns before a save when the registers under guarantee exceed the guarantee
 * granted. A changed control leads to a handler that finds the current line, recomputes its duty
 * from anhydrous litres or from hectolitre-degrees, and refreshes the view; OnCalculateTeleAccise
 * works on a row passed to it instead. Item data and parameters are read again at each use.
 * OnAttachData has to run first, as it sets the document and builds the tables and records through
 * which the guarantee check reads its rows.
 */
#include "qvteleaccise/purchasesaddons/CDPurchaseTeleAccise.h"

#include <cmath>

#include "erp/items/ConversionsUoM.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "qvteleaccise/components/CTeleAcciseFunctions.h"
#include "qvteleaccise/dbl/BaseUnits.h"
#include "qvteleaccise/dbl/TCausaliAccise.h"
#include "qvteleaccise/dbl/TRCausaliAccise.h"
#include "qvteleaccise/dbl/TRTeleAcciseDefault.h"
#include "qvteleaccise/dbl/TRegistri.h"
#include "qvteleaccise/dbl/TTeleAcciseDefault.h"
#include "qvteleaccise/purchasesaddons/CTeleAcciseEventMng.h"
#include "qvteleaccise/purchasesaddons/PurchaseExciseIds.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CCommandMap.h"
#include "tbges/DBTMaster.h"
#include "tbges/DBTSlave.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"
#include "vodezazeduvaz/dbl/TRAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TVersamentoAccisa.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseAccisa.h"

namespace excisepurchaseshooks {

using cratestables::TAccisaDocumenti;

IMPLEMENT_DYNCREATE(CDPurchaseTeleAccise, CClientDoc)

namespace {

// Excise computed from degrees Plato and hectolitre-degrees.
constexpr DWORD kPlatoExcise = DataEnum::MakeValue(7004, 1);
// The fiscal position of a register under guarantee.
constexpr DWORD kUnderGuarantee = DataEnum::MakeValue(7017, 1);

// Litres from a total quantity: per unit of the line (the total divided by its quantity); a
// line of no quantity has none.
double PerUnit(double total, double qty) {
    // 9 litres over a line of 12 give 0.75 per unit. The absolute value lets negative quantities
    // through and stops only those near zero, where the division would give infinity or a
    // meaningless factor.
    return std::fabs(qty) < DataQty::Epsilon ? 0.0 : total / qty;
}

}  // namespace

// The defaults are what ReadItem returns for an item it doesn't find.
struct CDPurchaseTeleAccise::ItemExcise {
    bool plato = false;
    double hectoliters = 0;
};

CDPurchaseTeleAccise::CDPurchaseTeleAccise() {
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_HOST_PURCHASE_REASON, [this] { OnReasonChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_EXCISE_QTY, [this] { OnQuantityChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_EXCISE_GR_PLATO, [this] { OnGrPlatoChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_EXCISE_TOT_HL, [this] { OnHectoDegreesChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_EXCISE_ANHYDROUS_LT, [this] { OnLTAnidriChanged(); });
}

// Defined here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
CDPurchaseTeleAccise::~CDPurchaseTeleAccise() = default;

bool CDPurchaseTeleAccise::OnAttachData() {
    // Null when the host isn't a purchase document; attaching still succeeds, so later methods
    // test this pointer or a line reached through it.
    m_pDocument = dynamic_cast<erp::DPurchaseDoc*>(GetServerDoc());
    Attach(new CTeleAcciseEventMng(this));
    m_pMessages = std::make_unique<CDiagnostic>(m_pDocument);
    m_pRecAccisa = std::make_unique<TAccisaDocumenti>();
    m_pRecCausale = std::make_unique<excisetables::TCausaliAccise>();
    // The table is bound to the record, which must exist first: moving through the rows refills
    // that record, and the loops read their values from it.
    m_pTblAccisa = std::make_unique<SqlTable>(m_pRecAccisa.get(), AfxGetDefaultSqlSession());
    m_pRecRegistri = std::make_unique<excisetables::TRegistri>();
    m_pTblRegistri = std::make_unique<SqlTable>(m_pRecRegistri.get(), AfxGetDefaultSqlSession());
    return true;
}

// Finds the lines by the class of their record, not by name or position. Null when there is no
// document, no master or no such slave.
DBTSlaveBuffered* CDPurchaseTeleAccise::GetExciseLines() const {
    DBTMaster* master = m_pDocument ? m_pDocument->GetMaster() : nullptr;
    if (!master) return nullptr;
    for (const auto& slave : master->GetSlaves()) {
        auto* lines = dynamic_cast<DBTSlaveBuffered*>(slave.get());
        if (lines && lines->GetRecord() &&
            lines->GetRecord()->IsKindOf(RUNTIME_CLASS(TAccisaDocumenti)))
            return lines;
    }
    return nullptr;
}

// Same search as for the lines, by record class; a slave with another record or with none is
// passed over.
cratestables::TVersamentoAccisa* CDPurchaseTeleAccise::GetPayment() const {
    DBTMaster* master = m_pDocument ? m_pDocument->GetMaster() : nullptr;
    if (!master) return nullptr;
    for (const auto& slave : master->GetSlaves())
        if (auto* payment = dynamic_cast<cratestables::TVersamentoAccisa*>(slave->GetRecord()))
            return payment;
    return nullptr;
}

CDPurchaseTeleAccise::ItemExcise CDPurchaseTeleAccise::ReadItem(const DataStr& item) const {
    cratestables::TRAccisaArticolo reader(m_pDocument);
    ItemExcise excise;
    // An item without excise data is taken as one of any other type.
    if (reader.FindRecord(item) != TableReader::FOUND) return excise;
    excise.plato = reader.GetRecord()->InlandDutyType.GetValue() == kPlatoExcise;
    excise.hectoliters = reader.GetRecord()->Hectoliters.GetValue();
    return excise;
}

excisetables::TTeleAcciseDefault CDPurchaseTeleAccise::ReadParameters() const {
    excisetables::TRTeleAcciseDefault reader(m_pDocument);
    reader.FindRecord();
    // Returned by value, because the record belongs to the local reader.
    return *reader.GetRecord();
}

DataQty CDPurchaseTeleAccise::ConvertiQta(const DataQty& qty, const DataStr& item,
                                          const DataStr& fromUnit, const DataStr& toUnit) {
    return exciseparts::CTeleAcciseFunctions::ConvertiQta(qty, item, fromUnit, toUnit);
}

// Fills one row from its quantity. A Plato item gets only its hydrated litres here and keeps its
// duty, which DutyFromHectoDegrees computes; any other item gets both kinds of litres and the
// duty.
void CDPurchaseTeleAccise::OnCalculateTeleAccise(TAccisaDocumenti& row) {
    const ItemExcise item = ReadItem(row.Item);
    if (item.plato) {
        // Hectolitres to litres: 0.0066 become 0.66.
        row.HydrateLT = 100 * item.hectoliters;
        return;
    }
    const excisetables::TTeleAcciseDefault parameters = ReadParameters();
    const double qty = row.Qty.GetValue();
    bool converted = true;
    // Returns the line's total litres and leaves in factor the litres per unit. For 12 bottles
    // that convert to 9 litres it returns 9 and sets 0.75. A line already in the wanted unit gives
    // its quantity for both, which is the meaning DutyFromAnhydrous relies on.
    const auto litres = [&](const DataStr& unit, DataQty& factor) {
        if (row.UoM == unit) {
            factor = qty;
            return qty;
        }
        DataQty total;
        converted =
            exciseparts::CTeleAcciseFunctions::ConvertiQta(row.Qty, row.Item, row.UoM, unit, total);
        factor = PerUnit(total.GetValue(), qty);
        return total.GetValue();
    };
    litres(parameters.HydrateUM, row.HydrateLT);
    // Forgets the outcome of the hydrated conversion. A line already in the anhydrous unit
    // converts nothing, so it would otherwise keep that failure and be reported although its duty
    // is right.
    converted = true;
    const double anhydrous = litres(parameters.AnhydrousUM, row.AnhydrousLT);
    // The share is per 100 litres: 250 litres at a share of 8 give 20.
    row.InlandDuty = anhydrous / 100 * row.IFShare.GetValue();
    // The excise is computed from the anhydrous litres.
    if (!converted && std::fabs(qty) >= DataQty::Epsilon)
        WarnNoLitres(row, UnitName(parameters.AnhydrousUM));
}

std::string CDPurchaseTeleAccise::UnitName(const DataStr& unit) {
    // An empty unit would leave a gap in the warning, so the text says that the parameter isn't
    // set.
    return unit.IsEmpty() ? _TB("l'unità dei parametri, non impostata") : unit.GetString();
}

// The line's excise goes out as 0 (in the totals and in the customs file): the user is told
// which line, once a save.
void CDPurchaseTeleAccise::WarnNoLitres(const TAccisaDocumenti& row, const std::string& units) {
    if (!m_pDocument) return;
    const std::string text = cwsprintf(
        _TB("Accisa della riga %d (%s in %s): l'unità di misura non si converte in %s; litri e "
            "accisa della riga sono 0.")
            .c_str(),
        static_cast<int>(row.Line), row.Item.GetString().c_str(), row.UoM.GetString().c_str(),
        units.c_str());
    CDiagnostic* messages = m_pDocument->GetMessages();
    // The whole text is compared, so the same line is reported again once its item or unit has
    // changed.
    for (const auto& message : messages->GetMessages())
        if (message.text == text) return;
    messages->Add(text, CDiagnostic::TYPE_WARNING);
}

// Both branches set all three columns, so the rule can run again after a change of item without
// leaving a lock from the previous one.
void CDPurchaseTeleAccise::ApplyEditingRules(TAccisaDocumenti& line) const {
    const ItemExcise item = ReadItem(line.Item);
    if (item.plato) {
        line.AnhydrousLT.SetAlwaysReadOnly(true);
        line.TotHL.SetAlwaysReadOnly(false);
        line.GrPlato.SetAlwaysReadOnly(false);
        return;
    }
    line.TotHL.SetAlwaysReadOnly(true);
    line.GrPlato.SetAlwaysReadOnly(true);
    // In the anhydrous unit DutyFromAnhydrous overwrites this column with the quantity, so a value
    // typed here would be lost.
    line.AnhydrousLT.SetAlwaysReadOnly(line.UoM == ReadParameters().AnhydrousUM);
}

bool CDPurchaseTeleAccise::OnPrepareAuxData() {
    if (DBTSlaveBuffered* lines = GetExciseLines())
        for (int i = 0; i < lines->GetSize(); ++i)
            if (auto* line = dynamic_cast<TAccisaDocumenti*>(lines->GetRow(i)))
                ApplyEditingRules(*line);
    // Proposing writes to the payment record, which must not change while the document is only
    // being browsed.
    if (m_pDocument && m_pDocument->GetFormMode() != CUiDocument::BROWSE) ProposePayment();
    return true;
}

void CDPurchaseTeleAccise::OnRigaBodyChanged() {
    if (TAccisaDocumenti* line = CurrentLine()) ApplyEditingRules(*line);
    if (m_pDocument) m_pDocument->UpdateDataView();
}

// False without a header or when the reason has no excise row; the argument is then left
// untouched, so callers must look at the result or accept the values they passed in.
bool CDPurchaseTeleAccise::ReadExciseReason(excisetables::TCausaliAccise& reason) const {
    const erp::TPurchaseDoc* header = m_pDocument ? m_pDocument->GetHeader() : nullptr;
    if (!header) return false;
    excisetables::TRCausaliAccise reader(m_pDocument);
    if (reader.FindRecord(header->Reason) != TableReader::FOUND) return false;
    reason = *reader.GetRecord();
    return true;
}

// A column the last proposal filled and nobody changed since gives way to what the reason and
// the number propose now (nothing once the reason is cleared); what the user filled stays.
void CDPurchaseTeleAccise::Propose(DataStr& column, DataStr& proposed, const DataStr& now) {
    // With DAS proposed and still in the column, a new proposal of EAD empties the column and
    // fills it with EAD. If the user has put X there, X stays and the memory of the proposal is
    // dropped, so later calls leave X alone too. A value equal to the proposal counts as proposed,
    // even if typed.
    if (!proposed.IsEmpty() && column == proposed) column.Clear();
    proposed.Clear();
    if (!column.IsEmpty() || now.IsEmpty()) return;
    column = now;
    proposed = now;
}

void CDPurchaseTeleAccise::ProposePayment() {
    cratestables::TVersamentoAccisa* payment = GetPayment();
    if (!payment) return;
    excisetables::TCausaliAccise reason;
    // When nothing is found, all three proposals below are empty, which withdraws the earlier
    // ones.
    const bool found = ReadExciseReason(reason);
    const DataStr none;
    Propose(payment->VerbalDoc, payment->ProposedVerbalDoc, found ? reason.VerbalDoc : none);
    Propose(payment->DischargeDoc, payment->ProposedDischargeDoc,
            found ? reason.DischargeDoc : none);
    // The number is the document's own, but it is proposed only for a reason with an excise row.
    Propose(payment->DischargeNo, payment->ProposedDischargeNo,
            found ? m_pDocument->GetHeader()->DocNo : none);
}

void CDPurchaseTeleAccise::OnReasonChanged() {
    ProposePayment();
    if (m_pDocument) m_pDocument->UpdateDataView();
}

// Null when no line is current, which the change handlers take as nothing to do.
TAccisaDocumenti* CDPurchaseTeleAccise::CurrentLine() const {
    DBTSlaveBuffered* lines = GetExciseLines();
    return lines ? dynamic_cast<TAccisaDocumenti*>(lines->GetCurrentRow()) : nullptr;
}

void CDPurchaseTeleAccise::DutyFromAnhydrous(TAccisaDocumenti& line) {
    const excisetables::TTeleAcciseDefault parameters = ReadParameters();
    const bool inAnhydrous = line.UoM == parameters.AnhydrousUM;
    // In the anhydrous unit the litres are the line's quantity: they follow it, so the amount
    // never stays on a quantity the line no longer has.
    if (inAnhydrous) line.AnhydrousLT = line.Qty;
    // Kept equal to the quantity in the same way, but it plays no part in the duty below.
    if (line.UoM == parameters.HydrateUM) line.HydrateLT = line.Qty;
    // Outside the anhydrous unit the column holds litres per unit: 0.4 litres on 50 units make 20,
    // and a share of 10 then gives a duty of 2. In the anhydrous unit it is already the total, and
    // multiplying would square the quantity.
    const double litres = inAnhydrous ? line.AnhydrousLT.GetValue()
                                      : line.AnhydrousLT.GetValue() * line.Qty.GetValue();
    line.InlandDuty = litres / 100 * line.IFShare.GetValue();
}

// The hectolitres passed in are those of one base unit of the item, so the quantity is first
// brought to that unit.
void CDPurchaseTeleAccise::DutyFromHectoDegrees(TAccisaDocumenti& line, double hectoliters) {
    erp::ConversionsUoM units(m_pDocument);
    units.LoadProporzioni(line.Item);
    // Without a base quantity the line's own quantity is used as it stands.
    const double base =
        excisetables::BaseUnits::Of(units, line.UoM, line.Qty).value_or(line.Qty.GetValue());
    // Rounded to a whole number before the duty is taken from it. 12 degrees by 0.0066 hectolitres
    // by 1000 units are 79.2, stored as 79; at a share of 3 the duty is 237, not 237.6.
    line.TotHL = std::round(line.GrPlato.GetValue() * hectoliters * base);
    line.InlandDuty = line.TotHL.GetValue() * line.IFShare.GetValue();
}

void CDPurchaseTeleAccise::OnLTAnidriChanged() {
    TAccisaDocumenti* line = CurrentLine();
    // The duty of a Plato item comes from its hectolitre-degrees, so its anhydrous litres must not
    // overwrite it.
    if (!line || ReadItem(line->Item).plato) return;
    DutyFromAnhydrous(*line);
    m_pDocument->UpdateDataView();
}

void CDPurchaseTeleAccise::OnQuantityChanged() {
    TAccisaDocumenti* line = CurrentLine();
    if (!line) return;
    const ItemExcise item = ReadItem(line->Item);
    if (item.plato)
        DutyFromHectoDegrees(*line, item.hectoliters);
    else
        DutyFromAnhydrous(*line);
    m_pDocument->UpdateDataView();
}

void CDPurchaseTeleAccise::OnGrPlatoChanged() {
    TAccisaDocumenti* line = CurrentLine();
    if (!line) return;
    // No check of the item's type is made here: ApplyEditingRules leaves this column editable for
    // Plato items only.
    DutyFromHectoDegrees(*line, ReadItem(line->Item).hectoliters);
    m_pDocument->UpdateDataView();
}

void CDPurchaseTeleAccise::OnHectoDegreesChanged() {
    TAccisaDocumenti* line = CurrentLine();
    if (!line) return;
    // A total typed by hand is used as it is, with no rounding. It lasts until the quantity or the
    // degrees change, when DutyFromHectoDegrees computes it anew.
    line->InlandDuty = line->TotHL.GetValue() * line->IFShare.GetValue();
    m_pDocument->UpdateDataView();
}

// Adds up the lines as they are in memory, including changes not yet saved; 0 when there are none.
DataMon CDPurchaseTeleAccise::CalcolaAccisaDocumento() const {
    double total = 0;
    if (DBTSlaveBuffered* lines = GetExciseLines())
        for (int i = 0; i < lines->GetSize(); ++i)
            if (auto* line = dynamic_cast<TAccisaDocumenti*>(lines->GetRow(i)))
                total += line->InlandDuty.GetValue();
    return DataMon(total);
}

bool CDPurchaseTeleAccise::CausaleCarico() const {
    excisetables::TCausaliAccise reason;
    // A reason without an excise row counts as no charge.
    return ReadExciseReason(reason) && reason.RegisterCharge;
}

void CDPurchaseTeleAccise::OnEseguiQueryRegistri() {
    // The same table object serves each save, so the previous query is closed and cleared before
    // its filters are set again.
    m_pTblRegistri->Close();
    m_pTblRegistri->ClearQuery();
    m_pTblRegistri->SelectAll();
    m_pTblRegistri->AddFilterKey(m_pRecRegistri->FiscalPosition, "P1", DataEnum(kUnderGuarantee));
    m_pTblRegistri->AddSortColumn(m_pRecRegistri->RegisterType);
    m_pTblRegistri->Open(false);
    m_pTblRegistri->Query();
}

void CDPurchaseTeleAccise::OnEseguiQueryAccisaAllaData(const DataStr& registerType) {
    const DataDate today = AfxGetApplicationDate();
    const DataLng self = m_pDocument ? m_pDocument->GetHeader()->PurchaseDocId : DataLng();
    SqlTable& table = *m_pTblAccisa;
    table.Close();
    table.ClearQuery();
    // The join brings in each line's reason, whose RegisterDischarge gives the caller the sign of
    // the duty.
    table.AddJoin(m_pRecCausale.get());
    table.SelectAll();
    // Rows already stored for this document are left out, because the caller adds its duty from
    // the lines in memory; saving a document again would otherwise count it twice.
    table.AddFilterKey(m_pRecAccisa->Document_Id, "P1", self, "<>");
    exciseparts::CTeleAcciseFunctions::FilterRegisterLines(table, *m_pRecAccisa, *m_pRecCausale,
                                                           registerType, today);
    table.Open(false);
    table.Query();
}

// Sums, over the registers under guarantee, the share of each balance that the guarantee must
// cover. It warns but doesn't block: each path returns true. Reasons that don't charge the
// registers skip the check.
bool CDPurchaseTeleAccise::OnBeforeOkTransaction() {
    if (!m_pDocument || !m_pTblRegistri || !CausaleCarico()) return true;
    const double documentDuty = CalcolaAccisaDocumento().GetValue();
    excisetables::TCausaliAccise reason;
    // The result needs no test, since CausaleCarico has just found this same reason.
    ReadExciseReason(reason);
    double guarantee = 0;
    OnEseguiQueryRegistri();
    for (; !m_pTblRegistri->IsEOF(); m_pTblRegistri->MoveNext()) {
        const DataStr type = m_pRecRegistri->RegisterType;
        const double share = m_pRecRegistri->PercGuarantee.GetValue();
        double balance = 0;
        OnEseguiQueryAccisaAllaData(type);
        for (; !m_pTblAccisa->IsEOF(); m_pTblAccisa->MoveNext()) {
            const double duty = m_pRecAccisa->InlandDuty.GetValue();
            // Discharges lower the balance: 500 charged and 200 discharged leave 300.
            balance += m_pRecCausale->RegisterDischarge ? -duty : duty;
        }
        m_pTblAccisa->Close();
        // The document counts only for the register its reason names, and as an increase, because
        // only charges get this far.
        if (reason.RegisterType == type) balance += documentDuty;
        // The share is a percentage: a balance of 300 plus 100 from this document, at 50, adds
        // 200.
        guarantee += balance * share / 100;
    }
    m_pTblRegistri->Close();
    const double granted = ReadParameters().BranchGuarantee.GetValue();
    // Reaching the granted amount exactly gives no warning; the excess has to be at least Epsilon.
    if (guarantee - granted >= DataMon::Epsilon) {
        m_pMessages->Add(_TB(kGuaranteeExceeded), CDiagnostic::TYPE_WARNING);
        m_pMessages->Add(cwsprintf(_TB(kGuaranteeTotal).c_str(), guarantee),
                         CDiagnostic::TYPE_INFO);
        m_pMessages->Add(std::string(78, '_'), CDiagnostic::TYPE_WARNING);
    }
    ShowGuaranteeMessages();
    m_pDocument->UpdateDataView();
    return true;
}

bool CDPurchaseTeleAccise::OnOkTransaction() {
    // The message map above has no handler for the document number, so proposing again here picks
    // up a number entered after the reason.
    ProposePayment();
    return true;
}

void CDPurchaseTeleAccise::ShowGuaranteeMessages() {
    // An empty list means that the guarantee wasn't exceeded, so nothing is shown.
    if (m_pMessages->IsEmpty()) return;
    // Without a window the warning goes to the document's own list, never lost unseen.
    if (m_pDocument->IsInUnattendedMode()) {
        if (auto* messages = dynamic_cast<CDiagnostic*>(m_pDocument->GetMessages()))
            messages->Copy(*m_pMessages);
        // Emptied once copied, so that the next save doesn't hand over the same messages again.
        m_pMessages->ClearMessages();
        return;
    }
    m_pMessages->Show(true);
}

}  // namespace excisepurchaseshooks
