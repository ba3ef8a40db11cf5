/*
 * Keeps the discount strings of a document's lines in step with the supplier's plan and turns them
 * into prices. A change of supplier, item or line type first renews the strings; pricing then goes
 * through the OnCalculateCustomAccisa action, and OnCalculateCustomNetGoods takes the discounts
 * off the net value and stores what each string was worth. The administrative total is summed from
 * those stored amounts, so it has to come after pricing. A string edited in the pop-up is marked
 * as typed, and that mark keeps later plan reads from replacing it until a recalculation or a new
 * item clears it.
 */
#include "dezudareduvurodo/components/PlanDiscountHook.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "dezudareduvurodo/components/DBTAdminDiscounts.h"
#include "dezudareduvurodo/components/DBTDiscountRows.h"
#include "dezudareduvurodo/components/DiscountString.h"
#include "dezudareduvurodo/components/ItemPlanQuery.h"
#include "dezudareduvurodo/components/PlanDiscountControls.h"
#include "dezudareduvurodo/components/PlanLineRules.h"
#include "dezudareduvurodo/components/PlanLinesQuery.h"
#include "dezudareduvurodo/dbl/TAdminDiscountTotals.h"
#include "dezudareduvurodo/dbl/TDiscountLines.h"
#include "dezudareduvurodo/dbl/TItemSuppAdminDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppCommDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppDiscounts.h"
#include "dezudareduvurodo/dbl/TPianoDefault.h"
#include "dezudareduvurodo/dbl/TPianoLineAddOn.h"
#include "dezudareduvurodo/dbl/TPlanDiscountsTypedAddOn.h"
#include "dezudareduvurodo/dbl/TRPianoDefault.h"
#include "dezudareduvurodo/dbl/TRSuppCommPlan.h"
#include "dezudareduvurodo/dbl/TSuppCommDiscounts.h"
#include "erp/items/ConversionsUoM.h"
#include "erp/items/TRItemSuppliers.h"
#include "erp/sales/CCurrencyManager.h"
#include "erp/sales/CInvoiceDoc.h"
#include "tbgeneric/CMessages.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTSlaveBuffered.h"

namespace tradeparts {

IMPLEMENT_DYNAMIC(PlanDiscountHook, CClientDoc)

namespace {

// A line whose record has no type field takes the plan; only the one excluded type keeps it out.
// Callers rely on this test before they use line.plan.
bool TakesPlan(const PlanDiscountHook::Line& line) {
    return line.plan && !(line.type && line.type->GetValue() == kNoPlanLineType);
}

}  // namespace

// Handlers are bound to the ids of the settings, so one hook serves hosts with different ids. They
// capture this, so the map must not be used after the hook is gone.
PlanDiscountHook::PlanDiscountHook(const Settings& controls) : m_Settings(controls) {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
    CCommandMap& map = BeginMessageMap();
    map.Control(EN_VALUE_CHANGED, controls.supplier, [this] { OnSupplierChanged(); });
    // A host may show the item in several controls; a change in one of them leads to the same
    // handler.
    for (const UINT id : controls.items)
        map.Control(EN_VALUE_CHANGED, id, [this] { OnItemChanged(); });
    for (const UINT id : controls.lineTypes)
        map.Control(EN_VALUE_CHANGED, id, [this] { OnPurchaseTypeChanged(); });
    map.Control(EN_VALUE_CHANGED, controls.settlement.isInvoice, [this] { OnInvoiceChanged(); });
    map.Control(EN_VALUE_CHANGED, controls.settlement.isCreditNote,
                [this] { OnCreditNoteChanged(); });
    map.Command(controls.recalculation, [this] { OnRicalcolo(); });
    for (const UINT id : controls.linesLoaded)
        map.Command(id, [this] { RicalcoloPerImportazione(); });
    // Type and value are both watched because the string is rebuilt from the whole set of rows,
    // whichever part changed.
    for (const UINT id : {controls.popupIds.type, controls.popupIds.value})
        map.Control(EN_VALUE_CHANGED, id, [this] { OnStrDiscountChanged(); });
    map.Command(controls.popupIds.updateDiscount, [this] { OnUpdateDiscount(); });
}

bool PlanDiscountHook::OnAttachData() {
    tradetables::TRPianoDefault parameters(GetServerDoc());
    parameters.FindRecord();
    // The cascade flags are copied once, when the data is attached; pricing reads these copies and
    // not the parameters.
    m_InvoiceCascade = parameters.GetRecord()->InvoiceScalare;
    m_AdminCascade = parameters.GetRecord()->AdminScalare;
    m_CommCascade = parameters.GetRecord()->CommScalare;
    // Null when the host is not an invoice document; pricing then leaves out the update of the
    // document's totals.
    m_pTotals = dynamic_cast<erp::CInvoiceDoc*>(GetServerDoc());
    Attach(CreateEventManager());
    // The pop-up's rows stay in a block of the hook and reach the line only as a string. The
    // administrative block is the one attached to the document as a slave.
    m_pRows.reset(CreateRowsBlock());
    m_pAdminBlock = CreateAdminBlock();
    return AttachDBTSlave(m_pAdminBlock);
}

void PlanDiscountHook::Customize() {
    AddTabDialog(m_Settings.adminTab, m_Settings.adminTabClass, m_Settings.tabManager, -1,
                 m_Settings.tabPlacement);
}

void PlanDiscountHook::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    const DBTSlaveBuffered* lines = GetLines();
    if (!bodyEdit || !lines) return;
    for (const LinesGrid& grid : m_Settings.linesGrids) {
        // An entry without a document class fits any host. The first entry that passes both tests
        // decides, so a specific one has to stand before a general one with the same grid name.
        if (grid.documentClass && !GetServerDoc()->IsKindOf(grid.documentClass)) continue;
        if (!EqualNoCase(bodyEdit->GetRuntimeClass()->m_lpszClassName, grid.name)) continue;
        // The columns are bound to the fields of the block's own record, not to those of one of
        // its rows.
        tradetables::TPianoLineAddOn* plan = Describe(lines->GetRecord()).plan;
        if (!plan) return;
        AddPlanDiscountColumns(*bodyEdit, *plan, m_Settings.columns, grid.amountControl,
                               grid.formattedAmounts);
        return;
    }
}

