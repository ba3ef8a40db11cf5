/*
 * Defines the columns of the grid of a vehicle's turns. Each column is tied to a field of the row
 * prototype, not to a loaded row, and the turn column also takes the document's turns lookup.
 */
#include "roviradavorov/documents/CVehicleTurnsBodyEdit.h"

#include "roviradavorov/dbl/HKLTurns.h"
#include "roviradavorov/documents/DVehicles.h"
#include "roviradavorov/documents/DocumentsIds.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/ParsedControls.h"

namespace haulforms {

IMPLEMENT_DYNCREATE(CVehicleTurnsBodyEdit, CBodyEdit)

void CVehicleTurnsBodyEdit::Customize() {
    auto* rows = dynamic_cast<DBTVehicleTurns*>(GetRows());
    CParsedForm* form = GetParentForm();
    auto* document = form ? dynamic_cast<DVehicles*>(form->GetUiDocument()) : nullptr;
    haultables::TVehicleTurns* row = rows ? rows->GetPrototype() : nullptr;
    // Without both the prototype and the vehicle document the grid gets no columns at all, since
    // the turn column needs each of them.
    if (!row || !document) return;
    AddColumn("Line", _TB("Riga"), 0, IDC_VTU_LINE, &row->Line, RUNTIME_CLASS(CIntEdit));
    AddColumn("VehicleTurn", _TB("Giro"), 0, IDC_VTU_TURN, &row->VehicleTurn,
              RUNTIME_CLASS(CStrEdit), document->GetHKLTurns());
    // The size is set only when AddColumn returns a column.
    if (ColumnInfo* description =
            AddColumn("Description", _TB("Descrizione"), 0, IDC_VTU_DESCRIPTION, &row->Description,
                      RUNTIME_CLASS(CStrStatic)))
        description->SetCtrlSize(32, 2);
    if (ColumnInfo* notes =
            AddColumn("Notes", _TB("Note"), 0, IDC_VTU_NOTES, &row->Notes, RUNTIME_CLASS(CStrEdit)))
        notes->SetCtrlSize(32, 4);
}

}  // namespace haulforms
