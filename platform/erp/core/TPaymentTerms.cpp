/*
 * Binds a payment term's code and description to their columns.
 */
#include "erp/core/TPaymentTerms.h"

namespace erp {

IMPLEMENT_DYNCREATE(TPaymentTerms, SqlRecord)

TPaymentTerms::TPaymentTerms(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Payment.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TPaymentTerms::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "Payment", Payment);
    BindDataObj(index++, "Description", Description);
    // The index has moved on twice, so it is the first position after Description.
    EndBindData(index);
}

}  // namespace erp