// Gives an empty string when the header has no supplier, so plan reads then run with an empty
// supplier key.
DataStr PlanDiscountHook::GetSupplier() const {
    const Header header = DescribeHeader();
    return header.supplier ? *header.supplier : DataStr();
}

DataDate PlanDiscountHook::GetDocumentDate() const {
    const Header header = DescribeHeader();
    return header.date ? *header.date : DataDate();
}

// Null until OnAttachData has created the block; callers test the result.
tradetables::TAdminDiscountTotals* PlanDiscountHook::GetAdminRow() const {
    return m_pAdminBlock ? m_pAdminBlock->GetAdminDiscounts() : nullptr;
}

bool PlanDiscountHook::OnBeforeOkTransaction() {
    // The strings first: the document may have been moved to another supplier or date since
    // its lines took them, by any road.
    for (int i = 0; GetLines() && i < GetLines()->GetSize(); ++i)
        FollowPlan(Describe(GetLines()->GetRow(i)));
    // The host's save takes every line's amount again from its unit value. A line the plan
    // priced is priced again by the road that priced it: the empties hooks answer with the net
    // value, this hook's discounts, then the excise, which an intra-EU supplier's line keeps
    // out of its amount. With no one to answer, the amount is the plan's price.
    if (const DBTSlaveBuffered* lines = GetLines()) {
        // Runs after the strings have been renewed, so the prices come from the strings that will
        // be stored. A line with an empty price is left with the amount the host gave it.
        for (int i = 0; i < lines->GetSize(); ++i) {
            SqlRecord* record = lines->GetRow(i);
            const Line line = Describe(record);
            if (!line.plan || !line.price || !line.amount || line.price->IsEmpty()) continue;
            if (GetServerDoc()->FireAction("OnCalculateCustomAccisa", record) > 0) continue;
            *line.amount =
                erp::CCurrencyManager::RoundOff(line.price->GetValue() * QuantityOf(line));
        }
    }
    // Needs the discount amounts the loop above has just renewed.
    CalculateTotalAdmin();
    return CheckLines();
}

