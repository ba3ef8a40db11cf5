/*
 * Binds the tick after the inherited columns; the base gets false, so Init waits for it.
 */
#include "vuvaradezovovuzoviv/batchdocuments/TCopiaBudget.h"

namespace pactbatches {

IMPLEMENT_DYNCREATE(TCopiaBudget, erp::TCustSupp)

TCopiaBudget::TCopiaBudget(bool init) : erp::TCustSupp(false) {
    int i = GetBindPosition();
    BindLocalDataObj(i++, "l_Sel", l_Sel);
    EndBindData(i);
    if (init) Init();
}

}  // namespace pactbatches
