/*
 * Master of the wine codes, built on the host's code master. Code and description can be searched,
 * and both the master query and the browse list run in code order. The check for a stored code
 * uses its own lookup and leaves the current record untouched.
 */
#include "qvserver/documents/DBTWineCodes.h"

#include "qvserver/dbl/HKLWineCodes.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace hubforms {

IMPLEMENT_DYNAMIC(DBTWineCodes, erp::DBTCodeMaster)

DBTWineCodes::DBTWineCodes(CAbstractFormDoc* document)
    : erp::DBTCodeMaster(RUNTIME_CLASS(hubtables::TWineCodes), document, "WineCodes", "wine code") {
}

hubtables::TWineCodes* DBTWineCodes::GetWineCodes() const {
    return RecordAs<hubtables::TWineCodes>("DBTWineCodes::GetWineCodes");
}

void DBTWineCodes::OnEnableControlsForFind() {
    GetCode().SetFindable();
    GetWineCodes()->Description.SetFindable();
}

void DBTWineCodes::OnDefineQuery() {
    erp::DBTCodeMaster::OnDefineQuery();
    m_pTable->AddSortColumn(GetCode());
}

void DBTWineCodes::OnPrepareBrowser(SqlTable* table) {
    SqlRecord* record = table ? table->GetRecord() : nullptr;
    // Sorting needs the column object of the table's own record, so the code's column name is used
    // to go from this master's record to that one.
    DataObj* code =
        record ? record->GetDataObjFromColumnName(GetRecord()->GetColumnName(&GetCode())) : nullptr;
    // With no table, no record or no such column, the table is left exactly as it came.
    if (!code) return;
    table->SelectAll();
    table->AddSortColumn(*code);
}

bool DBTWineCodes::IsCodeStored(const DataStr& code) {
    hubtables::HKLWineCodes lookup;
    DataStr value(code);
    return lookup.FindRecord(&value) == TableReader::FOUND;
}

}  // namespace hubforms
