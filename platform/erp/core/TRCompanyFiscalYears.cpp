/*
 * Finds a fiscal year by its number, which FindRecord keeps and the query filters on through
 * parameter P1.
 */
#include "erp/core/TRCompanyFiscalYears.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRCompanyFiscalYears, TableReader)

TRCompanyFiscalYears::TRCompanyFiscalYears(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TCompanyFiscalYears), document) {}

TableReader::FindResult TRCompanyFiscalYears::FindRecord(const DataInt& fiscalYear) {
    // Kept before the base's search, since OnPrepareQuery and IsEmptyQuery take the year from
    // here.
    m_FiscalYear = fiscalYear;
    return TableReader::FindRecord();
}

TCompanyFiscalYears* TRCompanyFiscalYears::GetRecord() const {
    return RecordAs<TCompanyFiscalYears>("TRCompanyFiscalYears::GetRecord");
}

void TRCompanyFiscalYears::OnDefineQuery() {
    TCompanyFiscalYears* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->FiscalYear, "P1");
}

void TRCompanyFiscalYears::OnPrepareQuery() {
    // The name must be the one OnDefineQuery gave the filter.
    m_pTable->SetParamValue("P1", m_FiscalYear);
}

// Year 0 counts as no year given.
bool TRCompanyFiscalYears::IsEmptyQuery() {
    return m_FiscalYear == 0;
}

}  // namespace erp
