/*
 * Sets up the grid in which the lines of a plan are typed. Its rows live in DBTGenericDiscount,
 * and each column is tied to a field of that buffer's prototype record.
 */
#include "dezudareduvurodo/batchdocuments/CWizardCommPlanBodyEdit.h"

#include "dezudareduvurodo/batchdocuments/DBTGenericDiscount.h"
#include "dezudareduvurodo/batchdocuments/TradeBatchesIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"

namespace tradebatches {

IMPLEMENT_DYNCREATE(CWizardCommPlanBodyEdit, CBodyEdit)

CWizardCommPlanBodyEdit::CWizardCommPlanBodyEdit() : CBodyEdit("WizardCommPlan") {}

// The columns take the addresses of the prototype's fields, not those of a particular row, so the
// prototype must exist before any column is added.
void CWizardCommPlanBodyEdit::Customize() {
    const auto* rows = dynamic_cast<DBTGenericDiscount*>(GetRows());
    tradetables::TItemSuppDiscounts* rec = rows ? rows->GetPrototype() : nullptr;
    // A buffer of another type, or one without a prototype, fails the assertion and leaves the
    // grid with no columns.
    if (!TB_ASSERT(rec, "CWizardCommPlanBodyEdit::Customize")) return;
    EnableAddRow(true);
    EnableInsertRow(true);
    EnableDeleteRow(true);
    AddColumn("Descrizione", _TB("Descrizione"), 0, IDC_WCP_COL_DESCRIPTION, &rec->Description,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("DiscountType", _TB("Tipo Sconto"), 0, IDC_WCP_COL_TYPE, &rec->DiscountType,
              RUNTIME_CLASS(CEnumCombo));
    AddColumn("DiscountValue", _TB("Valore"), 0, IDC_WCP_COL_VALUE, &rec->DiscountValue,
              RUNTIME_CLASS(CDoubleEdit));
    AddColumn("Startingdate", _TB("Inizio validità"), 0, IDC_WCP_COL_START, &rec->Startingdate,
              RUNTIME_CLASS(CDateEdit));
    AddColumn("Endingdate", _TB("Fine validità"), 0, IDC_WCP_COL_END, &rec->Endingdate,
              RUNTIME_CLASS(CDateEdit));
}

}  // namespace tradebatches
