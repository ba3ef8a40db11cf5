/*
 * Ties a fiscal year's number and its two dates to their columns.
 */
#include "erp/core/TCompanyFiscalYears.h"

namespace erp {

IMPLEMENT_DYNCREATE(TCompanyFiscalYears, SqlRecord)

TCompanyFiscalYears::TCompanyFiscalYears(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    BindRecord();
    if (init) Init();
}

void TCompanyFiscalYears::BindRecord() {
    // Counting starts where GetBindPosition says, not at a fixed 0, and each column takes the next
    // position.
    int index = GetBindPosition();
    BindDataObj(index++, "FiscalYear", FiscalYear);
    BindDataObj(index++, "FromDate", FromDate);
    BindDataObj(index++, "ToDate", ToDate);
    EndBindData(index);
}

}  // namespace erp
