/*
 * Keeps the plants document of a customer branch in step with the inventory entries and sales
 * documents that move lent goods. A LoanPlants object runs that document in the background: Open
 * loads or creates the branch, rows are removed or scheduled in its buffers, and Save stores them.
 * Reconcile compares the rows stored earlier with those just added, so that work people did on an
 * intervention survives a new save. The free functions at the end work directly on the tables
 * instead, for rows at branches other than the open one.
 */
#include "rizezudu/inventoryaddons/LoanPlants.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rizezudu/components/ADMMovimentiRizezuduObj.h"
#include "rizezudu/dbl/FreeLoanAction.h"
#include "rizezudu/dbl/TBranchAvailability.h"
#include "rizezudu/dbl/TBranchInterventions.h"
#include "rizezudu/dbl/TBranchPlants.h"
#include "rizezudu/dbl/TBranchProducts.h"
#include "rizezudu/dbl/TFreeLoanMoviments.h"
#include "rizezudu/dbl/TInterventionItems.h"
#include "rizezudu/dbl/TRBranchPlants.h"
#include "rizezudu/documents/DImpiantiSede.h"
#include "rizezudu/documents/NextInterventionDate.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tbges/TableReader.h"
#include "tboledb/DerivedRow.h"
#include "tboledb/DerivedRowKeys.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlTable.h"

