/*
 * Sets up the grid of items from which the user picks those the plan is for. The rows come from
 * DBTCommPlanDetail, and the columns are tied to the fields of its prototype record.
 */
#include "dezudareduvurodo/batchdocuments/CWizardItemsListBodyEdit.h"

#include "dezudareduvurodo/batchdocuments/DBTCommPlanDetail.h"
#include "dezudareduvurodo/batchdocuments/TradeBatchesIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"

namespace tradebatches {

IMPLEMENT_DYNCREATE(CWizardItemsListBodyEdit, CBodyEdit)

CWizardItemsListBodyEdit::CWizardItemsListBodyEdit() : CBodyEdit("AnalisiConfermate") {}

void CWizardItemsListBodyEdit::Customize() {
    const auto* rows = dynamic_cast<DBTCommPlanDetail*>(GetRows());
    TCommPlanDetail* rec = rows ? rows->GetPrototype() : nullptr;
    // Without a prototype there are no fields to bind, so the grid is left without columns.
    if (!TB_ASSERT(rec, "CWizardItemsListBodyEdit::Customize")) return;
    // Rows cannot be added or inserted by hand, because the wizard fills the list; they can only
    // be removed.
    EnableAddRow(false);
    EnableInsertRow(false);
    EnableDeleteRow(true);
    AddColumn("Sel", _TB("Sel."), 0, IDC_WCP_COL_SEL, &rec->Sel, RUNTIME_CLASS(CBoolButton));
    // Item and Description are inherited from erp::TItem; the other columns show fields that
    // TCommPlanDetail adds.
    AddColumn("Articoli", _TB("Articolo"), 0, IDC_WCP_COL_ITEM, &rec->Item,
              RUNTIME_CLASS(CStrStatic));
    AddColumn("Descrizione", _TB("Descrizione"), 0, IDC_WCP_COL_DESCRI, &rec->Description,
              RUNTIME_CLASS(CStrStatic));
    AddColumn("Piano Commerciale", _TB("Piano Commerciale"), 0, IDC_WCP_COL_PLAN,
              &rec->CommercialPlan, RUNTIME_CLASS(CStrStatic));
    AddColumn("Piano Precedente", _TB("Piano Precedente"), 0, IDC_WCP_COL_OLD_PLAN,
              &rec->OldCommercialPlan, RUNTIME_CLASS(CStrStatic));
    AddColumn("Progressivo", _TB("Progressivo"), 0, IDC_WCP_COL_PROGR, &rec->Progressivo,
              RUNTIME_CLASS(CLongStatic));
}

}  // namespace tradebatches
