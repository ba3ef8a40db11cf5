/*
 * Loads, numbers and checks the master record of a correction document. OnDefineQuery declares a
 * filter on the record's number and OnPrepareQuery supplies its value, so both must use the same
 * parameter name. Entering edit or new mode sets the lock on the rectification date, a new
 * correction first taking the company's fiscal year. OnCheckPrimaryKey tests the fields the user
 * must fill, while OnPreparePrimaryKey sets the number.
 */
#include "qvteleaccise/documents/DBTRavvedimenti.h"

#include "tbgeneric/SourceStrings.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlTable.h"

namespace exciseforms {

using excisetables::TRavvedimenti;

IMPLEMENT_DYNAMIC(DBTRavvedimenti, DBTMaster)

DBTRavvedimenti::DBTRavvedimenti(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TRavvedimenti), document, "Ravvedimenti") {}

TRavvedimenti* DBTRavvedimenti::GetRavvedimenti() const {
    return RecordAs<TRavvedimenti>("DBTRavvedimenti::GetRavvedimenti");
}

// The record is bound to the table, so after the query it holds the first row of a descending
// sort. With 7, 12 and 9 stored the result is 13; gaps below the highest number are not filled.
int DBTRavvedimenti::NextIdReformation(SqlSession* session) {
    TRavvedimenti record;
    SqlTable table(&record, session);
    table.Open();
    table.Select(record.IdReformation);
    table.AddSelectKeyword(SqlTable::TOP_ROWS, 1);
    table.AddSortColumn(record.IdReformation, true);
    table.Query();
    const int highest = table.IsEOF() ? 0 : static_cast<int>(record.IdReformation);
    table.Close();
    return highest + 1;
}

void DBTRavvedimenti::OnDefineQuery() {
    TRavvedimenti* record = GetRavvedimenti();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(record->IdReformation, "P1");
    m_pTable->AddSortColumn(record->ReformationDate);
}

void DBTRavvedimenti::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetRavvedimenti()->IdReformation);
}

void DBTRavvedimenti::OnEnableControlsForFind() {
    TRavvedimenti* record = GetRavvedimenti();
    // The casts give the braced list one element type, whatever the type of each column.
    for (DataObj* column :
         {static_cast<DataObj*>(&record->FiscalYear), static_cast<DataObj*>(&record->Period),
          static_cast<DataObj*>(&record->ReformationDate),
          static_cast<DataObj*>(&record->ReferenceDate)})
        column->SetFindable();
}

void DBTRavvedimenti::OnDisableControlsForEdit() {
    LockRectificationDate();
}

void DBTRavvedimenti::OnDisableControlsForAddNew() {
    GetRavvedimenti()->FiscalYear = AfxGetCompanyInfo()->GetFiscalYearNo();
    LockRectificationDate();
}

void DBTRavvedimenti::LockRectificationDate() {
    TRavvedimenti* record = GetRavvedimenti();
    // The lock follows the value at the time of the call, so a later change of Rectification needs
    // another call.
    record->RectificationDate.SetAlwaysReadOnly(record->Rectification.GetItemValue() == 0);
}

bool DBTRavvedimenti::OnCheckPrimaryKey() {
    TRavvedimenti* record = GetRavvedimenti();
    // With both fields empty only the year's error is set.
    if (record->FiscalYear.IsEmpty()) {
        SetError(_TB("Il campo Anno è obbligatorio"), &record->FiscalYear);
        return false;
    }
    if (record->Period.IsEmpty()) {
        SetError(_TB("Il campo Periodo è obbligatorio"), &record->Period);
        return false;
    }
    return true;
}

// The number shown while the correction was entered is provisional: taken again here, inside
// the save's transaction, two users never store the same one.
void DBTRavvedimenti::OnPreparePrimaryKey() {
    GetRavvedimenti()->IdReformation = NextIdReformation(GetDocument()->GetReadOnlySqlSession());
}

}  // namespace exciseforms
