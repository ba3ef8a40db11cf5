/*
 * Builds the columns of the grid of a branch's closing periods: line, first day, last day and
 * notes. Each column points at a field of the prototype record that DBTBranchAvailability hands
 * out, not at a particular row.
 */
#include "rizezudu/documents/CSediRizezuduRigheBodyEdit.h"

#include "rizezudu/documents/DBTBranchAvailability.h"
#include "rizezudu/documents/FormLinks.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgenlib/ParsedControls.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CSediRizezuduRigheBodyEdit, CBodyEdit)

void CSediRizezuduRigheBodyEdit::Customize() {
    auto* righe = dynamic_cast<DBTBranchAvailability*>(GetRows());
    lendtables::TBranchAvailability* riga = righe ? righe->GetPrototype() : nullptr;
    // Rows of another class, or rows without a prototype, leave the grid with no columns from
    // here.
    if (!riga) return;
    const GridColumn columns[] = {
        {"Riga", "Riga", IDC_SEDI_LINE, &riga->Line, RUNTIME_CLASS(CIntEdit)},
        {"DaGiorno", "Dal Giorno", IDC_SEDI_STARTING_DAY, &riga->StartingDay,
         RUNTIME_CLASS(CDateEdit)},
        {"AGiorno", "Al Giorno", IDC_SEDI_ENDING_DAY, &riga->EndingDay, RUNTIME_CLASS(CDateEdit)},
        {"Note", "Note", IDC_SEDI_NOTES, &riga->Notes, RUNTIME_CLASS(CStrEdit), nullptr, 32, 4},
    };
    // Columns are added in array order, so reordering the entries changes the order of these
    // calls.
    for (const GridColumn& column : columns) AddGridColumn(*this, column);
}

}  // namespace lendforms
