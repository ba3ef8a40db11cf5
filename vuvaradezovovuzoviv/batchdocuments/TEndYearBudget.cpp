/*
 * Binds the tick and the name after the inherited columns; the base gets false, so Init runs once
 * all are bound.
 */
#include "vuvaradezovovuzoviv/batchdocuments/TEndYearBudget.h"

namespace pactbatches {

IMPLEMENT_DYNCREATE(TEndYearBudget, pacttables::TCustomerBudget)

TEndYearBudget::TEndYearBudget(bool init) : pacttables::TCustomerBudget(false) {
    int i = GetBindPosition();
    BindLocalDataObj(i++, "l_Sel", l_Sel);
    BindLocalDataObj(i++, "l_CompanyName", l_CompanyName, 64);
    EndBindData(i);
    if (init) Init();
}

}  // namespace pactbatches
