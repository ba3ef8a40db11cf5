#include "rizezudu/documents/DBTBranchInterventions.h"

#include <string>

#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace lendforms {

using lendtables::TBranchInterventions;

IMPLEMENT_DYNAMIC(DBTBranchInterventions, DBTBranchRows)

namespace {
// An hour as the user types it.
std::string InterventionTimeText(const DataLng& seconds) {
    DataLng shown(seconds);
    shown.SetAsTimeOfDay();
    return shown.FormatData();
}
}  // namespace

DBTBranchInterventions::DBTBranchInterventions(CAbstractFormDoc* document)
    : DBTBranchRows(RUNTIME_CLASS(TBranchInterventions), document, "InterventiSedeRighe", false,
                    true) {}

TBranchInterventions* DBTBranchInterventions::GetRow(int row) const {
    return dynamic_cast<TBranchInterventions*>(DBTSlaveBuffered::GetRow(row));
}

TBranchInterventions* DBTBranchInterventions::GetPrototype() const {
    return dynamic_cast<TBranchInterventions*>(GetRecord());
}

DBTBranchRows::RowKeys DBTBranchInterventions::KeysOf(SqlRecord* record) const {
    auto* row = dynamic_cast<TBranchInterventions*>(record);
    return {&row->CustomerBranch, &row->Customer, &row->Branch, &row->Line};
}

// Interventions of one day keep their order, so a save numbers them the same way every time.
void DBTBranchInterventions::AddSortColumns() {
    m_pTable->AddSortColumn(GetPrototype()->InterventionDate, true);
    m_pTable->AddSortColumn(GetPrototype()->Line);
}

DataObj* DBTBranchInterventions::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* row = dynamic_cast<TBranchInterventions*>(record);
    if (!row) return nullptr;
    if (row->InterventionDate.IsEmpty())
        return Refuse(_TB("La Data dell'Intervento è obbligatoria"), &row->InterventionDate);
    if (row->Intervention.IsEmpty())
        return Refuse(_TB("L'Intervento è obbligatorio"), &row->Intervention);
    if (row->EndingHour < row->StartingHour)
        return Refuse(cwsprintf(_TB("L'intervento del %s finisce alle %s, prima di cominciare "
                                    "(alle %s): correggere l'ora di fine o quella di inizio")
                                    .c_str(),
                                row->InterventionDate.FormatData().c_str(),
                                InterventionTimeText(row->EndingHour).c_str(),
                                InterventionTimeText(row->StartingHour).c_str()),
                      &row->EndingHour);
    return nullptr;
}

// Only a new row gets the default window. A stored row is read as it was stored: a start
// typed at midnight (0) is a start like any other, and reading it as none would change under
// the person's eyes an hour every save and every posting of the branch then has to take.
void DBTBranchInterventions::OnPrepareRow(int row, SqlRecord* record) {
    DBTBranchRows::OnPrepareRow(row, record);
    auto* added = dynamic_cast<TBranchInterventions*>(record);
    if (!added) return;
    added->StartingHour = kDefaultStart;
    added->EndingHour = kDefaultEnd;
    OnPrepareAuxColumns(record);
}

void DBTBranchInterventions::OnPrepareAuxColumns(SqlRecord* record) {
    if (auto* row = dynamic_cast<TBranchInterventions*>(record)) row->SetStorable(true);
}

}  // namespace lendforms
