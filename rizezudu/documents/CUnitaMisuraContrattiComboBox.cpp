/*
 * Lists the units in which the item of the current contract line can be measured. It goes from the
 * parent form to the DContratti document and its line, reads the item, then queries the units
 * comparable with it.
 */
#include "rizezudu/documents/CUnitaMisuraContrattiComboBox.h"

#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TRItems.h"
#include "rizezudu/documents/DContratti.h"
#include "tbgenlib/CParsedForm.h"
#include "tboledb/SqlTable.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CUnitaMisuraContrattiComboBox, CParsedCtrl)

std::vector<std::string> CUnitaMisuraContrattiComboBox::GetListItems() const {
    std::vector<std::string> units;
    CParsedForm* form = GetParentForm();
    auto* document = form ? dynamic_cast<DContratti*>(form->GetUiDocument()) : nullptr;
    const lendtables::TContractDetail* riga = document ? document->GetRiga() : nullptr;
    if (!riga) return units;
    erp::TRItems items(document);
    // An item that is not found gives an empty list, and the lines below can rely on its record.
    if (items.FindRecord(riga->Item) != TableReader::FOUND) return units;
    units.push_back(items.GetRecord()->BaseUoM.GetString());
    erp::TItemsComparableUoM unit;
    SqlTable table(&unit, document->GetReadOnlySqlSession());
    table.Open();
    table.SelectAll();
    table.AddFilterKey(unit.Item, "Item", riga->Item);
    table.AddSortColumn(unit.ComparableUoM);
    table.Query();
    // The base unit is already first, so it is skipped here: with base PZ and comparable units CT
    // and PZ the list is PZ, CT.
    for (; !table.IsEOF(); table.MoveNext())
        if (unit.ComparableUoM != items.GetRecord()->BaseUoM)
            units.push_back(unit.ComparableUoM.GetString());
    return units;
}

}  // namespace lendforms
