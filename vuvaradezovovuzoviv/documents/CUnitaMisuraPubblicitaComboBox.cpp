#include "vuvaradezovovuzoviv/documents/CUnitaMisuraPubblicitaComboBox.h"

#include "erp/items/TRItems.h"
#include "tbgenlib/CParsedForm.h"
#include "tbges/TableReader.h"
#include "vuvaradezovovuzoviv/documents/DMaterialePubblicitario.h"

namespace pactforms {

IMPLEMENT_DYNCREATE(CUnitaMisuraPubblicitaComboBox, erp::CUnitsOfMeasureComboBox)

// A list left from another line would offer units of an item that is no longer current, so
// the list is always rebuilt, empty when there is no item.
void CUnitaMisuraPubblicitaComboBox::OnFillListBox() {
    CParsedForm* form = GetParentForm();
    auto* document = form ? form->GetDocumentAs<DMaterialePubblicitario>() : nullptr;
    const pacttables::TAdvMaterialDetail* line = document ? document->GetDetail() : nullptr;
    DataStr item;
    DataStr baseUoM;
    if (line && !line->Item.IsEmpty()) {
        item = line->Item;
        erp::TRItems items(document);
        if (items.FindRecord(line->Item) == TableReader::FOUND)
            baseUoM = items.GetRecord()->BaseUoM;
    }
    SetItem(item);
    SetBaseUoM(baseUoM);
    erp::CUnitsOfMeasureComboBox::OnFillListBox();
}

}  // namespace pactforms
