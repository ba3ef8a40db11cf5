/*
 * Fills the combo with an item's units and checks entered values against that list. Both the item
 * and the base unit must be set beforehand.
 */
#include "erp/items/CUnitsOfMeasureComboBox.h"

#include <algorithm>

#include "erp/items/TItemsComparableUoM.h"
#include "tbgeneric/ApplicationContext.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(CUnitsOfMeasureComboBox, CParsedCtrl)

void CUnitsOfMeasureComboBox::OnFillListBox() {
    // Clearing first keeps the units of a previous item out of the list.
    m_Items.clear();
    if (m_Item.IsEmpty()) return;
    if (!m_BaseUoM.IsEmpty()) m_Items.push_back(m_BaseUoM);
    TItemsComparableUoM unit;
    SqlTable table(&unit);
    try {
        table.Open();
        table.SelectAll();
        table.AddFilterParam(unit.Item, "P1");
        table.AddSortColumn(unit.ComparableUoM);
        table.SetParamValue("P1", m_Item);
        table.Query();
        // The base unit is already first, so a row naming it is skipped: base PZ with rows BOX and
        // PZ gives PZ, BOX.
        for (; !table.IsEOF(); table.MoveNext())
            if (unit.ComparableUoM != m_BaseUoM) m_Items.push_back(unit.ComparableUoM);
    } catch (const SqlException& e) {
        // A database error is only logged; the list keeps the units added so far.
        ApplicationContext::Get().Log(std::string("Units of measure not listed: ") + e.what());
    }
    table.Close();
}

bool CUnitsOfMeasureComboBox::IsValidValue(const DataObj& value) {
    // The list is filled again at each check, so a change of item or base unit counts at once, at
    // the cost of a query.
    OnFillListBox();
    if (m_Items.empty() || value.IsEmpty()) return true;
    const DataStr unit(value.Str());
    return std::any_of(m_Items.begin(), m_Items.end(),
                       [&](const std::string& item) { return DataStr(item) == unit; });
}

}  // namespace erp
