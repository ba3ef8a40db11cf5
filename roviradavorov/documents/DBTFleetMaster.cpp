/*
 * Gives the code tables their common handling of a code column known only by name. GetCode finds
 * that column in the current record, and sorting and searching go through it. The check for a
 * stored code runs its own query on a copy of the record.
 */
#include "roviradavorov/documents/DBTFleetMaster.h"

#include <utility>

#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace haulforms {

IMPLEMENT_DYNAMIC(DBTFleetMaster, erp::DBTCodeMaster)

DBTFleetMaster::DBTFleetMaster(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                               const std::string& name, const std::string& what,
                               std::string codeColumn)
    : erp::DBTCodeMaster(recordClass, document, name, what), m_CodeColumn(std::move(codeColumn)) {}

// The name given to the constructor must be that of a DataStr column in the record class, or the
// assertion fails.
DataStr& DBTFleetMaster::GetCode() const {
    auto* code = dynamic_cast<DataStr*>(GetRecord()->GetDataObjFromColumnName(m_CodeColumn));
    TB_ASSERT(code, "DBTFleetMaster::GetCode");
    return *code;
}

void DBTFleetMaster::OnDefineQuery() {
    erp::DBTCodeMaster::OnDefineQuery();
    m_pTable->AddSortColumn(GetCode());
}

void DBTFleetMaster::OnEnableControlsForFind() {
    GetCode().SetFindable();
    // Description is optional: a record class without that column is searched by code only.
    if (DataObj* description = GetRecord()->GetDataObjFromColumnName("Description"))
        description->SetFindable();
}

bool DBTFleetMaster::IsCodeStored(const DataStr& code) {
    // The query reads into a clone, so the record being edited keeps its values.
    const std::unique_ptr<SqlRecord> stored = GetRecord()->Clone();
    auto* column = dynamic_cast<DataStr*>(stored->GetDataObjFromColumnName(m_CodeColumn));
    if (!column) return false;
    SqlTable table(stored.get(), GetDocument()->GetReadOnlySqlSession());
    table.Open();
    table.Select(*column);
    table.AddFilterKey(*column, "P1", code);
    table.Query();
    return !table.IsEmpty();
}

}  // namespace haulforms
