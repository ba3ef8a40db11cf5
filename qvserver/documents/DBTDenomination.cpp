/*
 * Master of the denominations, built on the host's code master. It adds ordering by code, opens
 * code and description to searches, and prepares the browse list on a table passed in by the
 * caller. Whether a code is already stored is answered by a lookup, apart from the record being
 * edited.
 */
#include "qvserver/documents/DBTDenomination.h"

#include "qvserver/dbl/HKLDenomination.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace hubforms {

IMPLEMENT_DYNAMIC(DBTDenomination, erp::DBTCodeMaster)

DBTDenomination::DBTDenomination(CAbstractFormDoc* document)
    : erp::DBTCodeMaster(RUNTIME_CLASS(hubtables::TDenomination), document, "Denomination",
                         "denomination") {}

hubtables::TDenomination* DBTDenomination::GetDenomination() const {
    return RecordAs<hubtables::TDenomination>("DBTDenomination::GetDenomination");
}

void DBTDenomination::OnEnableControlsForFind() {
    GetCode().SetFindable();
    GetDenomination()->Description.SetFindable();
}

void DBTDenomination::OnDefineQuery() {
    erp::DBTCodeMaster::OnDefineQuery();
    m_pTable->AddSortColumn(GetCode());
}

void DBTDenomination::OnPrepareBrowser(SqlTable* table) {
    SqlRecord* record = table ? table->GetRecord() : nullptr;
    // The table has a record of its own, so the sort column must be that record's object. It is
    // found by the column name that the code has in this master's record.
    DataObj* code =
        record ? record->GetDataObjFromColumnName(GetRecord()->GetColumnName(&GetCode())) : nullptr;
    if (!code) return;
    table->SelectAll();
    table->AddSortColumn(*code);
}

bool DBTDenomination::IsCodeStored(const DataStr& code) {
    hubtables::HKLDenomination lookup;
    // The lookup takes a pointer to a modifiable value, so the constant code is copied first.
    DataStr value(code);
    return lookup.FindRecord(&value) == TableReader::FOUND;
}

}  // namespace hubforms
