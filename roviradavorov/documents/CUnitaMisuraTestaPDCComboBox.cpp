/*
 * Builds a list of units from the item on the current cargo plan line and checks typed units
 * against it. The base unit is read through the item reader, the comparable ones by a sorted query
 * on the document's read-only session.
 */
#include "roviradavorov/documents/CUnitaMisuraTestaPDCComboBox.h"

#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TRItems.h"
#include "roviradavorov/documents/DCargoPlan.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CParsedForm.h"
#include "tboledb/SqlTable.h"

namespace haulforms {

IMPLEMENT_DYNCREATE(CUnitaMisuraTestaPDCComboBox, CParsedCtrl)

std::vector<std::string> CUnitaMisuraTestaPDCComboBox::GetListItems() {
    CParsedForm* form = GetParentForm();
    auto* plan = form ? dynamic_cast<DCargoPlan*>(form->GetUiDocument()) : nullptr;
    const haultables::TCargoPlanDetail* line = plan ? plan->GetDetail() : nullptr;
    // A line implies a plan, so plan can be used freely below this test.
    if (!line || line->Item.IsEmpty()) return {};
    std::vector<std::string> units;
    erp::TRItems items(plan);
    if (items.FindRecord(line->Item) == TableReader::FOUND && !items.GetRecord()->BaseUoM.IsEmpty())
        units.push_back(items.GetRecord()->BaseUoM.GetString());
    erp::TItemsComparableUoM unit;
    SqlTable table(&unit, plan->GetReadOnlySqlSession());
    table.Open();
    table.Select(unit.ComparableUoM);
    table.AddFilterKey(unit.Item, "P1", line->Item);
    table.AddSortColumn(unit.ComparableUoM);
    for (table.Query(); !table.IsEOF(); table.MoveNext())
        units.push_back(unit.ComparableUoM.GetString());
    return units;
}

bool CUnitaMisuraTestaPDCComboBox::IsValidValue(const DataObj& value) {
    const std::string text = value.FormatData();
    // An empty unit is accepted even when the list is empty.
    if (text.empty()) return true;
    // The list is read again for each check, so it follows the current line. Case is ignored: kg
    // matches KG.
    for (const std::string& unit : GetListItems())
        if (CompareNoCase(unit, text) == 0) return true;
    return false;
}

}  // namespace haulforms
