#pragma once
#include <string>

#include "erp/items/TUnitsOfMeasure.h"
#include "tbges/HotKeyLink.h"

namespace erp {

inline constexpr const char* kUnitsOfMeasureNamespace =
    "Document.ERP.Items.Documents.UnitsOfMeasure";

// Units of measure by code or description; opens the units' document.
class HKLUnitsOfMeasure : public HotKeyLink {
    DECLARE_DYNCREATE(HKLUnitsOfMeasure)
public:
    HKLUnitsOfMeasure();
    TUnitsOfMeasure* GetRecord() const;
    DataObj* GetDataObj() const override;
    // The code and the description.
    std::string FormatComboItem(SqlRecord* record) override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;
};

}  // namespace erp
