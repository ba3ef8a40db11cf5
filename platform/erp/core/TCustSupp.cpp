/*
 * Maps the row shared by customers and suppliers, told apart by CustSuppType, to its fields.
 */
#include "erp/core/TCustSupp.h"

namespace erp {

IMPLEMENT_DYNCREATE(TCustSupp, SqlRecord)

TCustSupp::TCustSupp(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    CustSupp.SetUpperCase();
    BindRecord();
    if (init) Init();
}

// Positions follow the order of these calls, not that of the members: Disabled is bound sixth,
// before OpeningTimes, though declared after it. From position n, the ten columns end at n+9.
void TCustSupp::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "CustSuppType", CustSuppType);
    BindDataObj(index++, "CustSupp", CustSupp);
    BindDataObj(index++, "CompanyName", CompanyName);
    BindDataObj(index++, "Notes", Notes);
    BindDataObj(index++, "City", City);
    BindDataObj(index++, "Disabled", Disabled);
    BindDataObj(index++, "OpeningTimes", OpeningTimes);
    BindDataObj(index++, "VATNumber", VATNumber);
    BindDataObj(index++, "FiscalCode", FiscalCode);
    BindDataObj(index++, "NationalityClass", NationalityClass);
    EndBindData(index);
}

}  // namespace erp