// Whatever wrote a line's strings (the plan, the pop-up, a recalculation), a line is stored
// only with discounts the plan's own lines may hold, and not priced below zero by them: one
// negative price would make every later cost of the item negative.
bool PlanDiscountHook::CheckLines() {
    const DBTSlaveBuffered* lines = GetLines();
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        const std::string refused = CheckLine(Describe(lines->GetRow(i)));
        if (refused.empty()) continue;
        GetServerDoc()->GetMessages()->Add(cwsprintf(_TB("Riga %d: ").c_str(), i + 1) + refused,
                                           CMessages::MSG_ERROR);
        return false;
    }
    return true;
}

// An empty result means the line is accepted; otherwise the text is the reason, to which
// CheckLines adds the line number.
std::string PlanDiscountHook::CheckLine(const Line& line) const {
    if (!TakesPlan(line)) return "";
    const tradetables::TPianoLineAddOn& plan = *line.plan;
    for (const DataStr* discounts :
         {&plan.InvoiceDiscount, &plan.AdminDiscount, &plan.CommercialDiscount})
        if (std::string refused = PlanLineRules::CheckString(discounts->GetString());
            !refused.empty())
            return refused;
    if (!line.netGoods) return "";
    const double net = line.netGoods->GetValue();
    // Net goods already have the invoice and administrative discounts taken off, so adding both
    // back gives the value before them. The commercial amount is left out because it was not
    // subtracted.
    const double before =
        net + plan.InvoiceDiscountAmount.GetValue() + plan.AdminDiscountAmount.GetValue();
    // Only discounts that push a price below zero are refused: 10 less 8 and 3 gives -1 and is
    // refused, while a line that was already at -5 before them passes. Epsilon lets a tiny
    // negative remainder count as zero.
    if (net > -DataMon::Epsilon || before <= -DataMon::Epsilon) return "";
    return cwsprintf(
        _TB("gli sconti portano il prezzo netto dell'articolo %s sotto zero (%s)").c_str(),
        line.item ? line.item->GetString().c_str() : "", DataMon(net).FormatData().c_str());
}

SqlRecord* PlanDiscountHook::GetCurrentLine() const {
    const DBTSlaveBuffered* lines = GetLines();
    return lines ? lines->GetCurrentRow() : nullptr;
}

// A line without quantity is charged nothing, whatever its price.
double PlanDiscountHook::QuantityOf(const Line& line) const {
    return line.qty ? line.qty->GetValue() : 0.0;
}

// The plan ------------------------------------------------------------------------------------

PlanDiscountHook::~PlanDiscountHook() = default;

// A supplier with no row for the item counts as disabled too, so no item plan is loaded for that
// pair. It reads m_Item, which has to be set before the call.
bool PlanDiscountHook::IsDisabled() {
    if (!m_pItemSuppliers)
        m_pItemSuppliers = std::make_unique<erp::TRItemSuppliers>(GetServerDoc());
    if (m_pItemSuppliers->FindRecord(m_Item, GetSupplier()) != TableReader::FOUND) return true;
    return m_pItemSuppliers->GetRecord()->Disabled;
}

void PlanDiscountHook::AppendPlan(const CRuntimeClass* linesClass, const DataStr& item) {
    // The reference is to the map's own slot, so the query made on first use is kept and serves
    // later loads of the same class.
    std::unique_ptr<PlanLinesQuery>& query = m_PlanQueries[linesClass];
    if (!query) query = std::make_unique<PlanLinesQuery>(linesClass);
    std::string discounts = m_StrDiscounts.GetString();
    const std::string loaded = query->Load(GetDocumentDate(), GetSupplier(), item);
    // The plus sign joins only two non-empty parts: "10" and "5" give "10+5", while an empty start
    // gives just "5". The result is added to m_StrDiscounts, so a caller who wants a fresh string
    // clears it first.
    if (!discounts.empty() && !loaded.empty()) discounts += "+";
    m_StrDiscounts = discounts + loaded;
}

void PlanDiscountHook::LoadItem(const CRuntimeClass* linesClass) {
    AppendPlan(linesClass, m_Item);
}

void PlanDiscountHook::LoadInvoiceDiscountFromItem() {
    if (IsDisabled()) return;
    LoadItem(RUNTIME_CLASS(tradetables::TItemSuppDiscounts));
}

void PlanDiscountHook::LoadAdminDiscountFromItem() {
    if (IsDisabled()) return;
    LoadItem(RUNTIME_CLASS(tradetables::TItemSuppAdminDiscounts));
}

