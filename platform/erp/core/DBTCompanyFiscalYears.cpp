/*
 * Finds one fiscal year through parameter P1 and vets its number. OnDefineQuery declares the
 * parameter and OnPrepareQuery fills it from the record, so the number must be in the record
 * before the query runs.
 */
#include "erp/core/DBTCompanyFiscalYears.h"

#include <string>

#include "erp/core/TCompanyFiscalYears.h"
#include "erp/core/TRCompanyFiscalYears.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTCompanyFiscalYears, DBTMaster)

namespace {
TCompanyFiscalYears& YearOf(const DBTObject& block) {
    return dynamic_cast<TCompanyFiscalYears&>(*block.GetRecord());
}
}  // namespace

DBTCompanyFiscalYears::DBTCompanyFiscalYears(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TCompanyFiscalYears), document, "CompanyFiscalYears") {}

void DBTCompanyFiscalYears::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(YearOf(*this).FiscalYear, "P1");
}

void DBTCompanyFiscalYears::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", YearOf(*this).FiscalYear);
}

bool DBTCompanyFiscalYears::OnCheckPrimaryKey() {
    DataInt& year = YearOf(*this).FiscalYear;
    // Both ends are allowed: 1900 and 9999 pass, 1899 and 10000 do not, and neither does a year of
    // 0.
    if (year < 1900 || year > 9999) {
        SetError("The fiscal year needs its number, a year from 1900 to 9999", &year);
        return false;
    }
    // Only a new year can clash; for an existing one the lookup would find its own row.
    if (GetDocument()->GetFormMode() != CAbstractFormDoc::NEW) return true;
    TRCompanyFiscalYears stored(GetDocument());
    if (stored.FindRecord(year) != TableReader::FOUND) return true;
    SetError("The fiscal year " + std::to_string(int(year)) + " already exists", &year);
    return false;
}

void DBTCompanyFiscalYears::OnDisableControlsForEdit() {
    YearOf(*this).FiscalYear.SetReadOnly();
}

}  // namespace erp
