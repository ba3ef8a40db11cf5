/*
 * Sets up the grid of a technician's interventions as a display-only list. Customize takes the
 * prototype record from the rows' data source, switches off the row editing commands and adds one
 * column for each entry of a local table. Each entry ties a column to a field of that prototype,
 * so the grid needs its rows attached before Customize runs.
 */
#include "rizezudu/batchdocuments/CLoadInfoTechniciansEdit.h"

#include "rizezudu/batchdocuments/DBTLoadInfoTechnicians.h"
#include "rizezudu/batchdocuments/LendBatchesIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CElapsedTimeEdit.h"
#include "tbgenlib/ParsedControls.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(CLoadInfoTechniciansEdit, CBodyEdit)

CLoadInfoTechniciansEdit::CLoadInfoTechniciansEdit() : CBodyEdit("Impegni Tecnico") {}

void CLoadInfoTechniciansEdit::Customize() {
    // The cast gives null for missing rows or rows of another type, and the test below then stops
    // before any field's address is taken.
    const auto* rows = dynamic_cast<DBTLoadInfoTechnicians*>(GetRows());
    TEnhLoadInfoTechnicians* rec = rows ? rows->GetPrototype() : nullptr;
    if (!TB_ASSERT(rec, "CLoadInfoTechniciansEdit::Customize")) return;
    EnableAddRow(false);
    EnableInsertRow(false);
    EnableDeleteRow(false);
    SetWindowText(_TB("Impegno Tecnico"));
    struct Column {
        const char* name;
        const char* title;
        UINT id;
        DataObj* value;
        const CRuntimeClass* control;
    };
    // One line per column, in the order in which they are added. Two columns share the title
    // "Descrizione", that of the intervention and that of the item, so only the name and the id
    // tell them apart.
    const Column columns[] = {
        {"Date", "Data", IDC_LIT_COL_DATE, &rec->l_Date, RUNTIME_CLASS(CDateStatic)},
        {"StartingHour", "Dalle Ore", IDC_LIT_COL_STARTING_HOUR, &rec->l_StartingHour,
         RUNTIME_CLASS(CElapsedTimeEdit)},
        {"EndingHour", "Alle Ore", IDC_LIT_COL_ENDING_HOUR, &rec->l_EndingHour,
         RUNTIME_CLASS(CElapsedTimeEdit)},
        {"Intervention", "Intervento", IDC_LIT_COL_INTERVENTION, &rec->l_Intervention,
         RUNTIME_CLASS(CStrStatic)},
        {"DescriIntervention", "Descrizione", IDC_LIT_COL_DESCRI_INTERVENTION,
         &rec->l_DescriIntervention, RUNTIME_CLASS(CStrStatic)},
        {"Customer", "Cliente", IDC_LIT_COL_CUSTOMER, &rec->l_Customer, RUNTIME_CLASS(CStrStatic)},
        {"CompName", "Rag.Soc.", IDC_LIT_COL_COMP_NAME, &rec->l_CompName,
         RUNTIME_CLASS(CStrStatic)},
        {"Branch", "Sede", IDC_LIT_COL_BRANCH, &rec->l_Branch, RUNTIME_CLASS(CStrStatic)},
        {"Item", "Articolo", IDC_LIT_COL_ITEM, &rec->l_Item, RUNTIME_CLASS(CStrStatic)},
        {"Description", "Descrizione", IDC_LIT_COL_DESCRIPTION, &rec->l_Description,
         RUNTIME_CLASS(CStrStatic)},
    };
    // The title alone goes through the translation; the name is passed as it stands.
    for (const Column& c : columns) AddColumn(c.name, _TB(c.title), 0, c.id, c.value, c.control);
}

}  // namespace lendbatches
