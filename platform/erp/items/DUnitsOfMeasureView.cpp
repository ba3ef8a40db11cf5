/*
 * Binds the code and description of the document's current unit to the two text controls of the
 * form.
 */
#include "erp/items/DUnitsOfMeasureView.h"

#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(DUnitsOfMeasureView, CMasterFormView)

void DUnitsOfMeasureView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DUnitsOfMeasure*>(GetUiDocument());
    TUnitsOfMeasure* unit = document ? document->GetUnitOfMeasure() : nullptr;
    // Without a units document or its record, the form gets no links.
    if (!unit) return;
    AddLink(uom_ids::IDC_UNIT_OF_MEASURE, "ERP_UnitsOfMeasure_UnitOfMeasure", unit,
            &unit->UnitOfMeasure, RUNTIME_CLASS(CStrEdit));
    AddLink(uom_ids::IDC_DESCRIPTION, "ERP_UnitsOfMeasure_Description", unit, &unit->Description,
            RUNTIME_CLASS(CStrEdit));
}

}  // namespace erp
