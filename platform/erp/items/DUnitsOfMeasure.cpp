/*
 * Attaches the units block as the document's master and reaches its record through it, giving null
 * when there is no master.
 */
#include "erp/items/DUnitsOfMeasure.h"

namespace erp {

IMPLEMENT_DYNCREATE(DUnitsOfMeasure, CAbstractFormDoc)

bool DUnitsOfMeasure::OnAttachData() {
    SetFormTitle("Units of measure");
    Attach(new DBTUnitsOfMeasure(this));
    return true;
}

TUnitsOfMeasure* DUnitsOfMeasure::GetUnitOfMeasure() const {
    DBTUnitsOfMeasure* master = GetUnitsDBT();
    return master ? master->GetUnitOfMeasure() : nullptr;
}

}  // namespace erp
