/*
 * Applies one discount plan, edited once, to many items of a supplier. CheckChooseItemsPage fills
 * the item list through LoadItemsList, ChecksItemsList reduces the selected rows to one reference
 * plan and loads it into the editor, and EseguiDezudAreduvurodo writes the editor's rows to each
 * selected item. These steps share the list, the editor, the reference plan and row, and the
 * copies of the stored rows taken at load time, so they have to run in that order. The chosen kind
 * picks one record and one table object, which serve both the reading and the rewrite.
 */
#include "dezudareduvurodo/batchdocuments/BDWizardCreaCommPlan.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <initializer_list>
#include <utility>

#include "dezudareduvurodo/batchdocuments/BatchChoices.h"
#include "dezudareduvurodo/batchdocuments/DBTCommPlanDetail.h"
#include "dezudareduvurodo/batchdocuments/DBTGenericDiscount.h"
#include "dezudareduvurodo/batchdocuments/TradeBatchesIds.h"
#include "dezudareduvurodo/components/DiscountString.h"
#include "dezudareduvurodo/components/PlanLineRules.h"
#include "dezudareduvurodo/dbl/TItemSuppAdminDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppCommDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppDiscounts.h"
#include "erp/core/HKLCompanyFiscalYears.h"
#include "erp/core/HKLCustSupp.h"
#include "erp/items/MultiSelectionItemsIds.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemSuppliers.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CTBToolBar.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/CWizardFormView.h"
#include "tbgenlib/ParsedControls.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "tbges/CompanyInfo.h"
#include "tbges/DBTObject.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlReadSnapshot.h"
#include "tboledb/SqlTable.h"
#include "tboledb/SqlText.h"

