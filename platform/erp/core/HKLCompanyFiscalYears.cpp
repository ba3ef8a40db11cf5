/*
 * Finds the company's fiscal years, keeping the row it reads in a TCompanyFiscalYears record.
 * OnDefineQuery shapes the query and declares the parameter P1 for direct access alone;
 * OnPrepareQuery then gives P1 its value under the same test, so the two conditions must change
 * together. GetDataObj and FormatComboItem take the year and its dates from a record.
 */
#include "erp/core/HKLCompanyFiscalYears.h"

#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLCompanyFiscalYears, HotKeyLink)

HKLCompanyFiscalYears::HKLCompanyFiscalYears()
    : HotKeyLink(RUNTIME_CLASS(TCompanyFiscalYears), "ERP.Company.Documents.FiscalYears") {
    MustExistData(true);
}

TCompanyFiscalYears* HKLCompanyFiscalYears::GetRecord() const {
    return RecordAs<TCompanyFiscalYears>("HKLCompanyFiscalYears::GetRecord");
}

// The pointer leads into the record itself, so it is valid only as long as that record; without a
// record it is null.
DataObj* HKLCompanyFiscalYears::GetDataObj() const {
    TCompanyFiscalYears* rec = GetRecord();
    return rec ? &rec->FiscalYear : nullptr;
}

std::string HKLCompanyFiscalYears::FormatComboItem(SqlRecord* record) {
    const auto* rec = dynamic_cast<const TCompanyFiscalYears*>(record);
    if (!rec) return {};
    return rec->FiscalYear.FormatData() + " " + rec->FromDate.FormatData() + " - " +
           rec->ToDate.FormatData();
}

void HKLCompanyFiscalYears::OnDefineQuery(SelectionType selectionType) {
    TCompanyFiscalYears* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    if (selectionType == DIRECT_ACCESS) {
        m_pTable->AddFilterParam(rec->FiscalYear, "P1");
    }
    // The order is set for direct access too; true puts the latest year first.
    m_pTable->AddSortColumn(rec->FiscalYear, true);
}

void HKLCompanyFiscalYears::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    if (selectionType != DIRECT_ACCESS) return;
    // A year may come as any integer kind; text or other kinds find no year.
    const bool isNumber =
        value->IsKindOf(RUNTIME_CLASS(DataInt)) || value->IsKindOf(RUNTIME_CLASS(DataLng));
    // P1 gets a value on both branches, so the query never runs with the parameter of an earlier
    // search.
    if (TB_ASSERT(isNumber, "HKLCompanyFiscalYears::OnPrepareQuery"))
        m_pTable->SetParamValue("P1", *value);
    else
        m_pTable->SetParamValue("P1", DataInt(0));
}

}  // namespace erp
