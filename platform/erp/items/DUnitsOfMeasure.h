#pragma once
// The units-of-measure document ("ERP.Items.Documents.UnitsOfMeasure"), which the units
// lookup opens: code and description.
#include "erp/items/DBTUnitsOfMeasure.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

namespace uom_ids {
constexpr UINT IDD_UNITS_OF_MEASURE = 10560;
constexpr UINT IDC_UNIT_OF_MEASURE = 10561, IDC_DESCRIPTION = 10562;
}  // namespace uom_ids

class DUnitsOfMeasure : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DUnitsOfMeasure)
public:
    DBTUnitsOfMeasure* GetUnitsDBT() const { return dynamic_cast<DBTUnitsOfMeasure*>(GetMaster()); }
    TUnitsOfMeasure* GetUnitOfMeasure() const;

protected:
    bool OnAttachData() override;
};

}  // namespace erp