bool PlanDiscountHook::LoadCommercialDiscountFromItem() {
    if (IsDisabled()) return false;
    const size_t before = m_StrDiscounts.GetString().size();
    LoadItem(RUNTIME_CLASS(tradetables::TItemSuppCommDiscounts));
    return m_StrDiscounts.GetString().size() != before;
}

// The empty item asks for the lines the supplier has for no particular item.
void PlanDiscountHook::LoadCommercialDiscountFromSupplier() {
    AppendPlan(RUNTIME_CLASS(tradetables::TSuppCommDiscounts), DataStr());
}

// The typed marks go first, because TakePlan passes over marked strings. In this order all three
// strings come from the plan, even those edited by hand.
void PlanDiscountHook::FillStrings(const Line& line) {
    ClearTyped(line);
    TakePlan(line);
    m_StrDiscounts.Clear();
}

// The gentler counterpart of FillStrings: typed strings stay. True means that at least one string
// changed and the line needs pricing again.
bool PlanDiscountHook::FollowPlan(const Line& line) {
    // A loaded line carries the discounts of the line it came from.
    if (!TakesPlan(line) || line.hasOrigin) return false;
    return TakePlan(line);
}

void PlanDiscountHook::ClearTyped(const Line& line) {
    if (!line.typed) return;
    line.typed->InvoiceDiscountTyped = false;
    line.typed->AdminDiscountTyped = false;
    line.typed->CommDiscountTyped = false;
}

// Marks only the column that was edited, so the line's other two strings go on following the plan.
// A record without the mark fields is left alone, and its strings then follow the plan as if
// untouched.
void PlanDiscountHook::MarkTyped(const Line& line, UINT column) {
    if (!line.typed) return;
    if (column == m_Settings.columns.invoice)
        line.typed->InvoiceDiscountTyped = true;
    else if (column == m_Settings.columns.admin)
        line.typed->AdminDiscountTyped = true;
    else if (column == m_Settings.columns.commercial)
        line.typed->CommDiscountTyped = true;
}

// Needs a line that passed TakesPlan. It also leaves the line's item in m_Item, where IsDisabled
// and LoadItem look for it.
bool PlanDiscountHook::TakePlan(const Line& line) {
    m_Item = *line.item;
    // One read for the item-supplier row and every kind of plan line.
    if (!m_pItemPlan) m_pItemPlan = std::make_unique<ItemPlanQuery>(GetServerDoc());
    const ItemPlanQuery::Strings strings =
        m_pItemPlan->Load(GetDocumentDate(), GetSupplier(), m_Item);
    const tradetables::TPlanDiscountsTypedAddOn* typed = line.typed;
    bool changed = false;
    const auto follow = [&](DataStr& discounts, const std::string& plan, bool byHand) {
        // An equal string is not reported as a change, which spares the line a new pricing. An
        // empty plan string does count: it clears a discount the plan no longer gives.
        if (byHand || discounts.GetString() == plan) return;
        discounts = plan;
        changed = true;
    };
    follow(line.plan->InvoiceDiscount, strings.invoice, typed && typed->InvoiceDiscountTyped);
    follow(line.plan->AdminDiscount, strings.admin, typed && typed->AdminDiscountTyped);
    follow(line.plan->CommercialDiscount, strings.commercial, typed && typed->CommDiscountTyped);
    return changed;
}

void PlanDiscountHook::FollowPlanOnLines() {
    DBTSlaveBuffered* lines = GetLines();
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        SqlRecord* record = lines->GetRow(i);
        // Only lines whose strings really changed are priced again; the others keep their values.
        if (FollowPlan(Describe(record)))
            GetServerDoc()->FireAction("OnCalculateCustomAccisa", record);
    }
}

// Renews the strings only and prices nothing. A new item drops the typed marks, since the edit was
// made for the item before it.
void PlanDiscountHook::DoItemChanged(SqlRecord* record) {
    const Line line = Describe(record);
    if (!TakesPlan(line)) return;
    FillStrings(line);
}

// The line's values ---------------------------------------------------------------------------

