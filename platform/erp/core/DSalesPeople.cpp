/*
 * Sets up the salesperson document with a DBTSalesPeople master and gives access to its record, or
 * null without that master.
 */
#include "erp/core/DSalesPeople.h"

namespace erp {

IMPLEMENT_DYNCREATE(DSalesPeople, CAbstractFormDoc)

bool DSalesPeople::OnAttachData() {
    SetFormTitle("Salespeople");
    Attach(new DBTSalesPeople(this));
    return true;
}

TSalesPeople* DSalesPeople::GetSalesperson() const {
    DBTSalesPeople* master = GetSalesPeopleDBT();
    return master ? master->GetSalesperson() : nullptr;
}

}  // namespace erp
