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
#include "tboledb/SqlTable.h"

namespace lendstockhooks {

using lendparts::ADMMovimentiRizezuduObj;
using lendtables::TBranchInterventions;
using lendtables::TFreeLoanMoviments;

namespace {

constexpr long kFirstStart = 8 * 3600;
constexpr long kHour = 3600;
constexpr const char* kPlantsNamespace = "Calicore.Rizezudu.Documents.ImpiantiSede";

// The rows of the slave, from the last to the first, that `doomed` picks are deleted.
template <class Row, class Pick>
void DeleteRows(DBTSlaveBuffered* rows, Pick doomed) {
    if (!rows) return;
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
        table.Update();
    }
}

// A good's item and serial as codes compare: whatever their case.
std::pair<std::string, std::string> GoodOf(const DataStr& item, const DataStr& idNumber) {
    return {ToUpper(item.GetString()), ToUpper(idNumber.GetString())};
}

}  // namespace

LoanPlants::LoanPlants(CAbstractFormDoc* caller) : m_pCaller(caller) {
    ADMObj* adm =
        AfxGetTbCmdManager()->RunADMDocument(ADMMovimentiRizezuduObj::admADMMovimentiRizezuduObj,
                                             "BackGround", kPlantsNamespace, caller);
    m_pPlants = dynamic_cast<ADMMovimentiRizezuduObj*>(adm);
    if (adm && !m_pPlants) AfxGetTbCmdManager()->CloseADMDocument(adm);
}

LoanPlants::~LoanPlants() {
    if (m_pPlants) AfxGetTbCmdManager()->CloseADMDocument(m_pPlants);
}

bool LoanPlants::IsStored(const DataStr& customerBranch) const {
    lendtables::TRBranchPlants reader(m_pCaller);
    return reader.FindRecord(customerBranch) != TableReader::NOT_FOUND;
}

bool LoanPlants::IsStoredFor(const DataStr& customerBranch, const DataStr& customer,
                             const DataStr& branch) const {
    lendtables::TRBranchPlants reader(m_pCaller);
    if (reader.FindRecord(customerBranch) != TableReader::FOUND) return false;
    return reader.GetRecord()->Customer == customer && reader.GetRecord()->Branch == branch;
}

LoanPlants::Branch LoanPlants::Open(const DataStr& customerBranch, const DataStr& customer,
                                    const DataStr& branch) {
    if (!m_pPlants) return Branch::NotOpened;
    lendtables::TRBranchPlants owner(m_pCaller);
    if (owner.IsKeyOfAnother(customerBranch, customer, branch)) {
        if (m_pCaller)
            m_pCaller->GetMessages()->Add(
                lendtables::TRBranchPlants::ForeignKeyMessage(customerBranch),
                CDiagnostic::TYPE_ERROR);
        return Branch::NotOpened;
    }
    if (IsStored(customerBranch)) {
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

void LoanPlants::RemoveInterventions(const DataLng& entryId) {
    if (!m_pPlants || entryId.IsEmpty()) return;
    DeleteRows<TBranchInterventions>(
        m_pPlants->GetDBTInterventiSede(),
        [&](const TBranchInterventions& row) { return row.EntryId == entryId && !row.IsExecuted; });
}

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
        if (period.StartingDay <= date && date <= period.EndingDay) {
            from = period.StartingDay;
            to = period.EndingDay;
            found = true;
        }
    }
    return found;
}

std::vector<std::unique_ptr<TBranchInterventions>> LoanPlants::Planned(
    const TFreeLoanMoviments& movement, const DataDate& baseDate,
    const std::string& closedDayNote) const {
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
        row->Intervention = plan.Intervention;
        row->DescriIntervention = plan.DescriIntervention;
        row->Technician = plan.Technician;
        row->DescriTechnician = plan.DescriTechnician;
        row->InterventionDate = date;
        if (plants && plants->CheckChiusura(row.get())) row->Notes = closedDayNote;
        DataDate from, to;
        if (ClosingPeriod(row->CustomerBranch, date, from, to)) {
            row->IsCancelled = true;
            row->Notes = _TB("La Sede è chiusa per ferie dal : ") + from.FormatData() +
                         _TB("  al : ") + to.FormatData();
        } else {
            row->Month = date.Month();
            row->FiscalYear = date.Year();
        }
        start = !previous.IsEmpty() && date == previous ? start + kHour : kFirstStart;
        row->StartingHour = start;
        row->EndingHour = start + kHour;
        previous = date;
        rows.push_back(std::move(row));
    }
    return rows;
}

void LoanPlants::ScheduleInterventions(const TFreeLoanMoviments& movement, const DataDate& baseDate,
                                       const std::string& closedDayNote, const SqlRecord& header,
                                       const SqlRecord& line) {
    if (!m_pPlants) return;
    for (const auto& planned : Planned(movement, baseDate, closedDayNote)) {
        TBranchInterventions* row = m_pPlants->AddaInterventiLine();
        if (!row) return;
        row->Assign(*planned);
        row->Line = m_pPlants->GetInterventionNo();
        row->ModifyAddOnFieldsValue(header);
        row->ModifyAddOnFieldsValue(line);
    }
}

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
        states[{good.first, good.second, seen[good]++}] = {row.IsRendered, row.SellId, row.SellLine,
                                                           row.SellNotes};
    }
    return states;
}