double PlanDiscountHook::CalculateLineDiscount(const DataStr& discounts, double value, bool cascade,
                                               const std::function<double()>& baseUnits) {
    // Lines tend to repeat the same few strings, so the latest parsed ones are kept and looked up
    // by their exact text.
    const std::string& text = discounts.GetString();
    const ReadString* found = nullptr;
    for (const ReadString& read : m_Read)
        if (read.text == text) found = &read;
    if (!found) {
        // The slots are filled in turn and the count wraps round, so the string read longest ago
        // gives way first, however often it is used.
        ReadString& read = m_Read[m_nNextRead++ % std::size(m_Read)];
        read.text = text;
        read.tokens = DiscountString::Parse(text);
        found = &read;
    }
    // Only an amount asks for the item's units: percentages are the same in any unit.
    const bool amounts = std::any_of(found->tokens.begin(), found->tokens.end(),
                                     [](const DiscountString::Token& t) { return t.amount; });
    return DiscountString::AmountOff(found->tokens, value, cascade, amounts ? baseUnits() : 1.0);
}

// Falls back to 1.0 when the item or unit is missing, the item's conversions cannot be loaded, or
// the unit has no factor. The plan's amount is then taken as if it were stated in the line's own
// unit.
double PlanDiscountHook::BaseUnitsOf(const Line& line) {
    if (!line.item || !line.uom || line.item->IsEmpty()) return 1.0;
    if (!m_pUnits) m_pUnits = std::make_unique<erp::ConversionsUoM>(GetServerDoc());
    // An item's units change only through its own document: read once per item in a row.
    if (!m_pUnits->IsLoaded() || !(m_pUnits->GetItem() == *line.item))
        if (!m_pUnits->LoadProporzioni(*line.item)) return 1.0;
    return m_pUnits->GetBaseFactor(*line.uom).value_or(1.0);
}

// Expects the value before discounts in netGoods and writes the discounted one over it. Run twice
// without a fresh value in between, it would take the discounts off twice.
void PlanDiscountHook::OnCalculateCustomNetGoods(SqlRecord* record) {
    const Line line = Describe(record);
    if (!line.plan || !line.netGoods) return;
    tradetables::TPianoLineAddOn& plan = *line.plan;
    // Kept unrounded: the line amount is the only value rounded.
    double net = line.netGoods->GetValue();
    // The plan's amounts are per base unit; the line's values per unit of its own.
    std::optional<double> units;
    // Looks up the conversion at the first string that holds an amount and shares it with the
    // others; a line with percentages only does no lookup.
    const auto baseUnits = [&] {
        if (!units) units = BaseUnitsOf(line);
        return *units;
    };
    // The order matters, as each discount is worked out on what the ones before it left. From 100,
    // an invoice discount worth 10 leaves 90, and an administrative one worth 5 leaves 85.
    const double invoice =
        CalculateLineDiscount(plan.InvoiceDiscount, net, m_InvoiceCascade, baseUnits);
    net -= invoice;
    const double admin = CalculateLineDiscount(plan.AdminDiscount, net, m_AdminCascade, baseUnits);
    net -= admin;
    // Worked out on the same net value but not taken off it: in the example the commercial
    // discount is computed on 85, and the line still costs 85.
    const double commercial =
        CalculateLineDiscount(plan.CommercialDiscount, net, m_CommCascade, baseUnits);
    // These are amounts per unit of the line, not per line: whoever needs a total multiplies by
    // the quantity.
    plan.InvoiceDiscountAmount = invoice;
    plan.AdminDiscountAmount = admin;
    plan.CommDiscountAmount = commercial;
    *line.netGoods = net;
    if (line.price) *line.price = net;
    // Rounding comes after the multiplication. At two decimals, 0.125 for 100 pieces gives 12.50,
    // whereas a net value rounded first to 0.13 would give 13.00.
    if (line.amount) *line.amount = erp::CCurrencyManager::RoundOff(net * QuantityOf(line));
    // The document's totals follow the amount: a line whose excise stays out of its amount
    // (an intra-EU supplier's) is not priced again after this.
    if (m_pTotals) m_pTotals->UpdateLineCalculations(record);
}

// The administrative row ----------------------------------------------------------------------