namespace lendstockhooks {

using lendparts::ADMMovimentiRizezuduObj;
using lendtables::TBranchInterventions;
using lendtables::TFreeLoanMoviments;

namespace {

// Hours of the day are held in seconds: 8 * 3600 = 28800 is 08:00, and each further slot adds
// 3600.
constexpr long kFirstStart = 8 * 3600;
constexpr long kHour = 3600;
constexpr const char* kPlantsNamespace = "Calicore.Rizezudu.Documents.ImpiantiSede";

// The rows of the slave, from the last to the first, that `doomed` picks are deleted.
template <class Row, class Pick>
void DeleteRows(DBTSlaveBuffered* rows, Pick doomed) {
    if (!rows) return;
    // Going from the last row down keeps the indexes still to be visited valid after a deletion.
    for (int i = rows->GetSize() - 1; i >= 0; --i) {
        auto* row = dynamic_cast<Row*>(rows->GetRow(i));
        if (row && doomed(*row)) rows->DeleteRecord(i);
    }
}

// The entry's rows of `record`'s table standing at another branch, deleted in line order;
// the branches they stood at join `branches`.
template <class Record>
int DeleteElsewhere(CAbstractFormDoc* caller, const DataStr& customerBranch, const DataLng& entryId,
                    bool keepExecuted, std::set<std::string>& branches) {
    Record record;
    SqlTable table(&record, caller ? caller->GetUpdatableSqlSession() : nullptr);
    table.Open(true);
    table.SelectAll();
    table.AddFilterParam(record.EntryId, "P1");
    table.AddFilterParam(record.CustomerBranch, "P2", "<>");
    table.AddSortColumn(record.Line);
    table.SetParamValue("P1", entryId);
    table.SetParamValue("P2", customerBranch);
    table.Query();
    int deleted = 0;
    for (; !table.IsEOF(); table.MoveNext()) {
        // Compiled only for a record type that has IsExecuted; for another type keepExecuted has
        // no effect. A row skipped here does not add its branch to the set either.
        if constexpr (requires { record.IsExecuted; }) {
            if (keepExecuted && record.IsExecuted) continue;
        }
        branches.insert(record.CustomerBranch.GetString());
        table.Delete();
        ++deleted;
    }
    return deleted;
}

// True when `record`'s table holds a row whose `column` is `value`.
template <class Record, class Column, class Value>
bool HoldsRowWhere(CAbstractFormDoc* caller, Column Record::*column, const Value& value) {
    Record record;
    SqlTable table(&record, caller ? caller->GetReadOnlySqlSession() : nullptr);
    table.Open();
    table.Select(record.*column);
    table.AddFilterKey(record.*column, "P1", value);
    table.Query();
    // One row is enough for the answer, so only the tested column is selected and the result is
    // not walked.
    return !table.IsEOF();
}

// True when `record`'s table holds a row of the branch.
template <class Record>
bool HoldsRowOf(CAbstractFormDoc* caller, const DataStr& customerBranch) {
    return HoldsRowWhere(caller, &Record::CustomerBranch, customerBranch);
}

// Every row of `record`'s table that names the entry no longer names one.
template <class Record>
void ForgetEntry(CAbstractFormDoc* caller, const DataLng& entryId) {
    Record record;
    SqlTable table(&record, caller ? caller->GetUpdatableSqlSession() : nullptr);
    table.Open(true);
    table.SelectAll();
    table.AddFilterKey(record.EntryId, "P1", entryId);
    table.Query();
    for (; !table.IsEOF(); table.MoveNext()) {
        table.Edit();
        record.EntryId.Clear();
        // A row the gone entry gave by itself is no document's any more.
        if constexpr (requires { record.SourceId; }) {
            // A row whose source is a sales document, such as "DN7", fails this test: it loses the
            // entry's id but keeps its source and good line, because that document still gives it.
            if (record.SourceId == LoanPlants::EntrySource(entryId)) {
                record.SourceId.Clear();
                record.GoodLineId = 0;
            }
        }
        table.Update();
    }
}

// A good's item and serial as codes compare: whatever their case.
std::pair<std::string, std::string> GoodOf(const DataStr& item, const DataStr& idNumber) {
    // Both parts are folded to upper case, so item "ab1" and item "AB1" with the same serial count
    // as one good wherever this pair is used as a key.
    return {ToUpper(item.GetString()), ToUpper(idNumber.GetString())};
}

}  // namespace

// A failed start leaves m_pPlants null. Open and Save then report failure, and the methods that
// change rows return without doing anything.
LoanPlants::LoanPlants(CAbstractFormDoc* caller) : m_pCaller(caller) {
    ADMObj* adm =
        AfxGetTbCmdManager()->RunADMDocument(ADMMovimentiRizezuduObj::admADMMovimentiRizezuduObj,
                                             "BackGround", kPlantsNamespace, caller);
    m_pPlants = dynamic_cast<ADMMovimentiRizezuduObj*>(adm);
    // The destructor closes only m_pPlants, so a document of an unexpected type has to be closed
    // here or it would stay open.
    if (adm && !m_pPlants) AfxGetTbCmdManager()->CloseADMDocument(adm);
}

LoanPlants::~LoanPlants() {
    if (m_pPlants) AfxGetTbCmdManager()->CloseADMDocument(m_pPlants);
}

bool LoanPlants::IsStored(const DataStr& customerBranch) const {
    lendtables::TRBranchPlants reader(m_pCaller);
    // Any result but NOT_FOUND counts as stored, whereas IsStoredFor insists on FOUND because it
    // goes on to read the record.
    return reader.FindRecord(customerBranch) != TableReader::NOT_FOUND;
}

bool LoanPlants::IsStoredFor(const DataStr& customerBranch, const DataStr& customer,
                             const DataStr& branch) const {
    lendtables::TRBranchPlants reader(m_pCaller);
    if (reader.FindRecord(customerBranch) != TableReader::FOUND) return false;
    return reader.GetRecord()->Customer == customer && reader.GetRecord()->Branch == branch;
}

// Three outcomes: Stored when the branch's plants were loaded for editing, New when a blank
// document was started and its header filled, NotOpened when neither worked or the key belongs to
// another customer or branch. Nothing is written to the tables before Save.
LoanPlants::Branch LoanPlants::Open(const DataStr& customerBranch, const DataStr& customer,
                                    const DataStr& branch) {
    if (!m_pPlants) return Branch::NotOpened;
    lendtables::TRBranchPlants owner(m_pCaller);
    // Checked before the stored test: the key may exist already but stand for a different customer
    // and branch, and editing it would mix the goods of two owners.
    if (owner.IsKeyOfAnother(customerBranch, customer, branch)) {
        if (m_pCaller)
            m_pCaller->GetMessages()->Add(
                lendtables::TRBranchPlants::ForeignKeyMessage(customerBranch),
                CDiagnostic::TYPE_ERROR);
        return Branch::NotOpened;
    }
    if (IsStored(customerBranch)) {
        // The key goes into the header before the edit call, which takes no argument to say which
        // branch is meant.
        m_pPlants->GetHeader()->CustomerBranch = customerBranch;
        return m_pPlants->ADMEditDocument() ? Branch::Stored : Branch::NotOpened;
    }
    if (!m_pPlants->ADMNewDocument()) return Branch::NotOpened;
    lendtables::TBranchPlants* header = m_pPlants->GetHeader();
    header->CustomerBranch = customerBranch;
    header->Customer = customer;
    header->Branch = branch;
    return Branch::New;
}

bool LoanPlants::Save() {
    // Without a plants document this returns false with no message; with one, a successful save
    // returns true at once and only a failed save goes on to copy the messages.
    if (!m_pPlants || m_pPlants->ADMSaveDocument()) return m_pPlants != nullptr;
    // The plants document's own reasons reach the caller's list.
    if (m_pCaller && m_pPlants->GetDocument())
        m_pCaller->GetMessages()->Copy(*m_pPlants->GetDocument()->GetMessages());
    return false;
}

void LoanPlants::RemoveMovements(const DataLng& entryId) {
    if (!m_pPlants || entryId.IsEmpty()) return;
    DeleteRows<TFreeLoanMoviments>(
        m_pPlants->GetDBTMovimentiRizezudu(),
        [&](const TFreeLoanMoviments& row) { return row.EntryId == entryId; });
}

// The prefix keeps the two kinds of document apart: sales document 42 gives "DN42" and inventory
// entry 42 gives "IE42", so equal numbers do not share a source.
DataStr LoanPlants::NoteSource(const DataLng& saleDocId) {
    return DataStr("DN" + std::to_string(static_cast<long>(saleDocId)));
}

DataStr LoanPlants::EntrySource(const DataLng& entryId) {
    return DataStr("IE" + std::to_string(static_cast<long>(entryId)));
}

void LoanPlants::RemoveInterventions(const DataLng& entryId, const DataStr& source) {
    if (!m_pPlants || entryId.IsEmpty()) return;
    // The document goes: what people did on the rows it gave is forgotten with it (an executed
    // row stays as the branch's history, no longer any document's to derive).
    if (SqlConnection* company = Company(); company && !source.IsEmpty())
        DerivedRow::DeclaredFor(TBranchInterventions::GetStaticName())
            .Forget(*company, {source.GetString()});
    // Executed rows are left out of the deletion, and Of decides which of the others belong to the
    // document.
    DeleteRows<TBranchInterventions>(m_pPlants->GetDBTInterventiSede(),
                                     [&](const TBranchInterventions& row) {
                                         return Of(row, entryId, source) && !row.IsExecuted;
                                     });
}

// Both ends of a period count as closed: one from the 10th to the 20th covers the 10th and the
// 20th. On a false result both dates are left empty.
bool LoanPlants::ClosingPeriod(const DataStr& customerBranch, const DataDate& date, DataDate& from,
                               DataDate& to) const {
    from.Clear();
    to.Clear();
    if (date.IsEmpty()) return false;
    lendtables::TBranchAvailability period;
    SqlTable table(&period, m_pCaller ? m_pCaller->GetReadOnlySqlSession() : nullptr);
    table.Open();
    table.SelectAll();
    table.AddFilterParam(period.CustomerBranch, "P1");
    table.AddSortColumn(period.Line, true);
    table.SetParamValue("P1", customerBranch);
    table.Query();
    bool found = false;
    for (; !table.IsEOF(); table.MoveNext()) {
        // The loop does not stop at a match, so where periods overlap the one read last gives the
        // dates.
        if (period.StartingDay <= date && date <= period.EndingDay) {
            from = period.StartingDay;
            to = period.EndingDay;
            found = true;
        }
    }
    return found;
}

// Builds the interventions in memory from the item's plan rows, in plan line order, and leaves the
// plants document unchanged. ScheduleInterventions turns the result into real rows.
std::vector<std::unique_ptr<TBranchInterventions>> LoanPlants::Planned(
    const TFreeLoanMoviments& movement, const DataStr& source, long goodLineId,
    const DataDate& baseDate, const std::string& closedDayNote) const {
    std::vector<std::unique_ptr<TBranchInterventions>> rows;
    lendtables::TInterventionItems plan;
    SqlTable table(&plan, m_pCaller ? m_pCaller->GetReadOnlySqlSession() : nullptr);
    table.Open();
    table.SelectAll();
    table.AddFilterParam(plan.Item, "P1");
    table.AddSortColumn(plan.Item);
    table.AddSortColumn(plan.Line);
    table.SetParamValue("P1", movement.Item);
    table.Query();

    auto* plants =
        m_pPlants ? dynamic_cast<lendforms::DImpiantiSede*>(m_pPlants->GetDocument()) : nullptr;
    long start = kFirstStart;
    DataDate previous;
    for (; !table.IsEOF(); table.MoveNext()) {
        DataDate date;
        // A plan row going back in time has no date to give.
        if (plan.Interval < 0 || !lendforms::NextInterventionDate(baseDate, plan.Interval, date))
            continue;
        auto row = std::make_unique<TBranchInterventions>();
        row->CustomerBranch = movement.CustomerBranch;
        row->Customer = movement.Customer;
        row->Branch = movement.Branch;
        row->EntryId = movement.EntryId;
        row->InvEntryLine = movement.InvEntryLine;
        row->Item = movement.Item;
        row->Description = movement.Description;
        row->IdNumber = movement.IdNumber;
        row->SourceId = source;
        row->GoodLineId = goodLineId;
        row->PlanLine = plan.Line;
        row->Intervention = plan.Intervention;
        row->DescriIntervention = plan.DescriIntervention;
        row->Technician = plan.Technician;
        row->DescriTechnician = plan.DescriTechnician;
        row->InterventionDate = date;
        // If the date also falls in a holiday period, the text set below replaces this note.
        if (plants && plants->CheckChiusura(row.get())) row->Notes = closedDayNote;
        DataDate from, to;
        if (ClosingPeriod(row->CustomerBranch, date, from, to)) {
            // The row is kept but cancelled, so the plan's intervention remains visible on the
            // branch; month and fiscal year are filled only for a row that is not cancelled here.
            row->IsCancelled = true;
            row->Notes = _TB("La Sede è chiusa per ferie dal : ") + from.FormatData() +
                         _TB("  al : ") + to.FormatData();
        } else {
            row->Month = date.Month();
            row->FiscalYear = date.Year();
        }
        // Interventions on the same day are put one after the other. Three in a row on one date
        // start at 28800, 32400 and 36000 (08:00, 09:00, 10:00), and a following row on another
        // date starts again at 28800. Only the preceding planned row is compared, and a skipped
        // plan row does not count.
        start = !previous.IsEmpty() && date == previous ? start + kHour : kFirstStart;
        row->StartingHour = start;
        row->EndingHour = start + kHour;
        previous = date;
        rows.push_back(std::move(row));
    }
    return rows;
}

void LoanPlants::ScheduleInterventions(const TFreeLoanMoviments& movement, const DataStr& source,
                                       long goodLineId, const DataDate& baseDate,
                                       const std::string& closedDayNote, const SqlRecord& header,
                                       const SqlRecord& line) {
    if (!m_pPlants) return;
    for (const auto& planned : Planned(movement, source, goodLineId, baseDate, closedDayNote)) {
        TBranchInterventions* row = m_pPlants->AddaInterventiLine();
        if (!row) return;
        // The copy comes first, so that the line number and the add-on values set after it are not
        // overwritten by the planned row.
        row->Assign(*planned);
        row->Line = m_pPlants->GetInterventionNo();
        row->ModifyAddOnFieldsValue(header);
        row->ModifyAddOnFieldsValue(line);
    }
}

// Reads what is stored for the entry's goods (rendered flag and sale references), so that
// KeepGoodStates can put it back on movements that are written anew. An empty id gives an empty
// map.
GoodStates LoanPlants::GoodStatesOf(const DataLng& entryId) const {
    GoodStates states;
    if (entryId.IsEmpty()) return states;
    TFreeLoanMoviments row;
    SqlTable table(&row, m_pCaller ? m_pCaller->GetReadOnlySqlSession() : nullptr);
    table.Open();
    table.SelectAll();
    table.AddFilterKey(row.EntryId, "P1", entryId);
    table.AddSortColumn(row.InvEntryLine);
    table.AddSortColumn(row.Line);
    table.Query();
    std::map<std::pair<std::string, std::string>, int> seen;
    for (; !table.IsEOF(); table.MoveNext()) {
        const std::pair<std::string, std::string> good = GoodOf(row.Item, row.IdNumber);
        // The counter tells equal goods apart by their order: the first row of an item and serial
        // is stored under 0, the second under 1. KeepGoodStates counts the same way, so the sort
        // by entry line above matters.
        states[{good.first, good.second, seen[good]++}] = {row.IsRendered, row.SellId, row.SellLine,
                                                           row.SellNotes};
    }
    return states;
}

// Rows below firstMovement and firstIntervention were in the document before; those from these
// indexes on were just added. The order of the steps matters: goods that came back first take over
// their old names, then rows are paired by name, and last the states of the goods are applied to
// the interventions that remain.
void LoanPlants::Reconcile(const DataLng& entryId, const DataStr& source, int firstMovement,
                           int firstIntervention, const GoodStates& states) {
    if (!m_pPlants || entryId.IsEmpty()) return;
    MatchGoodsComingBack(entryId, source, firstIntervention);
    ReconcileInterventions(entryId, source, firstIntervention);
    KeepGoodStates(entryId, firstMovement, states);
}

SqlConnection* LoanPlants::Company() const {
    SqlSession* session = m_pCaller ? m_pCaller->GetUpdatableSqlSession() : nullptr;
    // Null without a caller or a session; the methods that need the record of people's acts then
    // leave their rows alone.
    return session ? session->GetSqlConnection() : nullptr;
}

int LoanPlants::GoodNoOf(const TFreeLoanMoviments& movement) const {
    const std::pair<std::string, std::string> good = GoodOf(movement.Item, movement.IdNumber);
    int earlier = 0;
    for (int i = 0; const TFreeLoanMoviments* row = m_pPlants->GetDetail(i); ++i) {
        if (row == &movement || row->EntryId != movement.EntryId ||
            GoodOf(row->Item, row->IdNumber) != good)
            continue;
        if (row->InvEntryLine < movement.InvEntryLine) ++earlier;
    }
    return earlier + 1;
}

void LoanPlants::CarryFromOtherBranches(const DataLng& entryId) {
    SqlConnection* company = Company();
    if (!m_pPlants || entryId.IsEmpty() || !company) return;
    const DerivedRow columns = DerivedRow::DeclaredFor(TBranchInterventions::GetStaticName());
    const lendtables::TBranchPlants& here = *m_pPlants->GetHeader();
    TBranchInterventions stored;
    SqlTable table(&stored, m_pCaller->GetUpdatableSqlSession());
    table.Open(true);
    table.SelectAll();
    table.AddFilterParam(stored.EntryId, "P1");
    table.AddFilterParam(stored.CustomerBranch, "P2", "<>");
    table.AddSortColumn(stored.CustomerBranch);
    table.AddSortColumn(stored.Line);
    table.SetParamValue("P1", entryId);
    table.SetParamValue("P2", here.CustomerBranch);
    table.Query();
    // The goods were there by mistake: an executed row, and the follow-up its execution
    // scheduled, follow them as well.
    for (; !table.IsEOF(); table.MoveNext()) {
        const std::string key = columns.KeyOf(stored);
        // Only a row that is untouched and can be derived again is skipped. Executed rows, rows
        // without a key (the follow-ups) and rows with recorded acts are carried over, because
        // scheduling from the plan would not bring them back.
        if (!stored.IsExecuted && !key.empty() && !columns.ActsOn(*company, key).Any()) continue;
        TBranchInterventions* row = m_pPlants->AddaInterventiLine();
        if (!row) return;
        row->Assign(stored);
        // The copied row still names the old branch, so its owner and line number are replaced
        // with those of the open document.
        row->CustomerBranch = here.CustomerBranch;
        row->Customer = here.Customer;
        row->Branch = here.Branch;
        row->Line = m_pPlants->GetInterventionNo();
        // Deleted only after the copy exists: if no line could be added above, the method has
        // returned and the stored row stays where it was.
        table.Delete();
    }
}

bool LoanPlants::Of(const TBranchInterventions& row, const DataLng& entryId,
                    const DataStr& source) {
    // A row with a source belongs to that source alone. A row with entry id 42 and source "DN7" is
    // therefore not a row of "IE42"; the entry id decides only when the source is empty.
    return row.SourceId.IsEmpty() ? row.EntryId == entryId : row.SourceId == source;
}

// A good whose line went and came back (taken off the document and added again: the line is
// a new one) is the same good: what a person did on its rows, on a row kept for it or recorded
// on a row the person deleted, follows the line that gives the good now. Each of the good's
// scheduled rows that nothing stored or recorded names takes over a name of the same good and
// plan row that no line gives now, a kept row's first.
void LoanPlants::MatchGoodsComingBack(const DataLng& entryId, const DataStr& source, int first) {
    DBTSlaveBuffered* rows = m_pPlants->GetDBTInterventiSede();
    SqlConnection* company = Company();
    if (!rows || !company || source.IsEmpty()) return;
    const DerivedRow columns = DerivedRow::DeclaredFor(TBranchInterventions::GetStaticName());
    // Indexes below first are the stored rows and those from first on are the fresh ones. No row
    // is added or deleted here, so size and indexes hold throughout.
    const int size = rows->GetSize();
    auto at = [this](int i) { return m_pPlants->GetInterventiDetail(i); };
    std::set<std::string> given, stored, taken;
    for (int j = first; j < size; ++j)
        if (const TBranchInterventions* fresh = at(j)) given.insert(columns.KeyOf(*fresh));
    for (int i = 0; i < first; ++i)
        if (const TBranchInterventions* row = at(i); row && Of(*row, entryId, source))
            stored.insert(columns.KeyOf(*row));
    // A name can be taken over only if no fresh row gives it now and no earlier pass of the loop
    // has used it, so two equal goods cannot claim the same old row.
    const auto free = [&](const std::string& key) {
        return !key.empty() && !given.contains(key) && !taken.contains(key);
    };
    for (int j = first; j < size; ++j) {
        const TBranchInterventions* fresh = at(j);
        const std::string key = fresh ? columns.KeyOf(*fresh) : std::string();
        // A fresh row whose name is already stored or has recorded acts is matched as it stands
        // and needs no other name.
        if (key.empty() || stored.contains(key) || columns.ActsOn(*company, key).Any()) continue;
        const std::vector<std::string> sameGood = {
            source.GetString(), fresh->Item.GetString(), fresh->IdNumber.GetString(),
            std::to_string(static_cast<int>(fresh->PlanLine))};
        const std::string good = DerivedRow::LeadingKey(sameGood);
        TBranchInterventions* kept = nullptr;
        std::string from;
        for (int i = 0; i < first && !kept; ++i) {
            TBranchInterventions* row = at(i);
            const std::string name = row ? columns.KeyOf(*row) : std::string();
            if (row && Of(*row, entryId, source) && free(name) && name.starts_with(good)) {
                kept = row;
                from = name;
            }
        }
        // No kept row matched, so the recorded names are searched: a person may have deleted the
        // row, leaving only the record of the act. Names of stored rows are excluded here.
        if (!kept)
            for (const std::string& name : KeysStartingWith(*company, columns, sameGood))
                if (free(name) && !stored.contains(name)) {
                    from = name;
                    break;
                }
        if (from.empty()) continue;
        taken.insert(from);
        // The recorded acts move to the new name first, so that ReconcileInterventions finds them
        // when it looks up the fresh row's key.
        columns.Move(*company, from, key);
        if (!kept) continue;
        // With the new line id the kept row answers to the fresh row's key, and the next step
        // pairs the two instead of treating the old one as no longer given.
        kept->GoodLineId = fresh->GoodLineId;
        stored.insert(key);
    }
}

void LoanPlants::ReconcileInterventions(const DataLng& entryId, const DataStr& source, int first) {
    DBTSlaveBuffered* rows = m_pPlants->GetDBTInterventiSede();
    SqlConnection* company = Company();
    if (!rows || !company) return;
    const DerivedRow columns = DerivedRow::DeclaredFor(TBranchInterventions::GetStaticName());
    const int size = rows->GetSize();
    auto at = [this](int i) { return m_pPlants->GetInterventiDetail(i); };
    // Rows are only marked while the loops run and deleted at the end, because the map and both
    // loops rely on fixed indexes.
    std::vector<bool> drop(size, false);

    // The rows the document gives now, by their identity; one a person deleted is not given.
    std::map<std::string, int> given;
    for (int j = first; j < size; ++j) {
        const TBranchInterventions* fresh = at(j);
        const std::string key = fresh ? columns.KeyOf(*fresh) : std::string();
        if (key.empty()) continue;
        // Without this a row that a person deleted would come back with each save of the document.
        if (columns.ActsOn(*company, key).Did(DerivedRow::Act::Deleted))
            drop[j] = true;
        else
            given.emplace(key, j);
    }

    // True when the open document holds a delivery of this row's item and serial under the entry;
    // a movement with another action does not count.
    auto delivered = [&](const TBranchInterventions& row) {
        for (int m = 0; const TFreeLoanMoviments* movement = m_pPlants->GetDetail(m); ++m)
            if (movement->EntryId == entryId && movement->Item == row.Item &&
                movement->IdNumber == row.IdNumber &&
                movement->FreeLoanAction == DataEnum(lendtables::kFreeLoanDelivery))
                return true;
        return false;
    };
    // An executed row stays, and with it the follow-up its execution scheduled.
    auto executedStays = [&](const TBranchInterventions& row) {
        for (int i = 0; i < first; ++i)
            if (const TBranchInterventions* done = at(i);
                done && done->IsExecuted && Of(*done, entryId, source) && done->Item == row.Item &&
                done->IdNumber == row.IdNumber)
                return true;
        return false;
    };
    for (int i = 0; i < first; ++i) {
        TBranchInterventions* row = at(i);
        if (!row || !Of(*row, entryId, source)) continue;
        const std::string key = columns.KeyOf(*row);
        // A follow-up is scheduled by an executed intervention, not by a line of the document:
        // it stays while its good is delivered here, or while the executed row stays.
        if (key.empty()) {
            // An executed follow-up stays whatever happens to its good. An open one goes only when
            // both reasons to keep it are gone.
            if (!row->IsExecuted && !delivered(*row) && !executedStays(*row)) drop[i] = true;
            continue;
        }
        const DerivedRow::Acts acts = columns.ActsOn(*company, key);
        const auto found = given.find(key);
        // The document no longer gives this row. It goes unless it was executed or a person worked
        // on it; in that case it stays and the user gets a warning.
        if (found == given.end()) {
            if (row->IsExecuted || acts.Any())
                KeptByHand(*row);
            else
                drop[i] = true;
            continue;
        }
        const TBranchInterventions& fresh = *at(found->second);
        // Stored and fresh row are the same intervention. The stored one survives and the fresh
        // one is dropped, or the branch would show it twice.
        drop[found->second] = true;
        // Each fresh row is used up by one stored row.
        given.erase(found);
        // Done, or made another kind of intervention by a person: the row is the person's, and
        // only its good's line follows the document.
        if (row->IsExecuted || acts.Did(DerivedRow::Act::Retyped)) {
            row->EntryId = fresh.EntryId;
            row->InvEntryLine = fresh.InvEntryLine;
            continue;
        }
        // The row is still open and of its original kind, so it takes the document's current
        // values. The acts go along so that the rewrite knows what a person has done on it.
        columns.Rewrite(*row, fresh, acts, {"Line", "CustomerBranch", "InterventionId"});
    }
    // Deleting from the end keeps the marks in drop aligned with the rows not yet visited.
    for (int i = size - 1; i >= 0; --i)
        if (drop[i]) rows->DeleteRecord(i);
}

// A row the document no longer gives that a person worked on stays, and the save says so: an
// executed one is the branch's history.
void LoanPlants::KeptByHand(const TBranchInterventions& row) const {
    if (!m_pCaller) return;
    // When both reasons hold, the executed one is given.
    const std::string why = row.IsExecuted ? _TB("resta, perché è già stato eseguito.")
                                           : _TB("resta, perché vi sono dati inseriti a mano.");
    m_pCaller->GetMessages()->Add(
        cwsprintf(_TB("L'intervento %s del %s per l'articolo %s (matricola %s) non è più dato "
                      "dal documento: %s")
                      .c_str(),
                  row.Intervention.GetString().c_str(), row.InterventionDate.FormatData().c_str(),
                  row.Item.GetString().c_str(), row.IdNumber.GetString().c_str(), why.c_str()),
        CDiagnostic::TYPE_WARNING);
}

// Puts the states read earlier back on the fresh movements, from index first on. A good without an
// earlier state keeps the values it was given.
void LoanPlants::KeepGoodStates(const DataLng& entryId, int first, const GoodStates& states) {
    std::map<std::pair<std::string, std::string>, int> seen;
    for (int i = first; TFreeLoanMoviments* row = m_pPlants->GetDetail(i); ++i) {
        const std::pair<std::string, std::string> good = GoodOf(row->Item, row->IdNumber);
        const auto state = states.find({good.first, good.second, seen[good]++});
        if (state == states.end()) continue;
        // The flag is only ever raised here: a good rendered before stays rendered even if the
        // fresh movement says otherwise.
        row->IsRendered = row->IsRendered || state->second.rendered;
        // A sale movement's references are the document's own line; the others' are a sale's.
        if (row->FreeLoanAction != DataEnum(lendtables::kFreeLoanSale)) {
            row->SellId = state->second.sellId;
            row->SellLine = state->second.sellLine;
            row->SellNotes = state->second.sellNotes;
        }
        // A sold good's interventions are the buyer's to keep or cancel: the sale leaves them as
        // they are, and so does the undo of the sale.
        if (!row->IsRendered || !row->SellId.IsEmpty()) continue;
        // Runs over all interventions of the document, stored and fresh, since a good's rows may
        // be in either part; executed and expired ones are left unchanged.
        for (int j = 0; TBranchInterventions* intervention = m_pPlants->GetInterventiDetail(j); ++j)
            if (intervention->EntryId == entryId && intervention->Item == row->Item &&
                intervention->IdNumber == row->IdNumber && !intervention->IsExecuted &&
                !intervention->IsExpired)
                intervention->IsCancelled = true;
    }
}

// Clears the entry's rows from branches other than the given one, directly in the tables. The
// result is true only if movements were deleted; removing interventions alone gives false.
bool DeleteAtOtherBranches(CAbstractFormDoc* caller, const DataStr& customerBranch,
                           const DataLng& entryId) {
    if (entryId.IsEmpty()) return false;
    std::set<std::string> branches;
    const bool moved =
        DeleteElsewhere<TFreeLoanMoviments>(caller, customerBranch, entryId, false, branches) > 0;
    // Executed interventions stay at their branch.
    DeleteElsewhere<TBranchInterventions>(caller, customerBranch, entryId, true, branches);
    // Must follow both deletions, because a branch that still holds a row keeps its plants.
    for (const std::string& branch : branches) DropEmptyPlants(caller, DataStr(branch));
    return moved;
}

bool EntryHoldsLoanRows(CAbstractFormDoc* caller, const DataLng& entryId) {
    if (entryId.IsEmpty()) return false;
    // Either table is enough: an executed intervention can outlast the movement it came from.
    return HoldsRowWhere(caller, &TFreeLoanMoviments::EntryId, entryId) ||
           HoldsRowWhere(caller, &TBranchInterventions::EntryId, entryId);
}

// Looks at movements only, not at interventions. The set removes duplicates, so a branch with
// several of the entry's goods is returned once, and the names come back sorted.
std::vector<std::string> OtherBranchesOf(CAbstractFormDoc* caller, const DataStr& customerBranch,
                                         const DataLng& entryId) {
    std::set<std::string> branches;
    if (entryId.IsEmpty()) return {};
    TFreeLoanMoviments row;
    SqlTable table(&row, caller ? caller->GetReadOnlySqlSession() : nullptr);
    table.Open();
    table.Select(row.CustomerBranch);
    table.AddFilterParam(row.EntryId, "P1");
    table.AddFilterParam(row.CustomerBranch, "P2", "<>");
    table.SetParamValue("P1", entryId);
    table.SetParamValue("P2", customerBranch);
    table.Query();
    for (; !table.IsEOF(); table.MoveNext()) branches.insert(row.CustomerBranch.GetString());
    return {branches.begin(), branches.end()};
}

void DropEmptyPlants(CAbstractFormDoc* caller, const DataStr& customerBranch) {
    // The header may go only when movements, interventions, products and closing periods are all
    // gone; the first table found to hold a row ends the check.
    if (HoldsRowOf<TFreeLoanMoviments>(caller, customerBranch) ||
        HoldsRowOf<TBranchInterventions>(caller, customerBranch) ||
        HoldsRowOf<lendtables::TBranchProducts>(caller, customerBranch) ||
        HoldsRowOf<lendtables::TBranchAvailability>(caller, customerBranch))
        return;
    lendtables::TBranchPlants header;
    SqlTable table(&header, caller ? caller->GetUpdatableSqlSession() : nullptr);
    table.Open(true);
    table.SelectAll();
    table.AddFilterKey(header.CustomerBranch, "P1", customerBranch);
    table.Query();
    // Even an empty branch keeps its header unless the record itself reports that it is the
    // program's own.
    if (!table.IsEOF() && header.IsProgramsOwn()) table.Delete();
}

void ForgetGoneEntry(CAbstractFormDoc* caller, const DataLng& entryId) {
    // ForgetEntry leaves an empty id in the rows it clears, so searching for an empty id would
    // concern rows that name no entry at all.
    if (entryId.IsEmpty()) return;
    ForgetEntry<TFreeLoanMoviments>(caller, entryId);
    ForgetEntry<TBranchInterventions>(caller, entryId);
}

}  // namespace lendstockhooks
