/*
 * Builds the record that ties a customer or supplier to its excise code.
 */
#include "qvteleaccise/dbl/TCustSuppAccise.h"

namespace excisetables {

IMPLEMENT_DYNCREATE(TCustSuppAccise, SqlRecord)

TCustSuppAccise::TCustSuppAccise(bool init) : SqlRecord(GetStaticName()) {
    // The code is marked upper case before its column is bound.
    CustSupp.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TCustSuppAccise::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "CustSupp", CustSupp);
    BindDataObj(i++, "CustSuppType", CustSuppType);
    BindDataObj(i++, "AccisaCode", AccisaCode);
    EndBindData(i);
}

}  // namespace excisetables