void PlanDiscountHook::CalculateTotalAdmin() {
    // Sums the stored unit amounts times the quantities: 0.50 on 10 pieces and 0.20 on 5 make
    // 6.00. It does not price lines itself, so they must be up to date before the call.
    double total = 0.0;
    if (const DBTSlaveBuffered* lines = GetLines()) {
        for (int i = 0; i < lines->GetSize(); ++i) {
            const Line line = Describe(lines->GetRow(i));
            if (line.plan) total += line.plan->AdminDiscountAmount.GetValue() * QuantityOf(line);
        }
    }
    tradetables::TAdminDiscountTotals* row = GetAdminRow();
    if (!row) return;
    // Both totals are emptied first, so a change of box does not leave the old total in the other
    // field. With neither box set, both stay empty.
    row->CreditNoteDiscount.Clear();
    row->SecondInvoiceDiscount.Clear();
    if (row->IsCreditNote)
        row->CreditNoteDiscount = total;
    else if (row->IsInvoice)
        // The total is settled once: a supplier marked both ways sends the credit note.
        row->SecondInvoiceDiscount = total;
}

// For recalculations under the same supplier: if the supplier has no plan, the boxes keep what the
// document already says.
void PlanDiscountHook::DoSupplierChanged() {
    TakeSettlement(false);
}

void PlanDiscountHook::TakeSettlement(bool newSupplier) {
    tradetables::TAdminDiscountTotals* row = GetAdminRow();
    if (!row) return;
    tradetables::TRSuppCommPlan reader(GetServerDoc());
    // A plan that is found sets both boxes, also over a choice made by hand on the document.
    if (reader.FindRecord(GetSupplier()) == TableReader::FOUND) {
        row->IsCreditNote = reader.GetRecord()->IsCreditNote;
        row->IsInvoice = reader.GetRecord()->IsInvoice;
    } else if (newSupplier) {
        // A supplier without a plan settles nothing: the settlement of the one before it goes,
        // or the document would still expect that supplier's credit note.
        row->IsCreditNote = false;
        row->IsInvoice = false;
    }
    CalculateTotalAdmin();
}

void PlanDiscountHook::OnSupplierChanged() {
    // The lines take the new supplier's plan before its total is worked out.
    FollowPlanOnLines();
    TakeSettlement(true);
}

// The two boxes are held opposite: ticking one clears the other, and clearing one ticks the other.
// After a change by hand exactly one is set, though a supplier's plan may set both.
void PlanDiscountHook::OnInvoiceChanged() {
    if (tradetables::TAdminDiscountTotals* row = GetAdminRow())
        row->IsCreditNote = !bool(row->IsInvoice);
    CalculateTotalAdmin();
}

void PlanDiscountHook::OnCreditNoteChanged() {
    if (tradetables::TAdminDiscountTotals* row = GetAdminRow())
        row->IsInvoice = !bool(row->IsCreditNote);
    CalculateTotalAdmin();
}

// Line events and commands --------------------------------------------------------------------

void PlanDiscountHook::OnItemChanged() {
    if (SqlRecord* line = GetCurrentLine()) DoItemChanged(line);
}

void PlanDiscountHook::OnPurchaseTypeChanged() {
    SqlRecord* record = GetCurrentLine();
    const Line line = Describe(record);
    if (!line.plan) return;
    // The excluded type loses its strings, amounts and marks, so that nothing is left to discount
    // it.
    if (line.type && line.type->GetValue() == kNoPlanLineType) {
        line.plan->InvoiceDiscount.Clear();
        line.plan->AdminDiscount.Clear();
        line.plan->CommercialDiscount.Clear();
        // The commercial amount too: the net costs read it, and no string is left to give it.
        line.plan->InvoiceDiscountAmount = 0.0;
        line.plan->AdminDiscountAmount = 0.0;
        line.plan->CommDiscountAmount = 0.0;
        ClearTyped(line);
    }
    // Does nothing for the type just cleared; a line changed to another type takes its strings
    // from the plan here, before it is priced.
    DoItemChanged(record);
    // The net value, price and amount follow the line's new strings, as on a recalculation.
    GetServerDoc()->FireAction("OnCalculateCustomAccisa", record);
}

// The full reset: strings typed by hand are replaced too, and so are those of lines loaded from
// another document. Each line is priced before the total is taken at the end.
void PlanDiscountHook::OnRicalcolo() {
    if (DBTSlaveBuffered* lines = GetLines()) {
        for (int i = 0; i < lines->GetSize(); ++i) {
            SqlRecord* record = lines->GetRow(i);
            const Line line = Describe(record);
            if (!TakesPlan(line)) continue;
            FillStrings(line);
            GetServerDoc()->FireAction("OnCalculateCustomAccisa", record);
        }
    }
    DoSupplierChanged();
}

