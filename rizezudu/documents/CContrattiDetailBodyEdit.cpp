/*
 * Fills the grid of a contract's lines with its columns. The document supplies the item lookup,
 * while the grid's own rows supply the prototype line whose fields the columns are bound to. Both
 * are found at run time by casting, and the grid gets no columns unless both are there.
 */
#include "rizezudu/documents/CContrattiDetailBodyEdit.h"

#include "rizezudu/dbl/HKLArticoliRizezudu.h"
#include "rizezudu/documents/CUnitaMisuraContrattiComboBox.h"
#include "rizezudu/documents/DContratti.h"
#include "rizezudu/documents/FormLinks.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgenlib/CNAMoneyEdit.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/ParsedControls.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CContrattiDetailBodyEdit, CBodyEdit)

void CContrattiDetailBodyEdit::Customize() {
    // Each step passes a null on, so the single check below covers a grid without a form, a form
    // of another document and rows of another type.
    CParsedForm* form = GetParentForm();
    auto* document = form ? dynamic_cast<DContratti*>(form->GetUiDocument()) : nullptr;
    auto* righe = dynamic_cast<DBTContrattiDetail*>(GetRows());
    lendtables::TContractDetail* riga = righe ? righe->GetPrototype() : nullptr;
    if (!document || !riga) return;
    // The entries point into the prototype line and are added in this order, which makes it the
    // order of the columns. Only the item column has a lookup.
    const GridColumn columns[] = {
        {"Riga", "Riga", IDC_CONTRATTI_RIGA_LINE, &riga->Line, RUNTIME_CLASS(CIntEdit)},
        {"Articolo", "Articolo", IDC_CONTRATTI_RIGA_ITEM, &riga->Item, RUNTIME_CLASS(CStrEdit),
         document->GetHKLArticoli(), 21, 1},
        {"Descrizione", "Descrizione", IDC_CONTRATTI_RIGA_DESCRIPTION, &riga->Description,
         RUNTIME_CLASS(CStrEdit), nullptr, 32, 2},
        {"UnMis", "UnMis", IDC_CONTRATTI_RIGA_UOM, &riga->UoM,
         RUNTIME_CLASS(CUnitaMisuraContrattiComboBox), nullptr, 0, 0, 2},
        {"Quantita", "Quantita", IDC_CONTRATTI_RIGA_QTY, &riga->Qty, RUNTIME_CLASS(CQuantityEdit)},
        {"IdNumber", "Matricola", IDC_CONTRATTI_RIGA_ID_NUMBER, &riga->IdNumber,
         RUNTIME_CLASS(CStrEdit)},
        {"Val.Unitario", "Val.Unitario", IDC_CONTRATTI_RIGA_UNIT_VALUE, &riga->UnitValue,
         RUNTIME_CLASS(CNAMoneyEdit)},
        {"Imponibile", "Imponibile", IDC_CONTRATTI_RIGA_AMOUNT, &riga->LineAmount,
         RUNTIME_CLASS(CMoneyEdit)},
        {"Data Restituzione", "Data Restituzione", IDC_CONTRATTI_RIGA_RETURN_DATE,
         &riga->ReturnDate, RUNTIME_CLASS(CDateEdit)},
    };
    for (const GridColumn& column : columns) AddGridColumn(*this, column);
}

}  // namespace lendforms