namespace tradebatches {

IMPLEMENT_DYNCREATE(BDWizardCreaCommPlan, erp::DMultiSelectionItems)

using tradetables::TItemDiscountLines;
using tradetables::TItemSuppDiscounts;

// The kind flags form one radio group and the mode flags another. Each handler passes the flag
// that changed together with its whole group, so a flag added to a group has to be added to each
// list of that group.
BDWizardCreaCommPlan::BDWizardCreaCommPlan() {
    SetBatch();
    Supplier.SetUpperCase();
    BeginMessageMap()
        .Control(
            EN_VALUE_CHANGED, IDC_WCP_INVOICE,
            [this] {
                ChooseRadio(InvoiceDiscount, {&InvoiceDiscount, &AdminDiscount, &CommDiscount});
            })
        .Control(EN_VALUE_CHANGED, IDC_WCP_ADMIN,
                 [this] {
                     ChooseRadio(AdminDiscount, {&InvoiceDiscount, &AdminDiscount, &CommDiscount});
                 })
        .Control(EN_VALUE_CHANGED, IDC_WCP_COMM,
                 [this] {
                     ChooseRadio(CommDiscount, {&InvoiceDiscount, &AdminDiscount, &CommDiscount});
                 })
        .Control(EN_VALUE_CHANGED, IDC_WCP_MODIFY,
                 [this] {
                     ChooseRadio(ModifyDiscount, {&ModifyDiscount, &CopyDiscount});
                 })
        .Control(EN_VALUE_CHANGED, IDC_WCP_COPY,
                 [this] {
                     ChooseRadio(CopyDiscount, {&ModifyDiscount, &CopyDiscount});
                 })
        .Control(EN_VALUE_CHANGED, erp::msi_ids::IDC_MSI_ALL, [this] { OnAllTheItemsChanged(); })
        .Command(ID_SEL_DESEL, [this] { OnSelDesel(); });
}

BDWizardCreaCommPlan::~BDWizardCreaCommPlan() = default;

// Any value other than kAdmin and kComm gives the invoice class, the same fallback GetKind uses.
const CRuntimeClass* BDWizardCreaCommPlan::LinesClass(Kind kind) {
    switch (kind) {
        case kAdmin:
            return RUNTIME_CLASS(tradetables::TItemSuppAdminDiscounts);
        case kComm:
            return RUNTIME_CLASS(tradetables::TItemSuppCommDiscounts);
        default:
            return RUNTIME_CLASS(tradetables::TItemSuppDiscounts);
    }
}

// InvoiceDiscount is not read: invoice is what remains when neither other flag is set. If both
// others were set, the administrative kind would win.
BDWizardCreaCommPlan::Kind BDWizardCreaCommPlan::GetKind() const {
    if (AdminDiscount) return kAdmin;
    if (CommDiscount) return kComm;
    return kInvoice;
}

bool BDWizardCreaCommPlan::OnAttachData() {
    SetFormTitle(_TB("Wizard di creazione del Piano commerciale"));
    m_pItemsList = std::make_unique<DBTCommPlanDetail>(this);
    m_pEditor = std::make_unique<DBTGenericDiscount>(this);
    // The Kind value is the index into m_Lines and m_LineTables, so the enum has to stay
    // contiguous from 0 and match the arrays' size of 3.
    for (int kind = kInvoice; kind <= kComm; ++kind) {
        m_Lines[kind].reset(
            dynamic_cast<TItemDiscountLines*>(LinesClass(Kind(kind))->CreateObject()));
        // The table keeps working on the record it is given here. m_Lines is declared before
        // m_LineTables in the class, so on destruction the tables go first and the records after
        // them. The session is the updatable one because AddNewDiscount writes through this same
        // table.
        m_LineTables[kind] =
            std::make_unique<SqlTable>(m_Lines[kind].get(), GetUpdatableSqlSession());
    }
    m_pHKLSupplier = static_cast<erp::HKLCustSupp*>(AttachHotLink(new erp::HKLCustSupp));
    m_pHKLSupplier->MustExistData(true);
    m_pHKLSupplier->EnableAddOnFly(false);
    m_pHKLSupplier->SetSelCustSupp(1);
    m_pHKLYears =
        static_cast<erp::HKLCompanyFiscalYears*>(AttachHotLink(new erp::HKLCompanyFiscalYears));
    m_pHKLYears->MustExistData(true);
    m_pHKLYears->EnableAddOnFly(false);
    return true;
}

bool BDWizardCreaCommPlan::OnInitDocument() {
    for (const UINT button : {33143u, 33144u, 0u}) DeleteButton(button);
    FiscalYear = AfxGetCompanyInfo()->GetFiscalYearNo();
    Startingdate = AfxGetApplicationDate();
    // The end date may stay empty: ChecksTabMain and CheckCommPlan ask for a start date only.
    Endingdate.Clear();
    InvoiceDiscount = true;
    AdminDiscount = false;
    CommDiscount = false;
    ModifyDiscount = true;
    CopyDiscount = false;
    // Set before SetBitmapSelDesel, which picks the button image from this flag.
    m_bSelection = true;
    SetBitmapSelDesel();
    ResetChoices();
    return true;
}

// For a refusal with a single reason: the text is added and shown at once. Checks that can find
// several reasons add them one by one and call ShowMessages at the end.
void BDWizardCreaCommPlan::Refuse(const std::string& text, int type) {
    GetMessages()->Add(text, type);
    ShowMessages();
}

void BDWizardCreaCommPlan::ShowMessages() {
    ShowMessagesOf(*this);
}

bool BDWizardCreaCommPlan::ChecksTabMain() {
    // Drops the messages of an earlier attempt, which would otherwise be shown again with the new
    // ones.
    GetMessages()->ClearMessages();
    if (FiscalYear.IsEmpty() || Supplier.IsEmpty() || Startingdate.IsEmpty()) {
        Refuse(_TB("Mancano dati essenziali per il Piano commerciale!"), CDiagnostic::TYPE_WARNING);
        return false;
    }
    return true;
}

bool BDWizardCreaCommPlan::CheckChooseItemsPage() {
    GetMessages()->ClearMessages();
    // A failure here does not stop the checks below: each one adds its own message, so the user
    // sees all the problems of the page together.
    bool ok = OnCheckChoices();
    const auto fail = [&](const std::string& text) {
        GetMessages()->Add(text, CDiagnostic::TYPE_WARNING);
        ok = false;
    };
    if (!m_AllItems) {
        // One end of the item range is enough. Only a range with both ends empty is refused.
        if (m_SelItems && m_FromItem.IsEmpty() && m_ToItem.IsEmpty())
            fail(_TB("Nessun articolo selezionato!"));
        if (m_SelCommodity && m_CommodityCtg.IsEmpty())
            fail(_TB("Nessuna categoria merceologica selezionata!"));
        if (m_SelHomogeneous && m_HomogeneousCtg.IsEmpty())
            fail(_TB("Nessuna categoria omogenea selezionata!"));
        // A code or description pattern counts as a selection by itself: with m_CodeLike filled
        // and the three options off, this check passes.
        if (m_CodeLike.IsEmpty() && m_DescriLike.IsEmpty() && !m_SelItems && !m_SelCommodity &&
            !m_SelHomogeneous)
            fail(_TB("Nessuna categoria articolo selezionata."));
    }
    if (!ok) {
        ShowMessages();
        return false;
    }
    RegisterSelections();
    // The result is not tested because LoadItemsList returns true even for an empty list: the user
    // gets a warning and the page is still accepted.
    LoadItemsList();
    return true;
}

// The item list and the editor are left as they are, since LoadItemsList and LoadGenericDiscount
// each empty their own before refilling it. A reference row of -1 means that no plan has been
// picked as the reference.
void BDWizardCreaCommPlan::ResetChoices() {
    m_ReferencePlan.clear();
    m_ReferenceOtherDescription.clear();
    m_nReferenceRow = -1;
    m_CurrentLines.clear();
    m_PreviousLines.clear();
    RegisterSelections();
}

std::set<std::string> BDWizardCreaCommPlan::QueryItemsSupp(const DataStr& supplier) {
    erp::TItemSuppliers pair;
    SqlTable table(&pair, GetReadOnlySqlSession());
    table.Open(false);
    table.Select(pair.Item);
    table.AddFilterParam(pair.Supplier, "Supp");
    table.SetParamValue("Supp", supplier);
    std::set<std::string> items;
    // Codes go in as upper case because LoadItemsList looks them up the same way: a pair stored as
    // "ab1" matches an item stored as "AB1".
    for (table.Query(); !table.IsEOF(); table.MoveNext())
        items.insert(ToUpper(pair.Item.GetString()));
    table.Close();
    return items;
}

// Joins three sources in memory by upper-case item code: the items the supplier supplies, their
// plans for the two years, and the item query built from the user's choices. The item query drives
// the loop, so it decides the order of the rows.
bool BDWizardCreaCommPlan::LoadItemsList() {
    m_pItemsList->RemoveAll();
    m_CurrentLines.clear();
    m_PreviousLines.clear();
    const Kind kind = GetKind();
    const int year = FiscalYear;
    // The plans shown and the lines kept as read come from one snapshot of the company.
    const SqlReadSnapshot reads(GetTBContext()->GetConnection());
    const TItemDiscountLines& rec = *m_Lines[kind];
    // Only the supplied items' lines: the list shows no other, and they are found by item.
    const erp::TItemSuppliers pair;
    // Unlike LoadDiscounts, this read has no filter on IsDisabled. AddNewDiscount deletes disabled
    // lines too, so a change to one of them also has to stop the rewrite.
    m_LinesRead.Read(*GetTBContext()->GetConnection(), rec.GetTableName(),
                     {{rec.GetColumnName(&rec.Supplier), Supplier.GetDbValue()},
                      {rec.GetColumnName(&rec.FiscalYear), DataInt(year).GetDbValue()}},
                     rec.GetColumnName(&rec.Item),
                     {pair.GetTableName(),
                      pair.GetColumnName(&pair.Item),
                      {{pair.GetColumnName(&pair.Supplier), Supplier.GetDbValue()}}});
    m_PairsRead.Read(*GetTBContext()->GetConnection(), pair.GetTableName(),
                     {{pair.GetColumnName(&pair.Supplier), Supplier.GetDbValue()}},
                     pair.GetColumnName(&pair.Item));
    const std::set<std::string> supplied = QueryItemsSupp(Supplier);
    const auto current = LoadDiscounts(kind, Supplier, year, true);
    // The previous year's plan string is read in both modes because the list shows it beside the
    // current one. Its descriptions and lines are needed only for a copy. With FiscalYear 2024
    // this reads 2023.
    const auto previous = LoadDiscounts(kind, Supplier, year - 1, CopyDiscount);
    // Static because planOf returns a reference to it for an item without lines. Such an item
    // still gets a row, with an empty plan.
    static const ItemPlan kNoPlan;
    const auto planOf = [](const std::map<std::string, ItemPlan>& plans,
                           const std::string& item) -> const ItemPlan& {
        const auto found = plans.find(item);
        return found == plans.end() ? kNoPlan : found->second;
    };
    MSI_AllocateTables();
    MSI_OpenTables();
    // Skipped when all items are wanted, which leaves only the two filters below: items that have
    // suppliers and are not disabled.
    if (!m_AllItems) DefineQueryItems();
    SqlTable& items = *GetItemsTable();
    erp::TItem& item = *GetItemRec();
    items.AddFilterParam(item.HasSuppliers, "HasSupp");
    items.SetParamValue("HasSupp", DataBool(true));
    items.AddFilterParam(item.Disabled, "Disabled");
    items.SetParamValue("Disabled", DataBool(false));
    for (items.Query(); !items.IsEOF(); items.MoveNext()) {
        const std::string code = ToUpper(item.Item.GetString());
        // HasSuppliers does not say which supplier, so items that only others supply are dropped
        // here.
        if (!supplied.contains(code)) continue;
        auto* detail = dynamic_cast<TCommPlanDetail*>(m_pItemsList->AddRecord());
        if (!detail) break;
        const ItemPlan& now = planOf(current, code);
        const ItemPlan& before = planOf(previous, code);
        detail->Sel = m_bSelection;
        detail->Item = item.Item;
        detail->Description = item.Description;
        detail->CommercialPlan = now.plan;
        // The description has to belong to the same year as the plan it is compared with: the
        // current plan when modifying, the old one when copying. CreateProgressivo and both
        // same-plan checks rely on this.
        detail->OtherDescription = CopyDiscount ? before.otherDescription : now.otherDescription;
        detail->OldCommercialPlan = before.plan;
        // Lines are appended item by item in line order. LoadOtherDescription depends on that
        // order to match the nth line of an item with the nth row of the editor.
        m_CurrentLines.insert(m_CurrentLines.end(), now.lines.begin(), now.lines.end());
        if (CopyDiscount)
            m_PreviousLines.insert(m_PreviousLines.end(), before.lines.begin(), before.lines.end());
    }
    if (m_pItemsList->GetSize() == 0) {
        GetMessages()->Add(_TB("Nessun articolo per le selezioni effettuate."),
                           CDiagnostic::TYPE_WARNING);
        ShowMessages();
    }
    // Runs after the loop because a row's number depends on the plans of the rows before it.
    CreateProgressivo();
    MSI_CloseTables();
    return true;
}

std::map<std::string, BDWizardCreaCommPlan::ItemPlan> BDWizardCreaCommPlan::LoadDiscounts(
    Kind kind, const DataStr& supplier, int year, bool withDescriptions) {
    TItemDiscountLines& rec = *m_Lines[kind];
    SqlTable& table = *m_LineTables[kind];
    // An exception during an earlier read or rewrite skips the Close at its end, so this shared
    // table may still be open.
    if (table.IsOpen()) table.Close();
    table.Open(false);
    table.ClearQuery();
    // Only what the plans are made of: each line's other columns would be read for nothing.
    for (DataObj* column : std::initializer_list<DataObj*>{&rec.Item, &rec.Line, &rec.DiscountType,
                                                           &rec.DiscountValue, &rec.Description,
                                                           &rec.Startingdate, &rec.Endingdate})
        table.Select(*column);
    // Only the supplier's items, which the list shows: found through the lines' index on the
    // item, where a filter on the supplier and year alone reads every supplier's lines.
    const erp::TItemSuppliers pair;
    table.SetFilter(cwsprintf("%s IN (SELECT %s FROM %s WHERE %s = ?)",
                              table.GetColumnName(rec.Item).c_str(),
                              QuoteSqlName(pair.GetColumnName(&pair.Item)).c_str(),
                              QuoteSqlName(pair.GetTableName()).c_str(),
                              QuoteSqlName(pair.GetColumnName(&pair.Supplier)).c_str()));
    // P1 fills the question mark in the hand-written filter, so it is added before the parameters
    // of the filters that follow it. The supplier is bound twice: P1 for the item-supplier pairs,
    // P2 for the discount lines.
    table.AddParam("P1", rec.Supplier);
    table.AddFilterParam(rec.Supplier, "P2");
    table.AddFilterParam(rec.IsDisabled, "P4");
    table.AddFilterParam(rec.FiscalYear, "P5");
    table.AddSortColumn(rec.Item);
    // The plan string is built by appending, so the line order is part of the plan: the same
    // discounts in another order make a different plan.
    table.AddSortColumn(rec.Line);
    table.SetParamValue("P1", supplier);
    table.SetParamValue("P2", supplier);
    table.SetParamValue("P4", DataBool(false));
    table.SetParamValue("P5", DataInt(year));
    std::map<std::string, ItemPlan> plans;
    // Walked row by row: the lines of a large supplier are never all held at once.
    table.ForEachRow([&] {
        // The first line of an item creates its entry and the later ones extend it. An item with
        // no enabled line in the year is absent from the map.
        ItemPlan& plan = plans[ToUpper(rec.Item.GetString())];
        tradeparts::DiscountString::AppendToken(plan.plan, rec.DiscountType.GetValue(),
                                                rec.DiscountValue.GetValue());
        if (!withDescriptions) return true;
        // Gives the same-plan checks one text to compare: two items match only if the descriptions
        // and dates of all their lines agree, as well as their discounts.
        plan.otherDescription += rec.Description.FormatData() + "+" +
                                 rec.Startingdate.FormatData() + "+" + rec.Endingdate.FormatData();
        plan.lines.push_back({rec.Item, rec.Description, rec.Startingdate, rec.Endingdate});
        return true;
    });
    table.Close();
    return plans;
}

void BDWizardCreaCommPlan::CreateProgressivo() {
    // Rows of one plan and one description share a number, the numbers following the order of
    // each group's first row: one look-up a row, not a pass over the rows after it.
    std::map<std::pair<std::string, std::string>, long> numbers;
    const int size = m_pItemsList->GetSize();
    for (int i = 0; i < size; ++i) {
        TCommPlanDetail& row = *m_pItemsList->GetDetail(i);
        const DataStr& plan = CopyDiscount ? row.OldCommercialPlan : row.CommercialPlan;
        // Taken before the insertion and used only if the pair is new, as try_emplace keeps the
        // number of a pair already there. Rows with plans A, B, A, C and equal descriptions get 1,
        // 2, 1, 3: the third row finds A and its next value of 3 goes unused until C.
        const long next = static_cast<long>(numbers.size()) + 1;
        row.Progressivo =
            numbers.try_emplace({plan.GetString(), row.OtherDescription.GetString()}, next)
                .first->second;
    }
}

// Takes the first selected row that has a plan, looking at the previous year's plan when copy is
// true. Selected rows without a plan are passed over.
int BDWizardCreaCommPlan::ReferenceRow(bool copy) const {
    for (int i = 0; i < m_pItemsList->GetSize(); ++i) {
        const TCommPlanDetail& row = *m_pItemsList->GetDetail(i);
        const DataStr& plan = copy ? row.OldCommercialPlan : row.CommercialPlan;
        if (row.Sel && !plan.IsEmpty()) return i;
    }
    return -1;
}

// Selected rows without a plan do not conflict with the others; they simply receive the edited
// plan. Plans "10%", empty and "10%" with equal descriptions pass, while "10%" and "5%" fail. The
// reference row, plan and description set here are what the editor is then filled from.
bool BDWizardCreaCommPlan::ChecksSameCommPlan() {
    m_nReferenceRow = ReferenceRow(false);
    m_ReferencePlan.clear();
    m_ReferenceOtherDescription.clear();
    // No selected item has a plan yet, so there is nothing to compare, and the empty reference
    // plan leaves the editor without rows.
    if (m_nReferenceRow < 0) return true;
    const TCommPlanDetail& reference = *m_pItemsList->GetDetail(m_nReferenceRow);
    m_ReferencePlan = reference.CommercialPlan.GetString();
    m_ReferenceOtherDescription = reference.OtherDescription.GetString();
    for (int i = 0; i < m_pItemsList->GetSize(); ++i) {
        const TCommPlanDetail& row = *m_pItemsList->GetDetail(i);
        if (!row.Sel || row.CommercialPlan.IsEmpty()) continue;
        if (row.CommercialPlan.GetString() != m_ReferencePlan ||
            row.OtherDescription.GetString() != m_ReferenceOtherDescription)
            return false;
    }
    return true;
}

bool BDWizardCreaCommPlan::ChecksSameOldCommPlan() {
    m_nReferenceRow = ReferenceRow(true);
    m_ReferencePlan.clear();
    m_ReferenceOtherDescription.clear();
    const int scanned = m_nReferenceRow < 0 ? m_pItemsList->GetSize() : m_nReferenceRow + 1;
    bool current = false;
    for (int i = 0; i < scanned; ++i) {
        const TCommPlanDetail& row = *m_pItemsList->GetDetail(i);
        if (row.Sel && !row.CommercialPlan.IsEmpty()) current = true;
    }
    // No is the default button, and any answer but Yes stops the copy. No message is added in that
    // case, since the user has just made the choice.
    if (current && AfxTBMessageBox(_TB("Per alcuni articoli esiste già un Piano commerciale per "
                                       "l'esercizio corrente.\nContinuare la copia?"),
                                   MB_YESNO | MB_ICONSTOP, IDNO) != IDYES)
        return false;
    if (m_nReferenceRow < 0) return true;
    const TCommPlanDetail& reference = *m_pItemsList->GetDetail(m_nReferenceRow);
    m_ReferencePlan = reference.OldCommercialPlan.GetString();
    m_ReferenceOtherDescription = reference.OtherDescription.GetString();
    for (int i = 0; i < m_pItemsList->GetSize(); ++i) {
        const TCommPlanDetail& row = *m_pItemsList->GetDetail(i);
        if (!row.Sel || row.OldCommercialPlan.IsEmpty()) continue;
        if (row.OldCommercialPlan.GetString() != m_ReferencePlan ||
            row.OtherDescription.GetString() != m_ReferenceOtherDescription) {
            // Added here and not by ChecksItemsList, which cannot tell differing plans from a copy
            // the user declined: both come back as false.
            GetMessages()->Add(_TB("Sono stati selezionati Piani commerciali differenti."),
                               CDiagnostic::TYPE_WARNING);
            return false;
        }
    }
    return true;
}

bool BDWizardCreaCommPlan::ChecksItemsList() {
    GetMessages()->ClearMessages();
    if (CopyDiscount) {
        if (!ChecksSameOldCommPlan()) {
            ShowMessages();
            return false;
        }
    } else if (!ChecksSameCommPlan()) {
        Refuse(_TB("Sono stati selezionati Piani commerciali differenti."),
               CDiagnostic::TYPE_WARNING);
        return false;
    }
    // Needs the reference plan set by the check above, and has to come before
    // LoadOtherDescription, which fills existing editor rows and adds none.
    LoadGenericDiscount();
    LoadOtherDescription();
    return true;
}

// Splits the reference plan at each plus sign into one editor row per discount. For "10%+e5,5",
// the part "10%" becomes a percentage of 10, and "e5,5" becomes an amount of 5.5 because it starts
// with e.
void BDWizardCreaCommPlan::LoadGenericDiscount() {
    m_pEditor->RemoveAll();
    std::string part;
    const auto add = [this](std::string text) {
        auto* row = dynamic_cast<TItemSuppDiscounts*>(m_pEditor->AddRecord());
        if (!row) return;
        // Reading the first character is valid because add is called only with parts that are not
        // empty. It has to be read before the e is erased below.
        row->DiscountType = DataEnum(text.front() == 'e' ? tradetables::DiscountTypeAmount
                                                         : tradetables::DiscountTypePercentage);
        std::erase(text, 'e');
        std::erase(text, '%');
        std::replace(text.begin(), text.end(), ',', '.');
        const std::string number = Trim(text);
        double value = 0.0;
        // from_chars accepts only a point as decimal separator and does not skip leading blanks,
        // hence the replacement and the trim above. Text that is not a number leaves the value at
        // 0.
        std::from_chars(number.data(), number.data() + number.size(), value);
        row->DiscountValue = value;
    };
    for (const char c : m_ReferencePlan) {
        if (c != '+') {
            part += c;
            continue;
        }
        if (!part.empty()) add(part);
        part.clear();
    }
    // The last discount has no plus sign after it, so the loop leaves it in part.
    if (!part.empty()) add(part);
}

void BDWizardCreaCommPlan::LoadOtherDescription() {
    // The item whose plan is the reference gives the descriptions and dates; without one (no
    // selected item has a plan) the first selected row, else the last.
    int source = m_nReferenceRow;
    for (int i = 0; source < 0 && i < m_pItemsList->GetSize(); ++i)
        if (m_pItemsList->GetDetail(i)->Sel) source = i;
    if (source < 0) source = m_pItemsList->GetSize() - 1;
    // Still negative only when the list is empty.
    if (source < 0) return;
    const DataStr item = m_pItemsList->GetDetail(source)->Item;
    const DiscountsArray& lines = CopyDiscount ? m_PreviousLines : m_CurrentLines;
    int n = 0;
    for (const DiscountsArrayElem& elem : lines) {
        if (elem.Item.GetString() != item.GetString()) continue;
        // An item can have more lines than the editor has rows; the extra ones are ignored.
        if (n >= m_pEditor->GetSize()) break;
        TItemSuppDiscounts& row = *m_pEditor->GetDetail(n++);
        row.Description = elem.Description;
        // A copied plan takes the validity chosen at the start of the wizard, not last year's
        // dates. The descriptions are carried over unchanged.
        row.Startingdate = CopyDiscount ? Startingdate : elem.Startingdate;
        row.Endingdate = CopyDiscount ? Endingdate : elem.Endingdate;
    }
}

// An editor without rows fails, so the wizard cannot be used to delete a plan. Each row needs a
// value and a start date.
bool BDWizardCreaCommPlan::CheckCommPlan() {
    bool ok = m_pEditor->GetSize() > 0;
    for (int i = 0; ok && i < m_pEditor->GetSize(); ++i) {
        const TItemSuppDiscounts& row = *m_pEditor->GetDetail(i);
        ok = !row.DiscountValue.IsEmpty() && !row.Startingdate.IsEmpty();
    }
    return ok;
}

void BDWizardCreaCommPlan::OnBatchExecute() {
    auto* wizard = dynamic_cast<CWizardFormView*>(GetFirstView());
    // The page is checked only when there is a wizard view with pages; without one the batch runs
    // directly. On an earlier page the editor may not yet hold the plan for the current choices.
    if (wizard && wizard->GetPages() &&
        wizard->GetPages()->GetActiveDialogId() != IDD_WCP_COMM_PLAN_PAGE) {
        GetMessages()->Add(_TB("Il Piano commerciale si scrive dall'ultima pagina."),
                           CDiagnostic::TYPE_ERROR);
        return;
    }
    EseguiDezudAreduvurodo();
}

// All the checks come before ModifyDiscountLines, so a refusal costs no transaction. It stops at
// the first check that fails.
bool BDWizardCreaCommPlan::EseguiDezudAreduvurodo() {
    GetMessages()->ClearMessages();
    // Asking again after a success reports success and writes nothing.
    if (m_bDone) return true;
    if (!CheckCommPlan()) {
        // Nothing is written: the run that asked for it has failed.
        Refuse(_TB("Mancano dati essenziali per il Piano commerciale."), CDiagnostic::TYPE_ERROR);
        return false;
    }
    // Check returns the reason for a refusal, or an empty text when the row is accepted. Rows are
    // numbered from 1 for the user, so index 0 is reported as "Riga 1".
    for (int i = 0; i < m_pEditor->GetSize(); ++i)
        if (const std::string refused =
                tradeparts::PlanLineRules::Check(*m_pEditor->GetDetail(i), FiscalYear);
            !refused.empty()) {
            Refuse(cwsprintf("Riga %d: ", i + 1) + refused, CDiagnostic::TYPE_ERROR);
            return false;
        }
    // A run that would write nothing says so: no item is selected, or the supplier has none.
    if (!AnySelected()) {
        Refuse(m_pItemsList->GetSize() == 0
                   ? cwsprintf(_TB("Nessun articolo del fornitore %s trovato: il Piano commerciale "
                                   "non è stato scritto.")
                                   .c_str(),
                               Supplier.GetString().c_str())
                   : _TB("Nessun articolo selezionato: il Piano commerciale non è stato scritto."),
               CDiagnostic::TYPE_ERROR);
        return false;
    }
    // ModifyDiscountLines only collects its messages. They are shown here, once its transaction
    // scope has ended.
    if (!ModifyDiscountLines()) {
        ShowMessages();
        return false;
    }
    GetMessages()->Add(CopyDiscount ? _TB("Piano commerciale copiato con successo.")
                                    : _TB("Piano commerciale creato/modificato con successo."),
                       CDiagnostic::TYPE_INFO);
    ShowMessages();
    // Set before DisableControlsForBatch, which makes the fields read-only on the strength of this
    // flag.
    m_bDone = true;
    DisableControlsForBatch();
    // Only closing remains.
    if (auto* wizard = dynamic_cast<CWizardFormView*>(GetFirstView())) {
        const bool pWnd = wizard->LeaveOnlyCancel(_TB("&Fine"));
        TB_ASSERT(pWnd, "BDWizardCreaCommPlan::EseguiDezudAreduvurodo");
    }
    return true;
}

bool BDWizardCreaCommPlan::AnySelected() const {
    for (int i = 0; i < m_pItemsList->GetSize(); ++i)
        if (m_pItemsList->GetDetail(i)->Sel) return true;
    return false;
}

// Every selected item's lines are rewritten in one transaction: a failure leaves every item
// with the lines it had.
bool BDWizardCreaCommPlan::ModifyDiscountLines() {
    // Each return before Commit leaves the scope uncommitted, which is what undoes the items
    // already rewritten.
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        GetMessages()->Add(_TB("Impossibile aprire una nuova transazione."),
                           CDiagnostic::TYPE_ERROR);
        return false;
    }
    try {
        const Kind kind = GetKind();
        SqlConnection& connection = *GetTBContext()->GetConnection();
        // Each item is compared just before its own rewrite. The comparison is made by item code,
        // so rewriting one item does not disturb the check of the next.
        for (int i = 0; i < m_pItemsList->GetSize(); ++i) {
            const TCommPlanDetail& row = *m_pItemsList->GetDetail(i);
            if (!row.Sel) continue;
            // Under the write lock: lines another user wrote since the list was read are kept.
            if (!m_LinesRead.IsStoredAsRead(connection, row.Item.GetDbValue())) {
                GetMessages()->Add(
                    cwsprintf(_TB("Piano commerciale non scritto: le righe dell'articolo %s sono "
                                  "cambiate nel frattempo (%s).")
                                  .c_str(),
                              row.Item.GetString().c_str(), DBTObject::kChangedByAnotherUser),
                    CDiagnostic::TYPE_ERROR);
                // If the third item has changed, the first two are already rewritten in the open
                // transaction and are given up with it.
                return false;
            }
            if (!m_PairsRead.IsStoredAsRead(connection, row.Item.GetDbValue())) {
                GetMessages()->Add(
                    cwsprintf(_TB("Piano commerciale non scritto: l'articolo %s del fornitore %s "
                                  "è cambiato nel frattempo (%s).")
                                  .c_str(),
                              row.Item.GetString().c_str(), Supplier.GetString().c_str(),
                              DBTObject::kChangedByAnotherUser),
                    CDiagnostic::TYPE_ERROR);
                return false;
            }
            AddNewDiscount(kind, row.Item, Supplier, FiscalYear);
        }
    } catch (const std::exception& e) {
        // An error thrown by a comparison or a rewrite becomes a message and the same uncommitted
        // end as a refusal, so callers only have to test the result.
        GetMessages()->Add(_TB("Piano commerciale non scritto: ") + e.what(),
                           CDiagnostic::TYPE_ERROR);
        return false;
    }
    // The result of the commit is the result of the method, so success is reported only for lines
    // really stored.
    return transaction.Commit();
}

