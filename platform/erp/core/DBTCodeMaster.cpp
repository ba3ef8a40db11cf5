/*
 * Loads one record by its code and guards that code. OnDefineQuery declares the filter parameter
 * P1, and OnPrepareQuery gives it the code the record holds at that moment. Derived classes supply
 * the code column and the lookup.
 */
#include "erp/core/DBTCodeMaster.h"

#include <utility>

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTCodeMaster, DBTMaster)

DBTCodeMaster::DBTCodeMaster(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                             const std::string& name, std::string what)
    : DBTMaster(recordClass, document, name), m_What(std::move(what)) {}

void DBTCodeMaster::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetCode(), "P1");
}

void DBTCodeMaster::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetCode());
}

bool DBTCodeMaster::OnCheckPrimaryKey() {
    DataStr& code = GetCode();
    if (code.IsEmpty()) {
        SetError("The " + m_What + " needs a code", &code);
        return false;
    }
    // In any mode but NEW the code is expected to be stored, as the record's own, so the lookup is
    // skipped.
    if (GetDocument()->GetFormMode() != CAbstractFormDoc::NEW || !IsCodeStored(code)) return true;
    SetError("The " + m_What + " " + code.GetString() + " already exists", &code);
    return false;
}

void DBTCodeMaster::OnDisableControlsForEdit() {
    GetCode().SetReadOnly();
}

}  // namespace erp
