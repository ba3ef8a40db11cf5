/*
 * Constructs a quotation line by binding CustQuotaId, Line and SubId to consecutive columns, then
 * running Init if asked.
 */
#include "erp/sales/TCustQuotasDetail.h"

namespace erp {

IMPLEMENT_DYNCREATE(TCustQuotasDetail, SqlRecord)

TCustQuotasDetail::TCustQuotasDetail(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    BindRecord();
    if (init) Init();
}

void TCustQuotasDetail::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "CustQuotaId", CustQuotaId);
    BindDataObj(index++, "Line", Line);
    BindDataObj(index++, "SubId", SubId);
    EndBindData(index);
}

}  // namespace erp