void BDWizardCreaCommPlan::AddNewDiscount(Kind kind, const DataStr& item, const DataStr& supplier,
                                          int year) {
    TItemDiscountLines& rec = *m_Lines[kind];
    SqlTable& table = *m_LineTables[kind];
    if (table.IsOpen()) table.Close();
    table.Open(true);
    table.ClearQuery();
    table.SelectAll();
    table.AddFilterParam(rec.Item, "P1");
    table.AddFilterParam(rec.Supplier, "P2");
    // There is no filter on IsDisabled, so disabled lines of the item, supplier and year are
    // replaced as well.
    table.AddFilterParam(rec.FiscalYear, "P5");
    table.AddSortColumn(rec.Line);
    table.SetParamValue("P1", item);
    table.SetParamValue("P2", supplier);
    table.SetParamValue("P5", DataInt(year));
    for (table.Query(); !table.IsEOF(); table.MoveNext()) table.Delete();
    for (int i = 0; i < m_pEditor->GetSize(); ++i) {
        const TItemSuppDiscounts& line = *m_pEditor->GetDetail(i);
        table.AddNew();
        // Numbering restarts at 1 in editor order, which becomes the order in which LoadDiscounts
        // builds the plan string.
        rec.Line = i + 1;
        rec.FiscalYear = year;
        rec.Supplier = supplier;
        rec.Item = item;
        rec.Description = line.Description;
        rec.DiscountType = line.DiscountType;
        rec.DiscountValue = line.DiscountValue;
        rec.Startingdate = line.Startingdate;
        rec.Endingdate = line.Endingdate;
        table.Update();
    }
    table.Close();
}