void LoanPlants::Reconcile(const DataLng& entryId, int firstMovement, int firstIntervention,
                           const GoodStates& states, const std::string& closedDayNote) {
    if (!m_pPlants || entryId.IsEmpty()) return;
    ReconcileInterventions(entryId, firstIntervention, states, closedDayNote);
    KeepGoodStates(entryId, firstMovement, states);
}

std::map<int, GoodKey> LoanPlants::GoodsByLine(const std::vector<const TFreeLoanMoviments*>& rows) {
    std::vector<const TFreeLoanMoviments*> sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) {
        return a->InvEntryLine < b->InvEntryLine;
    });
    std::map<int, GoodKey> goods;
    std::map<std::pair<std::string, std::string>, int> seen;
    for (const TFreeLoanMoviments* row : sorted) {
        const std::pair<std::string, std::string> good = GoodOf(row->Item, row->IdNumber);
        goods.emplace(static_cast<int>(row->InvEntryLine),
                      GoodKey{good.first, good.second, seen[good]++});
    }
    return goods;
}

std::vector<std::unique_ptr<TFreeLoanMoviments>> LoanPlants::StoredMovements(
    const DataLng& entryId) const {
    std::vector<std::unique_ptr<TFreeLoanMoviments>> rows;
    TFreeLoanMoviments row;
    SqlTable table(&row, m_pCaller ? m_pCaller->GetReadOnlySqlSession() : nullptr);
    table.Open();
    table.SelectAll();
    table.AddFilterKey(row.EntryId, "P1", entryId);
    table.AddFilterKey(row.CustomerBranch, "P2", m_pPlants->GetHeader()->CustomerBranch);
    table.AddSortColumn(row.InvEntryLine);
    table.AddSortColumn(row.Line);
    table.Query();
    for (; !table.IsEOF(); table.MoveNext()) {
        auto copy = std::make_unique<TFreeLoanMoviments>();
        copy->Assign(row);
        rows.push_back(std::move(copy));
    }
    return rows;
}

namespace {

// An intervention the posting scheduled, named by its good and its plan row: the good's item,
// serial and which of the entry's goods of that item and serial it is, then its type and which
// of the good's rows of that type it is.
using PlanKey = std::tuple<std::string, std::string, int, std::string, int>;

class PlanKeys {
public:
    explicit PlanKeys(const std::map<int, GoodKey>& goods) : m_Goods(goods) {}
    // False for a row whose entry line no good of the entry holds.
    bool Next(const TBranchInterventions& row, PlanKey& key) {
        const auto good = m_Goods.find(static_cast<int>(row.InvEntryLine));
        if (good == m_Goods.end()) return false;
        const auto& [item, serial, nth] = good->second;
        const std::string type = ToUpper(row.Intervention.GetString());
        key = {item, serial, nth, type, m_Seen[{item, serial, nth, type, 0}]++};
        return true;
    }

private:
    const std::map<int, GoodKey>& m_Goods;
    std::map<PlanKey, int> m_Seen;
};

}  // namespace

