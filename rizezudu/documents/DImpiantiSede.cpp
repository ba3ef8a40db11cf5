/*
 * Edits one customer branch's record together with four dependent grids and applies the rules that
 * schedule its interventions. OnAttachData has to run before the rest, because it creates the
 * blocks, the lookups and the private navigation table. A changed cell travels from the message
 * map through OnGridChanged to a rule, which fills the row from lookups and plan records. Warnings
 * are posted to the frame as commands that come back through the same map. Saving goes through
 * OnOkTransaction, which records the edits and numbers the new interventions.
 */
#include "rizezudu/documents/DImpiantiSede.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HKLCustSuppBranches.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TRCustSuppBranches.h"
#include "erp/items/HKLItems.h"
#include "qvserver/dbl/TRCustomerInfo.h"
#include "qvserver/dbl/TSediCustomerAddOn.h"
#include "rizezudu/dbl/HKLArticoliRizezudu.h"
#include "rizezudu/dbl/HKLInterventiRizezudu.h"
#include "rizezudu/dbl/HKLTecniciRizezudu.h"
#include "rizezudu/dbl/RRInterventionItems.h"
#include "rizezudu/dbl/TRInterventions.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "rizezudu/documents/LookupAttach.h"
#include "rizezudu/documents/NextInterventionDate.h"
#include "rizezudu/documents/PersonsActs.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/CalendarFunctions.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CHandlerScope.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/FrameCommand.h"
#include "tboledb/SqlTable.h"

