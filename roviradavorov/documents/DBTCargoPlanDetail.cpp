/*
 * Loads, checks and numbers the lines of a cargo plan. The query takes the lines of the master's
 * plan id in Line order, so a row's index and its Line agree. Before a save each line gets its key
 * from the master and its position. Insertions and deletions renumber the rows that follow and
 * refresh the view, and a deletion also recalculates the plan's totals.
 */
#include "roviradavorov/documents/DBTCargoPlanDetail.h"

#include "roviradavorov/dbl/TCargoPlan.h"
#include "roviradavorov/documents/DCargoPlan.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace haulforms {

using haultables::TCargoPlan;
using haultables::TCargoPlanDetail;

IMPLEMENT_DYNAMIC(DBTCargoPlanDetail, DBTSlaveBuffered)

DBTCargoPlanDetail::DBTCargoPlanDetail(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TCargoPlanDetail), document, "RighePDC", true, true) {}

TCargoPlanDetail* DBTCargoPlanDetail::GetDetail(int row) const {
    return dynamic_cast<TCargoPlanDetail*>(GetRow(row));
}

// Casts the record the query is defined on, as opposed to GetDetail, which casts a row by its
// index.
TCargoPlanDetail* DBTCargoPlanDetail::GetPrototype() const {
    return dynamic_cast<TCargoPlanDetail*>(GetRecord());
}

void DBTCargoPlanDetail::OnDefineQuery() {
    TCargoPlanDetail* line = GetPrototype();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(line->CargoPlan_Id, "P1");
    // The renumbering after an insertion or a deletion counts on rows in Line order.
    m_pTable->AddSortColumn(line->CargoPlan_Id);
    // The second sort key puts the lines of the plan in Line order.
    m_pTable->AddSortColumn(line->Line);
}

void DBTCargoPlanDetail::OnPrepareQuery() {
    // The parameter is set from the master's current id each time; without a TCargoPlan master it
    // gets a default DataLng.
    const auto* plan = dynamic_cast<const TCargoPlan*>(GetMasterRecord());
    m_pTable->SetParamValue("P1", plan ? plan->CargoPlan_Id : DataLng());
}

// A line is an order line loaded: without its order or its position it loads nothing, and
// the wizard would never see the order line as planned.
DataObj* DBTCargoPlanDetail::OnCheckPrimaryKey(int, SqlRecord* record) {
    // Returns the first column found empty, in the order Line, order, Position, or null when the
    // line passes.
    auto* line = dynamic_cast<TCargoPlanDetail*>(record);
    if (!line) return nullptr;
    if (line->Line.IsEmpty()) {
        SetError(_TB("Il Campo Line è obbligatorio"), &line->Line);
        return &line->Line;
    }
    // The test is on the order's id, but the error is placed on SaleOrdNo, the field the message
    // names.
    if (line->SaleOrd_Id.IsEmpty()) {
        SetError(cwsprintf(_TB("Riga %d: il Campo SaleOrdNo è obbligatorio").c_str(),
                           static_cast<int>(line->Line)),
                 &line->SaleOrdNo);
        return &line->SaleOrdNo;
    }
    if (line->Position.IsEmpty()) {
        SetError(cwsprintf(_TB("Riga %d: il Campo Position è obbligatorio").c_str(),
                           static_cast<int>(line->Line)),
                 &line->Position);
        return &line->Position;
    }
    return nullptr;
}

void DBTCargoPlanDetail::OnPreparePrimaryKey(int row, SqlRecord* record) {
    auto* line = dynamic_cast<TCargoPlanDetail*>(record);
    const auto* plan = dynamic_cast<const TCargoPlan*>(GetMasterRecord());
    if (!line || !plan) return;
    // The plan's id is copied from the master here, so the master must already have its final id
    // when the lines are prepared.
    line->CargoPlan_Id = plan->CargoPlan_Id;
    line->Line = row + 1;
}

std::string DBTCargoPlanDetail::GetDuplicateKeyMsg(SqlRecord*) {
    return cwsprintf(_TB("chiave duplicata nel record %s").c_str(),
                     TCargoPlanDetail::GetStaticName());
}

DataObj* DBTCargoPlanDetail::GetDuplicateKeyPos(SqlRecord* record) {
    auto* line = dynamic_cast<TCargoPlanDetail*>(record);
    return line ? &line->Line : nullptr;
}

void DBTCargoPlanDetail::OnAfterInsertRow(int row, SqlRecord*) {
    for (int i = row; i < GetSize(); ++i) {
        TCargoPlanDetail* line = GetDetail(i);
        line->Line = i + 1;
        line->SetStorable(true);
    }
    GetDocument()->UpdateDataView();
}

// Deleted lines take their weights out of the header's totals too.
void DBTCargoPlanDetail::OnAfterDeleteRow(int row) {
    for (int i = row < 0 ? 0 : row; i < GetSize(); ++i) OnPreparePrimaryKey(i, GetDetail(i));
    // The totals are recalculated before the view is refreshed, so that it can show the new
    // values.
    if (auto* plan = dynamic_cast<DCargoPlan*>(GetDocument())) plan->DoCalulateTotals();
    GetDocument()->UpdateDataView();
}

}  // namespace haulforms
