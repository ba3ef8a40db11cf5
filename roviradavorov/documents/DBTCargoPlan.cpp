#include "roviradavorov/documents/DBTCargoPlan.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "roviradavorov/documents/CargoPlanNumbering.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace haulforms {

using haultables::TCargoPlan;

IMPLEMENT_DYNAMIC(DBTCargoPlan, DBTMaster)

DBTCargoPlan::DBTCargoPlan(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TCargoPlan), document, "TestaPDC") {}

TCargoPlan* DBTCargoPlan::GetCargoPlan() const {
    return RecordAs<TCargoPlan>("DBTCargoPlan::GetCargoPlan");
}

void DBTCargoPlan::OnDefineQuery() {
    TCargoPlan* plan = GetCargoPlan();
    m_pTable->SelectAll();
    m_pTable->SetFilter(cwsprintf("%s = ? OR (? = 0 AND %s = ?)",
                                  m_pTable->GetColumnName(plan->CargoPlan_Id).c_str(),
                                  m_pTable->GetColumnName(plan->CargoPlanNo).c_str()));
    m_pTable->AddParam("P1", plan->CargoPlan_Id);
    m_pTable->AddParam("P2", plan->CargoPlan_Id);
    m_pTable->AddParam("P3", plan->CargoPlanNo);
    m_pTable->AddSortColumn(plan->CargoPlanNo);
}

// A plan the user looks for by its number (no id typed) is found by it.
void DBTCargoPlan::OnPrepareQuery() {
    const TCargoPlan* plan = GetCargoPlan();
    m_pTable->SetParamValue("P1", plan->CargoPlan_Id);
    m_pTable->SetParamValue("P2", plan->CargoPlan_Id);
    m_pTable->SetParamValue("P3", plan->CargoPlanNo);
}

void DBTCargoPlan::OnPreparePrimaryKey() {
    AssignNumber();
}

bool DBTCargoPlan::OnCheckPrimaryKey() {
    TCargoPlan* plan = GetCargoPlan();
    if (!plan->CargoPlan_Id.IsEmpty()) return true;
    SetError(_TB("Il Campo CargoPlan_Id è obbligatorio"), &plan->CargoPlan_Id);
    return false;
}

void DBTCargoPlan::OnDisableControlsForEdit() {
    GetCargoPlan()->CargoPlan_Id.SetReadOnly();
}

// The number and the totals follow from the rows: the user never types them.
void DBTCargoPlan::OnDisableControlsAlways() {
    TCargoPlan* plan = GetCargoPlan();
    plan->CargoPlanNo.SetReadOnly();
    plan->CargoPlanDate.SetReadOnly();
    plan->CargoTime.SetReadOnly();
    plan->TotGrossWeight.SetReadOnly();
    plan->TotGrossVolume.SetReadOnly();
}

// A plan is looked for by its number, its date, its vehicle or its driver.
void DBTCargoPlan::OnEnableControlsForFind() {
    TCargoPlan* plan = GetCargoPlan();
    for (DataObj* column : std::initializer_list<DataObj*>{&plan->CargoPlanNo, &plan->CargoPlanDate,
                                                           &plan->Vehicle, &plan->Driver}) {
        column->SetReadOnly(false);
        column->SetFindable();
    }
}

// The id follows the highest; the counter follows the highest of the plan's year, which need
// not be the latest plan's: a plan dated back into an earlier year goes on from that year.
void DBTCargoPlan::AssignNumber() {
    const int year = AfxGetApplicationDate().Year();
    TCargoPlan previous;
    SqlTable table(&previous, GetDocument()->GetReadOnlySqlSession());
    table.Open();
    table.Select(previous.CargoPlan_Id);
    table.AddSortColumn(previous.CargoPlan_Id, true);
    table.AddSelectKeyword(SqlTable::TOP_ROWS, 1);
    table.Query();
    const long highestId = table.IsEOF() ? 0 : static_cast<long>(previous.CargoPlan_Id);

    std::vector<std::string> numbers;
    SqlTable ofYear(&previous, GetDocument()->GetReadOnlySqlSession());
    ofYear.Open();
    ofYear.Select(previous.CargoPlanNo);
    ofYear.AddFilterLike(previous.CargoPlanNo);
    ofYear.AddParam("P1", previous.CargoPlanNo);
    ofYear.SetParamLike("P1", DataStr(CargoPlanPrefix(year)));
    ofYear.Query();
    for (; !ofYear.IsEOF(); ofYear.MoveNext()) numbers.push_back(previous.CargoPlanNo.GetString());

    const CargoPlanNumber next = NextCargoPlanNumber(highestId, numbers, year);
    TCargoPlan* plan = GetCargoPlan();
    plan->CargoPlan_Id = static_cast<std::int32_t>(next.id);
    plan->CargoPlanNo = next.number;
}

}  // namespace haulforms
