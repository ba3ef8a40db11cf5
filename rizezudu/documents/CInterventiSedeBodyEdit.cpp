/*
 * Fills the grid of a branch's scheduled interventions. The columns are bound to the prototype row
 * of the interventions, and item, intervention type and technician each get a lookup from the
 * branch document. Once the columns exist, the one with the intervention's number is given a
 * status of its own.
 */
#include "rizezudu/documents/CInterventiSedeBodyEdit.h"

#include "rizezudu/dbl/HKLArticoliRizezudu.h"
#include "rizezudu/dbl/HKLInterventiRizezudu.h"
#include "rizezudu/dbl/HKLTecniciRizezudu.h"
#include "rizezudu/documents/DImpiantiSede.h"
#include "rizezudu/documents/FormLinks.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgenlib/CElapsedTimeEdit.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/ParsedControls.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CInterventiSedeBodyEdit, CBodyEdit)

void CInterventiSedeBodyEdit::Customize() {
    // Form, document and rows are resolved in turn, each step tolerating a null from the one
    // before. The grid is left without columns unless both the branch document and an intervention
    // row are found.
    CParsedForm* form = GetParentForm();
    auto* document = form ? dynamic_cast<DImpiantiSede*>(form->GetUiDocument()) : nullptr;
    auto* righe = dynamic_cast<DBTBranchInterventions*>(GetRows());
    lendtables::TBranchInterventions* riga = righe ? righe->GetPrototype() : nullptr;
    if (!document || !riga) return;
    // The order here is the order of the columns. The descriptions of item, intervention and
    // technician are fields of the row itself with plain edits, so they are bound to the row and
    // not to the lookups' records. The two hours use an elapsed-time control, matching the time
    // mark those columns carry in the table.
    const GridColumn columns[] = {
        {"Item", "Articolo", IDC_INT_ITEM, &riga->Item, RUNTIME_CLASS(CStrEdit),
         document->GetHKLItemInterventi()},
        {"Description", "Descrizione", IDC_INT_DESCRIPTION, &riga->Description,
         RUNTIME_CLASS(CStrEdit), nullptr, 32, 4},
        {"Intervention", "Intervento", IDC_INT_INTERVENTION, &riga->Intervention,
         RUNTIME_CLASS(CStrEdit), document->GetHKLInterventi()},
        {"DescriIntervention", "DescriIntervento", IDC_INT_DESCRI_INTERVENTION,
         &riga->DescriIntervention, RUNTIME_CLASS(CStrEdit), nullptr, 32, 4},
        {"Technician", "Tecnico", IDC_INT_TECHNICIAN, &riga->Technician, RUNTIME_CLASS(CStrEdit),
         document->GetHKLTecnici()},
        {"DescriTechnician", "DescriTecnico", IDC_INT_DESCRI_TECHNICIAN, &riga->DescriTechnician,
         RUNTIME_CLASS(CStrEdit), nullptr, 32, 4},
        {"InterventionDate", "Data Programmata", IDC_INT_DATE, &riga->InterventionDate,
         RUNTIME_CLASS(CDateEdit)},
        {"StartingHour", "Da ora", IDC_INT_STARTING_HOUR, &riga->StartingHour,
         RUNTIME_CLASS(CElapsedTimeEdit)},
        {"EndingHour", "A ora", IDC_INT_ENDING_HOUR, &riga->EndingHour,
         RUNTIME_CLASS(CElapsedTimeEdit)},
        {"IdNumber", "Matricola", IDC_INT_ID_NUMBER, &riga->IdNumber, RUNTIME_CLASS(CStrEdit)},
        {"IsExecuted", "Eseguito", IDC_INT_IS_EXECUTED, &riga->IsExecuted,
         RUNTIME_CLASS(CBoolButton)},
        {"ExeDate", "Data esecuzione", IDC_INT_EXE_DATE, &riga->ExeDate, RUNTIME_CLASS(CDateEdit)},
        {"IsExpired", "Scaduto", IDC_INT_IS_EXPIRED, &riga->IsExpired, RUNTIME_CLASS(CBoolButton)},
        {"IsCancelled", "Annullato", IDC_INT_IS_CANCELLED, &riga->IsCancelled,
         RUNTIME_CLASS(CBoolButton)},
        {"Straordinario", "Straordinario", IDC_INT_STRAORDINARIO, &riga->IsStraordinary,
         RUNTIME_CLASS(CBoolButton)},
        {"Notes", "Note", IDC_INT_NOTES, &riga->Notes, RUNTIME_CLASS(CStrEdit), nullptr, 32, 4},
        {"InterventionId", "Inter.Id", IDC_INT_INTERVENTION_ID, &riga->InterventionId,
         RUNTIME_CLASS(CLongEdit)},
    };
    for (const GridColumn& column : columns) AddGridColumn(*this, column);
    // Has to follow the loop, because the column is searched for by its control id and exists only
    // once it has been added. If it is not found, the status is simply not set.
    if (ColumnInfo* number = GetColumn(IDC_INT_INTERVENTION_ID)) number->SetStatus(3);
}

}  // namespace lendforms