namespace lendforms {

using lendtables::TBranchAvailability;
using lendtables::TBranchInterventions;
using lendtables::TBranchPlants;
using lendtables::TBranchProducts;
using lendtables::TFreeLoanMoviments;

IMPLEMENT_DYNCREATE(DImpiantiSede, CAbstractFormDoc)

namespace {

// A closing day is any weekday setting but the first item.
template <class Settings>
std::array<bool, 7> ClosingDays(const Settings& s) {
    // The order is part of the contract: CheckChiusura uses the result of WeekDay as an index
    // here, so Monday has to stay in slot 0 and Sunday in slot 6.
    return {s.Monday.GetItemValue() != 0,    s.Tuesday.GetItemValue() != 0,
            s.Wednesday.GetItemValue() != 0, s.Thursday.GetItemValue() != 0,
            s.Friday.GetItemValue() != 0,    s.Saturday.GetItemValue() != 0,
            s.Sunday.GetItemValue() != 0};
}

// Both ends count: a closing period from the 10th to the 20th covers the 10th and the 20th
// themselves.
bool InPeriod(const DataDate& date, const DataDate& from, const DataDate& to) {
    return from <= date && date <= to;
}

}  // namespace

DImpiantiSede::DImpiantiSede() : NavigazioneSedi(false) {
    using Rule = void (DImpiantiSede::*)(TBranchInterventions*);
    // The inner lambda keeps its own copy of the member pointer, because it runs long after this
    // constructor has returned. The row is looked up when the message arrives, so nothing here
    // depends on blocks that do not exist yet.
    const auto onGrid = [this](Rule rule) { return [this, rule] { OnGridChanged(rule); }; };
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_IMPIANTI_CUSTOMER, [this] { OnCustomerChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_MOV_ITEM,
                 [this] {
                     if (TFreeLoanMoviments* row = GetDetail()) DoItemMovimentsChanged(row);
                 })
        .Control(EN_VALUE_CHANGED, IDC_INT_ITEM, onGrid(&DImpiantiSede::DoItemInterventiChanged))
        .Control(EN_VALUE_CHANGED, IDC_INT_INTERVENTION,
                 onGrid(&DImpiantiSede::DoInterventoChanged))
        .Control(EN_VALUE_CHANGED, IDC_INT_TECHNICIAN, onGrid(&DImpiantiSede::DoTecnicoChanged))
        .Control(EN_VALUE_CHANGED, IDC_INT_STARTING_HOUR, onGrid(&DImpiantiSede::DoDaOraChanged))
        .Control(EN_VALUE_CHANGED, IDC_INT_DATE, onGrid(&DImpiantiSede::DoDataChanged))
        .Control(EN_VALUE_CHANGED, IDC_INT_IS_EXECUTED, onGrid(&DImpiantiSede::DoIsExecutedChanged))
        .Control(EN_VALUE_CHANGED, IDC_PROD_ITEM,
                 [this] {
                     if (TBranchProducts* row = GetBranchProduct()) DoItemProdottiChanged(row);
                 })
        .Command(ID_MSG_INTERVENTO_NON_ESEGUITO,
                 [] {
                     AfxTBMessageBox(
                         _TB("L' Intervento risulta già Eseguito!\nCancellare MANUALMENTE "
                             "l'intervento successivo programmato..."));
                 })
        .Command(ID_MSG_SEDE_CHIUSA,
                 [] { AfxTBMessageBox(_TB("Attenzione: La sede potrebbe essere chiusa.")); })
        .Command(ID_MSG_FERIE_SEDE, [this] { ShowFerieMessage(); })
        .Command(ID_NAV_FIRST_RECORD, [this] { Navigate(RecordStep::FIRST); })
        .Command(ID_NAV_PREV_RECORD, [this] { Navigate(RecordStep::PREV); })
        .Command(ID_NAV_NEXT_RECORD, [this] { Navigate(RecordStep::NEXT); })
        .Command(ID_NAV_LAST_RECORD, [this] { Navigate(RecordStep::LAST); });
}

DImpiantiSede::~DImpiantiSede() = default;

// Data.

bool DImpiantiSede::OnAttachData() {
    SetFormTitle(_TB("Impianti/Sede"));
    // The navigation has its own record, so walking the branches leaves the header on screen
    // untouched. The table is bound to that record by pointer; the record is declared first in the
    // class and is therefore destroyed after the table.
    m_pNavRecord = std::make_unique<TBranchPlants>();
    m_pNavTable = std::make_unique<SqlTable>(m_pNavRecord.get(), GetUpdatableSqlSession());

    auto* master = new DBTBranchPlants(this);
    master->Attach(new DBTBranchAvailability(this));
    master->Attach(new DBTFreeLoanMoviments(this));
    master->Attach(new DBTBranchInterventions(this));
    master->Attach(new DBTBranchProducts(this));

    // The loop variable is a reference to the pointer, so the assignment fills the array slot
    // itself.
    for (erp::HKLItems*& product : m_HKLProducts) product = AttachStrict<erp::HKLItems>(*this);
    m_pHKLCustomer = AttachStrict<erp::HKLCustSupp>(*this);
    m_pHKLBranch = AttachStrict<erp::HKLCustSuppBranches>(*this);
    m_pHKLItemMovimenti = AttachStrict<lendtables::HKLArticoliRizezudu>(*this);
    m_pHKLItemInterventi = AttachStrict<lendtables::HKLArticoliRizezudu>(*this);
    m_pHKLItemProdotti = AttachStrict<lendtables::HKLArticoliRizezudu>(*this);
    m_pHKLTecnici = AttachStrict<lendtables::HKLTecniciRizezudu>(*this);
    m_pHKLInterventi = AttachStrict<lendtables::HKLInterventiRizezudu>(*this);

    m_pHKLCustomer->SetSelCustSupp(0);
    // The branch lookup starts with an empty customer. OnPrepareAuxData and OnCustomerChanged bind
    // it to the real one as soon as the header has a value.
    m_pHKLBranch->SetCustSupp(DataEnum(erp::enums::CustSuppCustomer), DataStr());
    Attach(master);
    return true;
}

bool DImpiantiSede::OnPrepareAuxData() {
    TBranchPlants* header = GetHeader();
    if (TFreeLoanMoviments* movement = GetDetail())
        m_pHKLItemMovimenti->FindRecord(&movement->Item);
    // The customer has to be found before the branch: the code in the record just found is what
    // limits the branch lookup.
    m_pHKLCustomer->FindRecord(&header->Customer);
    m_pHKLBranch->SetCustSupp(DataEnum(erp::enums::CustSuppCustomer),
                              m_pHKLCustomer->GetRecord()->CustSupp);
    m_pHKLBranch->FindRecord(&header->Branch);
    TBranchInterventions* intervention = GetInterventiDetail();
    if (intervention) m_pHKLItemInterventi->FindRecord(&intervention->Item);
    if (TBranchProducts* product = GetBranchProduct())
        m_pHKLItemProdotti->FindRecord(&product->Item);
    // The lookups serve one row at a time and follow the grid's current row; with an empty grid
    // they are left as they were.
    if (intervention) {
        m_pHKLInterventi->FindRecord(&intervention->Intervention);
        m_pHKLTecnici->FindRecord(&intervention->Technician);
    }
    return true;
}

// Numbers are read inside the save's transaction, so two saves never give the same one.
bool DImpiantiSede::OnOkTransaction() {
    KeepPersonsNotes();
    DBTBranchInterventions* interventi = GetInterventi();
    // Only an edit has earlier rows to compare with. The rows as read are set against the storable
    // rows as they are now, and rows not marked storable are left out of the second list.
    if (GetFormMode() == EDIT) {
        std::vector<const SqlRecord*> read, saved;
        for (int i = 0; i < interventi->GetOldSize(); ++i) read.push_back(interventi->GetOldRow(i));
        for (int i = 0; i < interventi->GetSize(); ++i)
            if (interventi->GetRow(i)->IsStorable()) saved.push_back(interventi->GetRow(i));
        // Runs before the numbering below, so a row added in this edit is still without its
        // InterventionId when it is passed on.
        RecordPersonsActs(*this, TBranchInterventions::GetStaticName(), read, saved);
    }
    // Empty until the first unnumbered row needs a value. The table is queried once and the count
    // goes on in memory, because the new rows are not stored yet and a second query would give the
    // same number. With 41 as the highest stored number, three new rows get 42, 43 and 44.
    DataLng running;
    for (int i = 0; i < interventi->GetSize(); ++i) {
        TBranchInterventions* row = interventi->GetRow(i);
        // A number once given is kept, so saving a row again does not renumber it.
        if (!row->InterventionId.IsEmpty()) continue;
        if (running.IsEmpty())
            running = RitornaNextId();
        else
            running = running + 1;
        row->InterventionId = running;
    }
    return true;
}

// Notes a person typed on the header are the person's, whatever they read: the mark of the
// rebuild's sign goes with the save that stores them. The rebuild and the loan hooks run this
// window without a person and leave the mark as they set it.
void DImpiantiSede::KeepPersonsNotes() {
    TBranchPlants* header = GetHeader();
    if (IsInUnattendedMode() || !header) return;
    const DBTBranchPlants* master = GetDBTBranchPlants();
    const auto* read =
        master ? dynamic_cast<const TBranchPlants*>(master->GetOldRecord()) : nullptr;
    // An edit that leaves Notes as they were read keeps the mark. A new record, or one without an
    // old copy, has nothing to compare with and loses it.
    if (GetFormMode() == NEW || !read || !read->Notes.IsEqual(header->Notes))
        header->NotesSigned = false;
}

// Fetches a single row sorted on InterventionId and adds one, so the result depends on the highest
// number coming first. An empty table gives 1. Nothing is reserved: two calls without a save
// between them return the same number, which is why OnOkTransaction counts on by itself.
DataLng DImpiantiSede::RitornaNextId() {
    TBranchInterventions last;
    SqlTable table(&last, GetReadOnlySqlSession());
    table.Open();
    table.Select(last.InterventionId);
    table.AddSortColumn(last.InterventionId, true);
    table.SetMaxRows(1);
    table.Query();
    if (table.IsEOF()) return DataLng(1);
    return DataLng(last.InterventionId + 1);
}

// Blocks and rows.

DBTBranchPlants* DImpiantiSede::GetDBTBranchPlants() const {
    return dynamic_cast<DBTBranchPlants*>(CAbstractFormDoc::GetMaster());
}

DBTBranchAvailability* DImpiantiSede::GetDisponibilita() const {
    // Blocks are found by their runtime class, and a failed cast gives null. The row getters below
    // turn a null block into a null row, and the counters turn it into 0.
    return dynamic_cast<DBTBranchAvailability*>(GetDBTObject(RUNTIME_CLASS(DBTBranchAvailability)));
}

DBTFreeLoanMoviments* DImpiantiSede::GetMovimenti() const {
    return dynamic_cast<DBTFreeLoanMoviments*>(GetDBTObject(RUNTIME_CLASS(DBTFreeLoanMoviments)));
}

DBTBranchInterventions* DImpiantiSede::GetInterventi() const {
    return dynamic_cast<DBTBranchInterventions*>(
        GetDBTObject(RUNTIME_CLASS(DBTBranchInterventions)));
}

DBTBranchProducts* DImpiantiSede::GetProdotti() const {
    return dynamic_cast<DBTBranchProducts*>(GetDBTObject(RUNTIME_CLASS(DBTBranchProducts)));
}

TBranchPlants* DImpiantiSede::GetHeader() const {
    DBTBranchPlants* master = GetDBTBranchPlants();
    return master ? master->GetBranchPlants() : nullptr;
}

TFreeLoanMoviments* DImpiantiSede::GetDetail(int row) const {
    return GetMovimenti() ? GetMovimenti()->GetRow(row) : nullptr;
}

TFreeLoanMoviments* DImpiantiSede::GetDetail() const {
    return GetMovimenti() ? GetMovimenti()->GetCurrent() : nullptr;
}

TFreeLoanMoviments* DImpiantiSede::AddaLine() {
    // Adding needs the block to be attached already, so this may be called only after
    // OnAttachData.
    auto* row = dynamic_cast<TFreeLoanMoviments*>(GetMovimenti()->AddRecord());
    if (row) row->SetStorable(true);
    return row;
}

TBranchInterventions* DImpiantiSede::GetInterventiDetail(int row) const {
    return GetInterventi() ? GetInterventi()->GetRow(row) : nullptr;
}

TBranchInterventions* DImpiantiSede::GetInterventiDetail() const {
    return GetInterventi() ? GetInterventi()->GetCurrent() : nullptr;
}

TBranchInterventions* DImpiantiSede::AddaInterventiLine() {
    auto* row = dynamic_cast<TBranchInterventions*>(GetInterventi()->AddRecord());
    // Without this mark OnOkTransaction would leave the row out of the saved rows it compares.
    if (row) row->SetStorable(true);
    return row;
}

int DImpiantiSede::GetMovementNo() const {
    return GetMovimenti() ? GetMovimenti()->GetSize() : 0;
}

int DImpiantiSede::GetInterventionNo() const {
    return GetInterventi() ? GetInterventi()->GetSize() : 0;
}

TBranchAvailability* DImpiantiSede::GetBranchAvailability() const {
    return GetDisponibilita() ? GetDisponibilita()->GetCurrent() : nullptr;
}

TBranchProducts* DImpiantiSede::GetBranchProduct() const {
    return GetProdotti() ? GetProdotti()->GetCurrent() : nullptr;
}

// Descriptions.

void DImpiantiSede::DoItemMovimentsChanged(TFreeLoanMoviments* row) {
    // The lookup is shared by all rows of the grid, so the search has to come directly before the
    // copy; otherwise the description could be that of another row's item.
    m_pHKLItemMovimenti->FindRecord(&row->Item);
    row->Description = m_pHKLItemMovimenti->GetRecord()->Description;
}

void DImpiantiSede::DoItemInterventiChanged(TBranchInterventions* row) {
    m_pHKLItemInterventi->FindRecord(&row->Item);
    row->Description = m_pHKLItemInterventi->GetRecord()->Description;
}

void DImpiantiSede::DoItemProdottiChanged(TBranchProducts* row) {
    m_pHKLItemProdotti->FindRecord(&row->Item);
    row->Description = m_pHKLItemProdotti->GetRecord()->Description;
}

void DImpiantiSede::OnCustomerChanged() {
    TBranchPlants* header = GetHeader();
    m_pHKLCustomer->FindRecord(&header->Customer);
    // The branch lookup is moved to the new customer before the branch is searched. The branch
    // code in the header is not cleared, so the same code is now looked up under the new customer.
    m_pHKLBranch->SetCustSupp(DataEnum(erp::enums::CustSuppCustomer),
                              m_pHKLCustomer->GetRecord()->CustSupp);
    m_pHKLBranch->FindRecord(&header->Branch);
    UpdateDataView();
}

// Scheduling rules.

bool DImpiantiSede::CheckChiusura(TBranchInterventions* row) {
    std::array<bool, 7> closed{};
    hubtables::TRCustomerInfo customer(this);
    // The customer's own closing days count only for a row without a branch. If that customer is
    // not found, the search falls through to the branch record, and when that is missing too the
    // answer is "not closed".
    if (row->Branch.IsEmpty() && customer.FindRecord(row->Customer) == TableReader::FOUND) {
        closed = ClosingDays(*customer.GetRecord());
    } else {
        erp::TRCustSuppBranches branch(this);
        if (branch.FindRecord(DataEnum(erp::enums::CustSuppCustomer), row->Customer, row->Branch) !=
            TableReader::FOUND)
            return false;
        // A branch record without these add-on fields leaves the array all false, which means open
        // on every day.
        const auto* settings = AddOnFieldsOf<hubtables::TSediCustomerAddOn>(branch.GetRecord());
        if (settings) closed = ClosingDays(*settings);
    }
    // Closed on all seven days is answered before the date is looked at, so it holds for a row
    // without a date as well.
    if (closed == std::array<bool, 7>{true, true, true, true, true, true, true}) return true;
    const int weekDay = WeekDay(row->InterventionDate);
    // A negative weekday stands for no usable day and counts as open. With only Sunday closed,
    // slot 6 alone is true, and a date from Monday to Saturday gives false.
    return weekDay >= 0 && closed[static_cast<size_t>(weekDay)];
}

bool DImpiantiSede::FerieSede(TBranchInterventions* row) {
    CHandlerScope operation(this);
    // The old period is dropped first, so that after a check without a hit the getters do not
    // return the previous one.
    m_FerieDal.Clear();
    m_FerieAl.Clear();
    const DataDate& date = row->InterventionDate;
    if (date.IsEmpty()) return false;
    // Shared by both searches below. The first period that contains the date wins: its limits are
    // kept in the members because the message is built later, when the posted command is handled.
    const auto found = [this, &date](const TBranchAvailability& period) {
        if (!InPeriod(date, period.StartingDay, period.EndingDay)) return false;
        m_FerieDal = period.StartingDay;
        m_FerieAl = period.EndingDay;
        PostToFrame(ID_MSG_FERIE_SEDE);
        return true;
    };
    // The periods in the grid come first, since they may hold changes that are not saved yet. The
    // stored periods are read only when none of these matches.
    DBTBranchAvailability* periods = GetDisponibilita();
    for (int i = 0; i < periods->GetSize(); ++i)
        if (found(*periods->GetRow(i))) return true;

    TBranchAvailability stored;
    SqlTable table(&stored, GetUpdatableSqlSession());
    table.Open();
    table.SelectAll();
    // The stored search goes by the row's own CustomerBranch and not by the header's.
    table.AddFilterKey(stored.CustomerBranch, "CustomerBranch", row->CustomerBranch);
    table.AddSortColumn(stored.Line, true);
    table.Query();
    for (; !table.IsEOF(); table.MoveNext())
        if (found(stored)) return true;
    return false;
}

void DImpiantiSede::DoDataChanged(TBranchInterventions* row) {
    CHandlerScope operation(this);
    // A closed weekday only warns and the rule goes on. A closing period stops it, so Month and
    // FiscalYear then keep their earlier values.
    if (CheckChiusura(row)) PostToFrame(ID_MSG_SEDE_CHIUSA);
    if (FerieSede(row)) return;
    const DataDate& date = row->InterventionDate;
    // Both are derived from the date and have to change with it: a date in March gives Month 3,
    // and an empty date gives 0 in both.
    row->Month = date.IsEmpty() ? 0 : date.Month();
    row->FiscalYear = date.IsEmpty() ? 0 : date.Year();
}

// An end is a time of the intervention's own day: a plan that runs past midnight ends the
// intervention at the day's last second, never at a time no day has (nor wrapped to the small
// hours, before its start). Without a plan the end stays, unless the start moved past it: then
// it keeps the default window's length after the start, so that no save fails on an end the
// user never typed (an end typed before its start is refused by the save).
void DImpiantiSede::DoDaOraChanged(TBranchInterventions* row) {
    lendtables::RRInterventionItems plan(this);
    // The fallback length is that of the default window. It is used only when there is no plan and
    // the end lies before the start.
    long length = DBTBranchInterventions::kDefaultEnd - DBTBranchInterventions::kDefaultStart;
    if (plan.FindRecord(row->Item, row->Intervention) == TableReader::FOUND)
        length = plan.GetRecord()->Hours;
    else if (row->EndingHour >= row->StartingHour)
        return;
    // The sum is a long because std::min takes two arguments of one type. A start of 82800 with a
    // length of 7200 gives 90000, which is past the day, so kLastSecond is stored.
    const long end = static_cast<long>(row->StartingHour) + length;
    row->EndingHour = static_cast<std::int32_t>(std::min(end, DBTBranchInterventions::kLastSecond));
}

void DImpiantiSede::DoTecnicoChanged(TBranchInterventions* row) {
    m_pHKLTecnici->FindRecord(&row->Technician);
    row->DescriTechnician = m_pHKLTecnici->GetRecord()->Name;
}

// The type's description is that of the row's own type, also when another row's type was
// looked up last.
void DImpiantiSede::DoInterventoChanged(TBranchInterventions* row) {
    AsOperation([this, row] {
        m_pHKLInterventi->FindRecord(&row->Intervention);
        row->DescriIntervention = m_pHKLInterventi->GetRecord()->Description;
        lendtables::RRInterventionItems plan(this);
        // The plan is keyed by item and type together. Its technician stands only if the type
        // record below is not found.
        if (plan.FindRecord(row->Item, row->Intervention) == TableReader::FOUND)
            row->Technician = plan.GetRecord()->Technician;
        // The type's preferred technician wins over the plan's, also when it has none.
        lendtables::TRInterventions type(this);
        if (type.FindRecord(row->Intervention) == TableReader::FOUND)
            row->Technician = type.GetRecord()->Technician;
        // Comes after both technician sources, so the name shown belongs to the technician finally
        // chosen.
        DoTecnicoChanged(row);
        // Choosing a type replaces any date already on the row with the application date.
        // DoDataChanged then derives month and year from it and gives the closing warnings.
        row->InterventionDate = AfxGetApplicationDate();
        DoDataChanged(row);
    });
}

// An executed intervention schedules the next one of its plan; clearing the flag only
// reminds the user that the one scheduled stays.
void DImpiantiSede::DoIsExecutedChanged(TBranchInterventions* row) {
    AsOperation([this, row] {
        DBTBranchInterventions* interventi = GetInterventi();
        // Clearing the flag removes nothing. Setting it again runs the scheduling below once more
        // and adds another row, so the user is told to delete the earlier follow-up by hand.
        if (!row->IsExecuted) {
            PostToFrame(ID_MSG_INTERVENTO_NON_ESEGUITO);
        } else {
            lendtables::RRInterventionItems plan(this);
            DataDate next;
            // No follow-up is made without a plan for this item and type, or when
            // NextInterventionDate returns false.
            if (plan.FindRecord(row->Item, row->Intervention) == TableReader::FOUND &&
                NextInterventionDate(row->InterventionDate, plan.GetRecord()->Interval, next)) {
                auto* added = dynamic_cast<TBranchInterventions*>(interventi->AddRecord());
                // The date has to be in place before DoDataChanged, which checks it and derives
                // values from it.
                added->InterventionDate = next;
                DoDataChanged(added);
                added->Customer = row->Customer;
                added->Branch = row->Branch;
                added->Line = row->Line + 1;
                added->Item = row->Item;
                added->Description = row->Description;
                // The good's own: its return cancels the follow-up with its other ones.
                added->IdNumber = row->IdNumber;
                added->Intervention = row->Intervention;
                added->DescriIntervention = row->DescriIntervention;
                // The follow-up keeps the technician of the executed row, even where the plan or
                // the type names another one.
                added->Technician = row->Technician;
                added->DescriTechnician = row->DescriTechnician;
                added->EntryId = row->EntryId;
                // And the document that delivered it: the follow-up goes where the good's rows go.
                added->SourceId = row->SourceId;
                // Set here as well because DoDataChanged leaves both untouched when the new date
                // falls in a closing period.
                added->Month = next.Month();
                added->FiscalYear = next.Year();
                // The follow-up starts with the default window; the hours of the executed
                // intervention are not carried over.
                added->StartingHour = DBTBranchInterventions::kDefaultStart;
                added->EndingHour = DBTBranchInterventions::kDefaultEnd;
                added->SetStorable(true);
            }
        }
        interventi->Reload(false);
    });
}

template <class Rule>
void DImpiantiSede::AsOperation(Rule rule) {
    // The scope lasts until the rule has returned, so the scopes that DoDataChanged and FerieSede
    // open for themselves lie inside this one.
    CHandlerScope operation(this);
    rule();
}

void DImpiantiSede::OnGridChanged(void (DImpiantiSede::*rule)(TBranchInterventions*)) {
    // Control messages carry no row, so the rule gets the grid's current one. The view is
    // refreshed once here because the rules do not call UpdateDataView; code that calls a rule
    // directly has to see to that itself.
    TBranchInterventions* row = GetInterventiDetail();
    if (!row) return;
    (this->*rule)(row);
    UpdateDataView();
}

void DImpiantiSede::PostToFrame(UINT command) {
    // Posting, instead of opening a message box on the spot, lets the rule finish filling the row
    // before the user is interrupted.
    AfxPostFrameCommand(this, command);
}

void DImpiantiSede::ShowFerieMessage() {
    // The dates are read when the box opens, so they are those of the latest FerieSede call.
    AfxTBMessageBox(_TB("La data dell' Intervento deve essere cambiata\nLa sede è chiusa per "
                        "ferie dal : ") +
                    m_FerieDal.FormatData() + _TB("  al : ") + m_FerieAl.FormatData());
}

// Navigation.

void DImpiantiSede::Navigate(RecordStep step) {
    if (!NavigazioneSedi) {
        TBranchPlants* header = GetHeader();
        NavigateRecord(*this, step, {&header->Customer, &header->Branch});
        return;
    }
    NavigateBranches(step);
}

void DImpiantiSede::OnDefineQuerySede() {
    TBranchPlants& row = *m_pNavRecord;
    // The table is reused for each move, so the previous filter and sort have to go before new
    // ones are added.
    m_pNavTable->ClearQuery();
    m_pNavTable->SelectAll();
    m_pNavTable->AddFilterKey(row.Customer, "Customer", GetHeader()->Customer);
    m_pNavTable->AddSortColumn(row.Customer);
    // The sort on branch defines what previous and next mean, and which branch is first or last.
    m_pNavTable->AddSortColumn(row.Branch);
}

// Previous on the first branch and next on the last stay where they are; a branch not
// among the customer's leaves the document as it is.
void DImpiantiSede::NavigateBranches(RecordStep step) {
    if (GetFormMode() != BROWSE) return;
    TBranchPlants* header = GetHeader();
    const TBranchPlants& row = *m_pNavRecord;
    // Empty members mean that no target was found; this is tested after the walk.
    m_NavCustomer.Clear();
    m_NavBranch.Clear();
    // The values are copied out because the record changes with each move of the cursor.
    const auto remember = [this, &row] {
        m_NavCustomer = row.Customer;
        m_NavBranch = row.Branch;
    };
    const auto isShown = [header, &row] {
        return row.Customer == header->Customer && row.Branch == header->Branch;
    };
    if (!m_pNavTable->IsOpen()) m_pNavTable->Open(false, false, 1, true);
    OnDefineQuerySede();
    m_pNavTable->Query();
    switch (step) {
        case RecordStep::FIRST:
            if (!m_pNavTable->IsEOF()) remember();
            break;
        case RecordStep::LAST:
            m_pNavTable->MoveLast();
            if (!m_pNavTable->IsEmpty() && !m_pNavTable->IsBOF()) remember();
            break;
        case RecordStep::PREV:
        case RecordStep::NEXT:
            // Walks to the branch on screen and takes one step from there. With branches A, B and
            // C and B shown, previous remembers A and next remembers C; from A, previous runs off
            // the start and nothing is remembered.
            for (; !m_pNavTable->IsEOF(); m_pNavTable->MoveNext()) {
                if (!isShown()) continue;
                if (step == RecordStep::PREV)
                    m_pNavTable->MovePrev();
                else
                    m_pNavTable->MoveNext();
                if (!m_pNavTable->IsBOF() && !m_pNavTable->IsEOF()) remember();
                break;
            }
            break;
    }
    m_pNavTable->Close();
    if (m_NavCustomer.IsEmpty() && m_NavBranch.IsEmpty()) return;
    if (m_NavCustomer == header->Customer && m_NavBranch == header->Branch) return;
    // Kept so that the header can be put back if the target cannot be read.
    const TBranchPlants kept(*header);
    header->Customer = m_NavCustomer;
    header->Branch = m_NavBranch;
    // CustomerBranch is the two codes joined, "C01" and "02" giving "C0102", so it has to change
    // together with them.
    header->CustomerBranch = m_NavCustomer.GetString() + m_NavBranch.GetString();
    // On failure the whole header returns to the branch shown before, and the view is refreshed in
    // either case.
    if (!BrowseRecord()) header->Assign(kept);
    UpdateDataView();
}

}  // namespace lendforms
