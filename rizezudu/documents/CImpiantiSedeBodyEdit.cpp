/*
 * Fills the grid of a branch's loan movements. Columns are bound to the prototype row of the
 * movements, and the item column takes its lookup from the branch document. If the form, the
 * document or the rows are not of the expected kind, no column is added.
 */
#include "rizezudu/documents/CImpiantiSedeBodyEdit.h"

#include "erp/items/CItemsSubstituteComboBox.h"
#include "rizezudu/dbl/HKLArticoliRizezudu.h"
#include "rizezudu/documents/DImpiantiSede.h"
#include "rizezudu/documents/FormLinks.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/ParsedControls.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CImpiantiSedeBodyEdit, CBodyEdit)

void CImpiantiSedeBodyEdit::Customize() {
    // The casts tie this grid to the branch document and to movement rows; a mismatch in either
    // ends in a null pointer and an early return.
    CParsedForm* form = GetParentForm();
    auto* document = form ? dynamic_cast<DImpiantiSede*>(form->GetUiDocument()) : nullptr;
    auto* righe = dynamic_cast<DBTFreeLoanMoviments*>(GetRows());
    lendtables::TFreeLoanMoviments* riga = righe ? righe->GetPrototype() : nullptr;
    if (!document || !riga) return;
    // The order here is the order of the grid. The action is picked from an enum combo and the
    // item from a combo for substitutes, while the sale reference at the end has a static control,
    // unlike the entry reference, which has an edit.
    const GridColumn columns[] = {
        {"Azione", "Azione", IDC_MOV_ACTION, &riga->FreeLoanAction, RUNTIME_CLASS(CEnumCombo),
         nullptr, 0, 0, 3},
        {"Articolo", "Articolo", IDC_MOV_ITEM, &riga->Item,
         RUNTIME_CLASS(erp::CItemsSubstituteComboBox), document->GetHKLItemMovimenti(), 0, 0, 2},
        {"DescriArticolo", "Descrizione", IDC_MOV_DESCRIPTION, &riga->Description,
         RUNTIME_CLASS(CStrEdit), nullptr, 32, 4},
        {"IdNumber", "Matricola", IDC_MOV_ID_NUMBER, &riga->IdNumber, RUNTIME_CLASS(CStrEdit)},
        {"Quantità", "Quantità", IDC_MOV_QTY, &riga->Qty, RUNTIME_CLASS(CQuantityEdit)},
        {"Data", "Data", IDC_MOV_PLANT_DATE, &riga->PlantDate, RUNTIME_CLASS(CDateEdit)},
        {"EntryNotes", "Riferimento", IDC_MOV_ENTRY_NOTES, &riga->EntryNotes,
         RUNTIME_CLASS(CStrEdit), nullptr, 32, 4},
        {"Chiusa", "Chiusa", IDC_MOV_IS_RENDERED, &riga->IsRendered, RUNTIME_CLASS(CBoolButton)},
        {"Note", "Note", IDC_MOV_NOTES, &riga->Notes, RUNTIME_CLASS(CStrEdit), nullptr, 32, 4},
        {"Rif.vendita", "Rif.vendita", IDC_MOV_SELL_NOTES, &riga->SellNotes,
         RUNTIME_CLASS(CStrStatic), nullptr, 32, 4},
    };
    for (const GridColumn& column : columns) AddGridColumn(*this, column);
}

}  // namespace lendforms