// Flips the toggle and applies it to all rows, overriding single choices. It starts as true, so
// the first click deselects everything. LoadItemsList gives the same value to the rows it adds.
void BDWizardCreaCommPlan::OnSelDesel() {
    m_bSelection = !m_bSelection;
    for (int i = 0; i < m_pItemsList->GetSize(); ++i)
        m_pItemsList->GetDetail(i)->Sel = m_bSelection;
    SetBitmapSelDesel();
    UpdateDataView();
}

// The button's first image while the toggle selects, its second while it deselects.
void BDWizardCreaCommPlan::SetBitmapSelDesel() {
    CBaseFrame* frame = GetMasterFrame();
    // Without a frame or an auxiliary toolbar there is no button to change, and the call does
    // nothing.
    if (CTBToolBar* toolBar = frame ? frame->GetAuxToolBar() : nullptr)
        toolBar->SetAlternativeImage(ID_SEL_DESEL, !m_bSelection, true);
}

void BDWizardCreaCommPlan::OnAllTheItemsChanged() {
    BtnAllChanged();
    UpdateDataView();
}

// Works in both directions: with the run not done and no batch running, the same call makes the
// fields editable again.
void BDWizardCreaCommPlan::DisableControlsForBatch() {
    for (DataObj* obj : std::initializer_list<DataObj*>{
             &FiscalYear, &Supplier, &Startingdate, &Endingdate, &InvoiceDiscount, &AdminDiscount,
             &CommDiscount, &ModifyDiscount, &CopyDiscount, &m_AllItems})
        obj->SetReadOnly(m_bDone || IsBatchRunning());
}

}  // namespace tradebatches