// False for a line that came from another one, whose discounts are to be kept.
bool PlanDiscountHook::CambiaScontoOriginale(SqlRecord* record) const {
    return !Describe(record).hasOrigin;
}

// Lighter than OnRicalcolo: only strings that differ from the plan are renewed. FollowPlan stands
// last in the condition because it writes to the line, and it must not run for lines the other
// tests exclude.
void PlanDiscountHook::RicalcoloPerImportazione() {
    if (DBTSlaveBuffered* lines = GetLines()) {
        for (int i = 0; i < lines->GetSize(); ++i) {
            SqlRecord* record = lines->GetRow(i);
            const Line line = Describe(record);
            // What a person typed on a line of this document stays, as on a save.
            if (!TakesPlan(line) || !CambiaScontoOriginale(record) || !FollowPlan(line)) continue;
            // The values follow the new strings, as on a recalculation.
            GetServerDoc()->FireAction("OnCalculateCustomAccisa", record);
        }
    }
    DoSupplierChanged();
}

// The pop-up ----------------------------------------------------------------------------------

bool PlanDiscountHook::OnDblClick(UINT columnId) {
    // Kept for OnUpdateDiscount, which has only this id to tell which string the pop-up is
    // editing. A column that is none of the three opens nothing, yet the result is still true.
    m_nEditedColumn = columnId;
    if (columnId == m_Settings.columns.invoice)
        DoModifyInvoiceDiscount();
    else if (columnId == m_Settings.columns.admin)
        DoModifyAdminDiscount();
    else if (columnId == m_Settings.columns.commercial)
        DoModifyCommDiscount();
    return true;
}

void PlanDiscountHook::DoModifyInvoiceDiscount() {
    DoModifyDiscount(m_Settings.columns.invoice, "Scontistica in Fattura");
}

void PlanDiscountHook::DoModifyAdminDiscount() {
    DoModifyDiscount(m_Settings.columns.admin, "Scontistica Amministrativa");
}

void PlanDiscountHook::DoModifyCommDiscount() {
    DoModifyDiscount(m_Settings.columns.commercial, "Scontistica Commerciale");
}

// Returns the address of the line's own field, so OnUpdateDiscount can write through it. Null
// means no plan record or another column.
DataStr* PlanDiscountHook::StringOfColumn(const Line& line, UINT column) const {
    if (!line.plan) return nullptr;
    if (column == m_Settings.columns.invoice) return &line.plan->InvoiceDiscount;
    if (column == m_Settings.columns.admin) return &line.plan->AdminDiscount;
    if (column == m_Settings.columns.commercial) return &line.plan->CommercialDiscount;
    return nullptr;
}

void PlanDiscountHook::DoModifyDiscount(UINT column, const char* title) {
    // No pop-up while the document is only being browsed.
    if (GetServerDoc()->GetFormMode() == CUiDocument::BROWSE) return;
    const Line line = Describe(GetCurrentLine());
    const DataStr* discounts = StringOfColumn(line, column);
    if (!TakesPlan(line) || !discounts || !m_pRows) return;
    m_nEditedColumn = column;
    m_Title = SourceStrings::Load("PlanDiscountHook", title);
    // Has to come before the plan is read below, as IsDisabled and LoadItem take the item from
    // here.
    m_Item = *line.item;
    m_ItemText = line.itemText ? *line.itemText : DataStr();
    m_StrDiscounts.Clear();
    // Rows of an earlier line never show: the block is emptied whatever the plan gives.
    m_pRows->RemoveAll();
    // An empty string is offered the plan's discounts as a starting point. They reach the line
    // only when OnUpdateDiscount runs, so closing the pop-up leaves it empty.
    if (discounts->IsEmpty()) {
        const bool disabled = IsDisabled();
        if (column == m_Settings.columns.invoice && !disabled)
            LoadItem(RUNTIME_CLASS(tradetables::TItemSuppDiscounts));
        else if (column == m_Settings.columns.admin && !disabled)
            LoadItem(RUNTIME_CLASS(tradetables::TItemSuppAdminDiscounts));
        else if (column == m_Settings.columns.commercial) {
            if (!disabled) LoadItem(RUNTIME_CLASS(tradetables::TItemSuppCommDiscounts));
            // The supplier's general discounts step in when the item has none of its own, and also
            // when the item is disabled for that supplier.
            if (m_StrDiscounts.IsEmpty()) LoadCommercialDiscountFromSupplier();
        }
    } else {
        m_StrDiscounts = *discounts;
    }
    // Fills the rows from the chosen string before a view is created to show them.
    LoadFromStrDiscounts();
    // A pop-up that is already open is used again, so there is a single view on the one block of
    // rows.
    if (!GetCurrentView())
        GetServerDoc()->CreateSlaveView(GetPopupClass(), m_Title, GetServerDoc()->GetRuntimeClass(),
                                        "");
}

