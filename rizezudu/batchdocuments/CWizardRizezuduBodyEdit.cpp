/*
 * Lays out the grid of lent goods on the wizard's second page. The tick is a button and the other
 * columns are static controls, so the cells beside it are for display only.
 */
#include "rizezudu/batchdocuments/CWizardRizezuduBodyEdit.h"

#include "rizezudu/batchdocuments/DBTRizezuduList.h"
#include "rizezudu/batchdocuments/LendBatchesIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(CWizardRizezuduBodyEdit, CBodyEdit)

CWizardRizezuduBodyEdit::CWizardRizezuduBodyEdit() : CBodyEdit("RizezuduList") {}

void CWizardRizezuduBodyEdit::Customize() {
    const auto* rows = dynamic_cast<DBTRizezuduList*>(GetRows());
    // The columns are bound to the fields of the list's prototype, not to those of a particular
    // row; without a prototype no column is added.
    TRizezuduList* rec = rows ? rows->GetPrototype() : nullptr;
    if (!TB_ASSERT(rec, "CWizardRizezuduBodyEdit::Customize")) return;
    // Rows come only from the wizard's fill, so adding and inserting are off, while the user may
    // still take a row out of the list.
    EnableAddRow(false);
    EnableInsertRow(false);
    EnableDeleteRow(true);
    AddColumn("Sel", _TB("Sel"), 0, IDC_WR_COL_SEL, &rec->Sel, RUNTIME_CLASS(CBoolButton));
    AddColumn("Azione", _TB("Azione"), 0, IDC_WR_COL_AZIONE, &rec->FreeLoanAction,
              RUNTIME_CLASS(CEnumStatic));
    AddColumn("Articolo", _TB("Articolo"), 0, IDC_WR_COL_ARTICOLO, &rec->Item,
              RUNTIME_CLASS(CStrStatic));
    AddColumn("DescriArticolo", _TB("Descrizione"), 0, IDC_WR_COL_DESCRIZIONE, &rec->Description,
              RUNTIME_CLASS(CStrStatic));
    AddColumn("IdNumber", _TB("Matricola"), 0, IDC_WR_COL_IDNUMBER, &rec->IdNumber,
              RUNTIME_CLASS(CStrStatic));
    AddColumn("Quantità", _TB("Quantità"), 0, IDC_WR_COL_QTY, &rec->Qty,
              RUNTIME_CLASS(CQuantityStatic));
    AddColumn("Data", _TB("Data"), 0, IDC_WR_COL_DATA, &rec->PlantDate, RUNTIME_CLASS(CDateStatic));
    AddColumn("EntryNotes", _TB("Riferimento"), 0, IDC_WR_COL_ENTRYNOTES, &rec->EntryNotes,
              RUNTIME_CLASS(CStrStatic));
    AddColumn("Note", _TB("Note"), 0, IDC_WR_COL_NOTE, &rec->Notes, RUNTIME_CLASS(CStrStatic));
}

}  // namespace lendbatches