void LoanPlants::ReconcileInterventions(const DataLng& entryId, int first, const GoodStates& states,
                                        const std::string& closedDayNote) {
    DBTSlaveBuffered* rows = m_pPlants->GetDBTInterventiSede();
    if (!rows) return;
    const DerivedRow columns = DerivedRow::DeclaredFor(TBranchInterventions::GetStaticName());
    const int size = rows->GetSize();
    auto at = [this](int i) { return m_pPlants->GetInterventiDetail(i); };

    // The goods of the entry as stored, with the rows the plan gave them then, and as now.
    const std::vector<std::unique_ptr<TFreeLoanMoviments>> stored = StoredMovements(entryId);
    std::vector<const TFreeLoanMoviments*> before, now;
    for (const auto& movement : stored) before.push_back(movement.get());
    for (int i = 0; const TFreeLoanMoviments* movement = m_pPlants->GetDetail(i); ++i)
        if (movement->EntryId == entryId) now.push_back(movement);
    const std::map<int, GoodKey> goodsBefore = GoodsByLine(before), goodsNow = GoodsByLine(now);

    std::map<PlanKey, std::unique_ptr<TBranchInterventions>> given;
    PlanKeys givenKeys(goodsBefore);
    for (const TFreeLoanMoviments* movement : before) {
        if (movement->FreeLoanAction != DataEnum(lendtables::kFreeLoanDelivery)) continue;
        const auto good = goodsBefore.find(static_cast<int>(movement->InvEntryLine));
        const auto state = good == goodsBefore.end() ? states.end() : states.find(good->second);
        const bool returned =
            state != states.end() && state->second.rendered && state->second.sellId.IsEmpty();
        for (auto& row : Planned(*movement, movement->PlantDate, closedDayNote)) {
            if (returned) row->IsCancelled = true;
            PlanKey key;
            if (givenKeys.Next(*row, key)) given.emplace(key, std::move(row));
        }
    }

    // A follow-up is scheduled by an executed intervention, not by a line of the document.
    auto posted = [&](const TBranchInterventions& row) {
        return row.EntryId == entryId && !row.InvEntryLine.IsEmpty();
    };
    // The stored rows in the order the posting wrote them, whatever order the block shows them
    // in: the plan's.
    std::vector<int> written;
    for (int i = 0; i < first; ++i)
        if (const TBranchInterventions* row = at(i); row && posted(*row)) written.push_back(i);
    std::stable_sort(written.begin(), written.end(),
                     [&](int a, int b) { return at(a)->InterventionId < at(b)->InterventionId; });
    std::map<PlanKey, int> storedAt;
    PlanKeys storedKeys(goodsBefore);
    for (const int i : written) {
        PlanKey key;
        if (storedKeys.Next(*at(i), key)) storedAt.emplace(key, i);
    }

    std::vector<bool> drop(size, false), matched(size, false);
    PlanKeys nowKeys(goodsNow);
    for (int j = first; j < size; ++j) {
        const TBranchInterventions* fresh = at(j);
        PlanKey key;
        if (!fresh || !nowKeys.Next(*fresh, key)) continue;
        const auto found = storedAt.find(key);
        if (found == storedAt.end()) continue;
        const int i = found->second;
        matched[i] = true;
        drop[j] = true;
        TBranchInterventions* row = at(i);
        // An executed intervention is done: it stays as it was.
        if (row->IsExecuted) continue;
        const auto program = given.find(key);
        columns.Rewrite(*row, *fresh, program == given.end() ? nullptr : program->second.get(),
                        {"Line", "CustomerBranch", "InterventionId"});
    }

    auto delivered = [&now](const TBranchInterventions& row) {
        for (const TFreeLoanMoviments* movement : now)
            if (movement->Item == row.Item && movement->IdNumber == row.IdNumber &&
                movement->FreeLoanAction == DataEnum(lendtables::kFreeLoanDelivery))
                return true;
        return false;
    };
    for (const auto& [key, i] : storedAt) {
        const TBranchInterventions* row = at(i);
        if (matched[i]) continue;
        if (row->IsExecuted) {
            KeptByHand(*row);
            continue;
        }
        const auto program = given.find(key);
        if (program != given.end() && columns.IsTypedOn(*row, *program->second))
            KeptByHand(*row);
        else
            drop[i] = true;
    }
    for (int i = 0; i < first; ++i) {
        const TBranchInterventions* row = at(i);
        if (!row || row->EntryId != entryId || row->IsExecuted || posted(*row)) continue;
        if (!delivered(*row)) drop[i] = true;
    }
    for (int i = size - 1; i >= 0; --i)
        if (drop[i]) rows->DeleteRecord(i);
}

// A row the document no longer gives that a person worked on stays, and the save says so: an
// executed one is the branch's history.
void LoanPlants::KeptByHand(const TBranchInterventions& row) const {
    if (!m_pCaller) return;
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

void LoanPlants::KeepGoodStates(const DataLng& entryId, int first, const GoodStates& states) {
    std::map<std::pair<std::string, std::string>, int> seen;
    for (int i = first; TFreeLoanMoviments* row = m_pPlants->GetDetail(i); ++i) {
        const std::pair<std::string, std::string> good = GoodOf(row->Item, row->IdNumber);
        const auto state = states.find({good.first, good.second, seen[good]++});
        if (state == states.end()) continue;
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
        for (int j = 0; TBranchInterventions* intervention = m_pPlants->GetInterventiDetail(j); ++j)
            if (intervention->EntryId == entryId && intervention->Item == row->Item &&
                intervention->IdNumber == row->IdNumber && !intervention->IsExecuted &&
                !intervention->IsExpired)
                intervention->IsCancelled = true;
    }
}

bool DeleteAtOtherBranches(CAbstractFormDoc* caller, const DataStr& customerBranch,
                           const DataLng& entryId) {
    if (entryId.IsEmpty()) return false;
    std::set<std::string> branches;
    const bool moved =
        DeleteElsewhere<TFreeLoanMoviments>(caller, customerBranch, entryId, false, branches) > 0;
    DeleteElsewhere<TBranchInterventions>(caller, customerBranch, entryId, true, branches);
    for (const std::string& branch : branches) DropEmptyPlants(caller, DataStr(branch));
    return moved;
}

bool EntryHoldsLoanRows(CAbstractFormDoc* caller, const DataLng& entryId) {
    if (entryId.IsEmpty()) return false;
    return HoldsRowWhere(caller, &TFreeLoanMoviments::EntryId, entryId) ||
           HoldsRowWhere(caller, &TBranchInterventions::EntryId, entryId);
}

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
    if (!table.IsEOF() && header.Notes.IsEmpty()) table.Delete();
}

void ForgetGoneEntry(CAbstractFormDoc* caller, const DataLng& entryId) {
    if (entryId.IsEmpty()) return;
    ForgetEntry<TFreeLoanMoviments>(caller, entryId);
    ForgetEntry<TBranchInterventions>(caller, entryId);
}

}  // namespace lendstockhooks