void PlanDiscountHook::LoadFromStrDiscounts() {
    if (m_pRows) m_pRows->LoadFromString(m_StrDiscounts.GetString());
}

CAbstractFormView* PlanDiscountHook::GetCurrentView() const {
    for (CAbstractFormView* view : GetServerDoc()->GetViews())
        if (view->IsKindOf(GetPopupClass())) return view;
    return nullptr;
}

void PlanDiscountHook::OnBuildDataControlLinks(CAbstractFormView* view) {
    // Other views of the document pass through here too; only the pop-up, known by its class name,
    // gets the title.
    if (!view ||
        !EqualNoCase(view->GetRuntimeClass()->m_lpszClassName, GetPopupClass()->m_lpszClassName))
        return;
    if (CWnd* title = view->FindControl(m_Settings.popupIds.title)) title->SetWindowText(m_Title);
}

// The pop-up's rows are discounts of the plan: a value the plan tabs would refuse is refused
// as it is typed, with its type or with its value.
bool PlanDiscountHook::OnValueTyped(CParsedCtrl*, DataObj* value) {
    for (int i = 0; m_pRows && i < m_pRows->GetSize(); ++i) {
        const tradetables::TItemSuppDiscounts* row = m_pRows->GetLine(i);
        // The edited row is found by address: the value passed in is the very field of one of the
        // rows. A value that belongs to no row is accepted.
        if (value != &row->DiscountValue && value != &row->DiscountType) continue;
        return RefuseRow(*row);
    }
    return true;
}

// True means the row is accepted, false that it was refused and an error was added to the
// messages. Type and value are checked together, since the check takes both.
bool PlanDiscountHook::RefuseRow(const tradetables::TDiscountLines& row) {
    const std::string refused =
        PlanLineRules::CheckValue(row.DiscountType.GetValue(), row.DiscountValue.GetValue());
    if (refused.empty()) return true;
    GetServerDoc()->GetMessages()->Add(refused, CMessages::MSG_ERROR);
    return false;
}

// The way back from LoadFromStrDiscounts: the string is rebuilt from the rows as they stand now.
void PlanDiscountHook::OnStrDiscountChanged() {
    if (m_pRows) m_StrDiscounts = m_pRows->ToString();
}

void PlanDiscountHook::OnUpdateDiscount() {
    SqlRecord* record = GetCurrentLine();
    const Line line = Describe(record);
    DataStr* discounts = StringOfColumn(line, m_nEditedColumn);
    // The line is looked up again rather than remembered, so the string goes to the line that is
    // current now, provided it still takes the plan.
    if (!TakesPlan(line) || !discounts) return;
    // The line keeps its string while a row holds what the plan may not.
    for (int i = 0; m_pRows && i < m_pRows->GetSize(); ++i)
        if (!RefuseRow(*m_pRows->GetLine(i))) return;
    // Rebuilds the string from the rows just checked, so what is stored is exactly what passed.
    OnStrDiscountChanged();
    *discounts = m_StrDiscounts;
    // From here on the plan leaves this string alone, also when it was stored unchanged or
    // emptied.
    MarkTyped(line, m_nEditedColumn);
    // Prices the line once the string is in place, since the discounts are read from the record.
    GetServerDoc()->FireAction("OnCalculateCustomAccisa", record);
    if (CAbstractFormView* view = GetCurrentView()) GetServerDoc()->PostCloseView(view);
}

}  // namespace tradeparts
