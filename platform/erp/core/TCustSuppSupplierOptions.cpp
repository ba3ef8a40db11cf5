/*
 * Binds the type and code that name the supplier.
 */
#include "erp/core/TCustSuppSupplierOptions.h"

namespace erp {

IMPLEMENT_DYNCREATE(TCustSuppSupplierOptions, SqlRecord)

TCustSuppSupplierOptions::TCustSuppSupplierOptions(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    CustSupp.SetUpperCase();
    BindRecord();
    if (init) Init();
}

// A column added here takes its index++ before EndBindData, which gets the position after the
// last, now n+2 from a start of n.
void TCustSuppSupplierOptions::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "CustSuppType", CustSuppType);
    BindDataObj(index++, "CustSupp", CustSupp);
    EndBindData(index);
}

}  // namespace erp
