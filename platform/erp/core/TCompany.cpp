/*
 * Ties the company's own data to the columns of its row.
 */
#include "erp/core/TCompany.h"

namespace erp {

IMPLEMENT_DYNCREATE(TCompany, SqlRecord)

TCompany::TCompany(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    BindRecord();
    // With init false the fields are bound but Init is left out.
    if (init) Init();
}

void TCompany::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "CompanyName", CompanyName);
    BindDataObj(index++, "VATNumber", VATNumber);
    BindDataObj(index++, "FiscalCode", FiscalCode);
    EndBindData(index);
}

}  // namespace erp
