/*
 * Fills the unit list of the association grid for the item of the current row. It reaches the row
 * through the form's document and its CDItemsSupplier client document, gives the item and its base
 * unit to the host's combo, and lets that combo do the filling.
 */
#include "vodezazeduvaz/itemsaddons/CUnitsOfMeasureAssociationComboBox.h"

#include "erp/items/TRItems.h"
#include "tbgenlib/CParsedForm.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/TableReader.h"
#include "vodezazeduvaz/itemsaddons/CDItemsSupplier.h"
#include "vodezazeduvaz/itemsaddons/DBTAssociazioneVuotiAcq.h"

namespace cratesitemshooks {

IMPLEMENT_DYNCREATE(CUnitsOfMeasureAssociationComboBox, erp::CUnitsOfMeasureComboBox)

// Without a row, or for a row without item, the list stays as it was.
void CUnitsOfMeasureAssociationComboBox::OnFillListBox() {
    CParsedForm* form = GetParentForm();
    auto* document = form ? form->GetDocumentAs<CAbstractFormDoc>() : nullptr;
    auto* client =
        document
            ? dynamic_cast<CDItemsSupplier*>(document->GetClientDoc(RUNTIME_CLASS(CDItemsSupplier)))
            : nullptr;
    DBTAssociazioneVuotiAcq* rows = client ? client->GetAssociazioneVuotiDBT() : nullptr;
    // A negative index stands for no current row, the same result as when the client document
    // cannot be found.
    const int current = rows ? rows->GetCurrentRowIdx() : -1;
    const cratestables::TAssociazioneVuotiAcq* row =
        current >= 0 ? rows->GetAssociazioneVuoti(current) : nullptr;
    if (!row || row->Item.IsEmpty()) return;
    SetItem(row->Item);
    erp::TRItems items(document);
    // An item not found among the stored ones gives an empty base unit, so the one of the row
    // edited before does not remain. Item and base unit must both be set before the base class
    // fills the list.
    SetBaseUoM(items.FindRecord(row->Item) == TableReader::FOUND ? items.GetRecord()->BaseUoM
                                                                 : DataStr());
    erp::CUnitsOfMeasureComboBox::OnFillListBox();
}

}  // namespace cratesitemshooks
