/*
 * Binds the code, description and two money values of a container bill; upper case is set on the
 * code before binding, and Init comes last, if asked.
 */
#include "qvserver/dbl/TDistinteVuoti.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TDistinteVuoti, SqlRecord)

TDistinteVuoti::TDistinteVuoti(bool init) : SqlRecord(GetStaticName()) {
    EmptyBOM.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TDistinteVuoti::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "EmptyBOM", EmptyBOM);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "MarketListValue", MarketListValue);
    BindDataObj(i++, "DepositValue", DepositValue);
    EndBindData(i);
}

}  // namespace hubtables
