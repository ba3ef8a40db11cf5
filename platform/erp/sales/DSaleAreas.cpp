/*
 * Builds the sales-area document around its master and gives the view typed access to the area
 * record, null without a master.
 */
#include "erp/sales/DSaleAreas.h"

namespace erp {

IMPLEMENT_DYNCREATE(DSaleAreas, CAbstractFormDoc)

bool DSaleAreas::OnAttachData() {
    SetFormTitle("Sale areas");
    Attach(new DBTSaleAreas(this));
    return true;
}

TSaleAreas* DSaleAreas::GetArea() const {
    DBTSaleAreas* master = GetSaleAreasDBT();
    return master ? master->GetArea() : nullptr;
}

}  // namespace erp
