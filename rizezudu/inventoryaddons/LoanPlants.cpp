#include "rizezudu/inventoryaddons/LoanPlants.h"

#include <map>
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

// True when `record`'s table holds a row of the branch.
template <class Record>
bool HoldsRowOf(CAbstractFormDoc* caller, const DataStr& customerBranch) {
    Record record;
    SqlTable table(&record, caller ? caller->GetReadOnlySqlSession() : nullptr);
    table.Open();
    table.Select(record.CustomerBranch);
    table.AddFilterKey(record.CustomerBranch, "P1", customerBranch);
    table.Query();
    return !table.IsEOF();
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

void LoanPlants::ScheduleInterventions(const TFreeLoanMoviments& movement, const DataDate& baseDate,
                                       const std::string& closedDayNote, const SqlRecord& header,
                                       const SqlRecord& line) {
    if (!m_pPlants) return;
    lendtables::TInterventionItems plan;
    SqlTable table(&plan, m_pCaller ? m_pCaller->GetReadOnlySqlSession() : nullptr);
    table.Open();
    table.SelectAll();
    table.AddFilterParam(plan.Item, "P1");
    table.AddSortColumn(plan.Item);
    table.AddSortColumn(plan.Line);
    table.SetParamValue("P1", movement.Item);
    table.Query();

    auto* plants = dynamic_cast<lendforms::DImpiantiSede*>(m_pPlants->GetDocument());
    long start = kFirstStart;
    DataDate previous;
    for (; !table.IsEOF(); table.MoveNext()) {
        DataDate date;
        // A plan row going back in time has no date to give.
        if (plan.Interval < 0 || !lendforms::NextInterventionDate(baseDate, plan.Interval, date))
            continue;
        TBranchInterventions* row = m_pPlants->AddaInterventiLine();
        if (!row) return;
        row->Line = m_pPlants->GetInterventionNo();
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
        if (plants && plants->CheckChiusura(row)) row->Notes = closedDayNote;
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
                           const GoodStates& states) {
    if (!m_pPlants || entryId.IsEmpty()) return;
    ReconcileInterventions(entryId, firstIntervention);
    KeepGoodStates(entryId, firstMovement, states);
}

void LoanPlants::ReconcileInterventions(const DataLng& entryId, int first) {
    DBTSlaveBuffered* rows = m_pPlants->GetDBTInterventiSede();
    if (!rows) return;
    const int size = rows->GetSize();
    std::vector<bool> drop(size, false), matched(size, false);
    auto at = [this](int i) { return m_pPlants->GetInterventiDetail(i); };
    // A follow-up is scheduled by an executed intervention, not by a line of the document.
    auto posted = [&](const TBranchInterventions& row) {
        return row.EntryId == entryId && !row.InvEntryLine.IsEmpty();
    };
    for (int j = first; j < size; ++j) {
        TBranchInterventions* now = at(j);
        for (int i = 0; now && i < first; ++i) {
            TBranchInterventions* stored = at(i);
            if (matched[i] || !stored || !posted(*stored) || stored->Item != now->Item ||
                stored->IdNumber != now->IdNumber || stored->Intervention != now->Intervention ||
                stored->InterventionDate != now->InterventionDate)
                continue;
            matched[i] = true;
            if (stored->IsExecuted) {
                drop[j] = true;
            } else {
                now->InterventionId = stored->InterventionId;
                drop[i] = true;
            }
            break;
        }
    }
    auto delivered = [this, &entryId](const TBranchInterventions& row) {
        for (int i = 0; const TFreeLoanMoviments* movement = m_pPlants->GetDetail(i); ++i)
            if (movement->EntryId == entryId && movement->Item == row.Item &&
                movement->IdNumber == row.IdNumber &&
                movement->FreeLoanAction == DataEnum(lendtables::kFreeLoanDelivery))
                return true;
        return false;
    };
    for (int i = 0; i < first; ++i) {
        const TBranchInterventions* stored = at(i);
        if (matched[i] || !stored || stored->EntryId != entryId || stored->IsExecuted) continue;
        if (posted(*stored) || !delivered(*stored)) drop[i] = true;
    }
    for (int i = size - 1; i >= 0; --i)
        if (drop[i]) rows->DeleteRecord(i);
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
        if (!row->IsRendered) continue;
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
