/*
 * The form of a single unit of measure; its links are built on the record held by DUnitsOfMeasure.
 */
#pragma once
#include "erp/items/DUnitsOfMeasure.h"
#include "tbgenlib/CMasterFormView.h"

namespace erp {

class DUnitsOfMeasureView : public CMasterFormView {
    DECLARE_DYNCREATE(DUnitsOfMeasureView)
public:
    DUnitsOfMeasureView() : CMasterFormView("UnitsOfMeasure", uom_ids::IDD_UNITS_OF_MEASURE) {}
    void BuildDataControlLinks() override;
};

}  // namespace erp
