/*
 * Lays out the grid of budget rows that the year-end wizard offers for choice. A table gives the
 * name, title, control and size of each column, and Customize turns it into columns linked to the
 * prototype row of DBTEndYearBudget. The tick and the concession flag use buttons; the other
 * columns are static text, amounts or enumerations.
 */
#include "vuvaradezovovuzoviv/batchdocuments/CEndYearBudgetBodyEdit.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "vuvaradezovovuzoviv/batchdocuments/DBTEndYearBudget.h"
#include "vuvaradezovovuzoviv/batchdocuments/PactBatchesIds.h"

namespace pactbatches {

IMPLEMENT_DYNCREATE(CEndYearBudgetBodyEdit, CBodyEdit)

CEndYearBudgetBodyEdit::CEndYearBudgetBodyEdit() : CBodyEdit("BudgetBody") {}

void CEndYearBudgetBodyEdit::Customize() {
    // The columns need a prototype row to point at. If the rows are missing or of another type,
    // the assertion reports it and the method stops before the table would dereference null.
    const auto* rows = dynamic_cast<DBTEndYearBudget*>(GetRows());
    TEndYearBudget* r = rows ? rows->GetPrototype() : nullptr;
    if (!TB_ASSERT(r, "pColInfo")) return;
    const struct {
        // Identifies the column and is passed on as it stands, while the title is what goes
        // through _TB. The two often differ, as with "TaxableAmount" and "Tot.Imponibile", so a
        // new title does not need a new name.
        const char* name;
        const char* title;
        UINT id;
        DataObj* data;
        const CRuntimeClass* control;
        // Zero in both means that the column keeps its default size.
        int width, height;
    } columns[] = {
        {"Sel.", "Sel.", IDC_BL_SEL, &r->l_Sel, RUNTIME_CLASS(CBoolButton), 0, 0},
        {"Cliente", "Cliente", IDC_BL_CLIENTE, &r->Customer, RUNTIME_CLASS(CStrStatic), 0, 0},
        {"CompName", "Rag.Soc", IDC_BL_COMPNAME, &r->l_CompanyName, RUNTIME_CLASS(CStrStatic), 16,
         2},
        {"TipoCalcolo", "TipoCalcolo", IDC_BL_TIPO_CALCOLO, &r->CalculationType,
         RUNTIME_CLASS(CEnumStatic), 0, 0},
        {"Codice", "Codice", IDC_BL_CODICE, &r->Code, RUNTIME_CLASS(CStrStatic), 0, 0},
        {"Descrizione", "Descrizione", IDC_BL_DESCRIZIONE, &r->Description,
         RUNTIME_CLASS(CStrStatic), 16, 2},
        {"TipoBudget", "TipoBudget", IDC_BL_TIPO_BUDGET, &r->BudgetType, RUNTIME_CLASS(CEnumStatic),
         0, 0},
        {"Massimale", "Massimale", IDC_BL_MASSIMALE, &r->HigherQuota, RUNTIME_CLASS(CDoubleStatic),
         0, 0},
        {"DiscountFormula", "Sconto Formula", IDC_BL_FORMULA, &r->DiscountFormula,
         RUNTIME_CLASS(CStrStatic), 0, 0},
        {"ScontoValore", "Sconto Valore", IDC_BL_VALORE, &r->DiscountValue,
         RUNTIME_CLASS(CMoneyStatic), 15, 1},
        {"TaxableAmount", "Tot.Imponibile", IDC_BL_IMPONIBILE, &r->TotTaxableAmount,
         RUNTIME_CLASS(CMoneyStatic), 15, 1},
        {"TotQuantity", "Tot.Quantità", IDC_BL_QUANTITA, &r->TotQuantity,
         RUNTIME_CLASS(CQuantityStatic), 0, 0},
        {"Budget", "Budget", IDC_BL_BUDGET, &r->Budget, RUNTIME_CLASS(CMoneyStatic), 15, 1},
        {"PremioExtra", "Premio Extra", IDC_BL_PREMIO, &r->ExtraPrize, RUNTIME_CLASS(CMoneyStatic),
         15, 1},
        {"Concessione", "Concessione", IDC_BL_CONCESSIONE, &r->IsConcession,
         RUNTIME_CLASS(CBoolButton), 0, 0},
        {"Articolo", "Articolo", IDC_BL_ARTICOLO, &r->Item, RUNTIME_CLASS(CStrStatic), 0, 0},
    };
    // Columns are added in table order, so moving a row of the table moves its column.
    for (const auto& c : columns) {
        ColumnInfo* info = AddColumn(c.name, _TB(c.title), 0, c.id, c.data, c.control);
        // A column that could not be added is reported and passed over, and the others are still
        // added; going on with it would call SetCtrlSize on null.
        if (!TB_ASSERT(info, "pColInfo")) continue;
        // One value other than zero is enough to set both, so a row that gives a width must give a
        // height too. "CompName" with 16 and 2 gets SetCtrlSize(16, 2); "Sel." with 0 and 0 is
        // left alone.
        if (c.width || c.height) info->SetCtrlSize(c.width, c.height);
    }
    // The rows are results of the computation: one can be discarded, but none can be added by
    // hand.
    EnableDeleteRow(true);
    EnableInsertRow(false);
    EnableAddRow(false);
}

}  // namespace pactbatches
