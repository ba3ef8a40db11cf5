/*
 * Builds the columns of the customer budget grid, tying each to a field of the budget record and
 * to a control class. Customize reaches the record through the grid's rows, and the
 * CDCustomerBudget client through the parent form's document. The client supplies the lookups and
 * gets back the code column's control, whose lookup it later switches by the row's scope. Its
 * message map listens to changes under the control ids given here, so another id on an editable
 * column would cut it off from its handler.
 */
#include "vuvaradezovovuzoviv/custsuppaddons/CCustomerBudgetBodyEdit.h"

#include "erp/core/CDiscountEdit.h"
#include "erp/core/HKLCompanyFiscalYears.h"
#include "erp/items/HKLItems.h"
#include "tbgeneric/CTBNamespace.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CFiscalYearCombo.h"
#include "tbgenlib/CNAMoneyEdit.h"
#include "tbgenlib/CNamespaceEdit.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "vuvaradezovovuzoviv/custsuppaddons/CDCustomerBudget.h"
#include "vuvaradezovovuzoviv/custsuppaddons/DBTCustomerBudget.h"
#include "vuvaradezovovuzoviv/custsuppaddons/PactPartiesHooksIds.h"

namespace pactpartieshooks {

using pacttables::TCustomerBudget;

IMPLEMENT_DYNCREATE(CCustomerBudgetBodyEdit, CBodyEdit)

void CCustomerBudgetBodyEdit::Customize() {
    // The columns bind to the fields of the row set's prototype record, the same one
    // DBTCustomerBudget builds its query from.
    auto* rows = dynamic_cast<DBTCustomerBudget*>(GetRows());
    auto* r = rows ? dynamic_cast<TCustomerBudget*>(rows->GetRecord()) : nullptr;
    CParsedForm* form = GetParentForm();
    auto* document = form ? dynamic_cast<CAbstractFormDoc*>(form->GetUiDocument()) : nullptr;
    auto* client = document ? dynamic_cast<CDCustomerBudget*>(
                                  document->GetClientDoc(RUNTIME_CLASS(CDCustomerBudget)))
                            : nullptr;
    // Without the record or the client no column is added. The document needs no test of its own
    // further down, since a client can only have been found through it.
    if (!r || !client) return;
    // The part common to all columns. The result can be null, so whoever goes on to use the column
    // tests it first.
    const auto add = [this](const char* name, const char* label, int status, UINT id,
                            DataObj& column, const CRuntimeClass* controlClass,
                            HotKeyLinkObj* lookup = nullptr) {
        return AddColumn(name, _TB(label), status, id, &column, controlClass, lookup);
    };
    // The rows are those of the year the tab was opened in: a year typed here would be
    // overwritten by it at the save, so the year is shown, not typed.
    if (ColumnInfo* year = add("Anno", "Anno", 259, IDC_BUDGET_YEAR, r->FiscalYear,
                               RUNTIME_CLASS(CFiscalYearCombo), client->GetFiscalYearsLink())) {
        year->SetCtrlSize(4, 1, 4);
        year->SetReadOnly();
    }
    add("TipoCalcolo", "Tipo Calcolo", 3, IDC_BUDGET_CALCULATION_TYPE, r->CalculationType,
        RUNTIME_CLASS(CEnumCombo));
    // The code column starts out with the item lookup. The client keeps the control and attaches
    // the lookup for an item, a commodity category or a producer as the current row's scope
    // requires.
    if (ColumnInfo* code = add("Codice", "Codice", 2, IDC_BUDGET_CODE, r->Code,
                               RUNTIME_CLASS(CStrCombo), client->GetCodeItemsLink()))
        client->SetCodeCtrl(code->GetParsedCtrl());
    if (ColumnInfo* description = add("Descrizione", "Descrizione", 0, IDC_BUDGET_DESCRIPTION,
                                      r->Description, RUNTIME_CLASS(CStrStatic)))
        description->SetCtrlSize(32, 2, 0);
    add("TipoBudget", "Tipo Budget", 3, IDC_BUDGET_TYPE, r->BudgetType, RUNTIME_CLASS(CEnumCombo));
    add("Massimale", "Massimale", 0, IDC_BUDGET_HIGHER_QUOTA, r->HigherQuota,
        RUNTIME_CLASS(CDoubleEdit));
    // The edit gets both discount fields along with the formula, because the three belong
    // together: the client also sets the two from the formula text when it changes.
    if (ColumnInfo* formula =
            add("DiscountFormula", "Sconto Formula", 0, IDC_BUDGET_DISCOUNT_FORMULA,
                r->DiscountFormula, RUNTIME_CLASS(erp::CDiscountEdit)))
        if (auto* edit = dynamic_cast<erp::CDiscountEdit*>(formula->GetParsedCtrl()))
            edit->AttachDiscounts(&r->Discount1, &r->Discount2, &r->DiscountFormula, rows);
    // One common size for the money columns; a column that was not added is passed over.
    const auto sized = [](ColumnInfo* column) {
        if (column) column->SetCtrlSize(15, 1, 0);
    };
    sized(add("ScontoValore", "Sconto Valore", 0, IDC_BUDGET_DISCOUNT_VALUE, r->DiscountValue,
              RUNTIME_CLASS(CNAMoneyEdit)));
    // The taxable total, the total quantity and the budget use static controls: they are shown
    // here, not typed.
    sized(add("TaxableAmount", "Tot.Imponibile", 0, IDC_BUDGET_TAXABLE_AMOUNT, r->TotTaxableAmount,
              RUNTIME_CLASS(CMoneyStatic)));
    add("TotQuantity", "Tot.Quantità", 0, IDC_BUDGET_TOT_QUANTITY, r->TotQuantity,
        RUNTIME_CLASS(CQuantityStatic));
    sized(add("Budget", "Budget", 0, IDC_BUDGET_BUDGET, r->Budget, RUNTIME_CLASS(CMoneyStatic)));
    sized(add("PremioExtra", "Premio Extra", 0, IDC_BUDGET_EXTRA_PRIZE, r->ExtraPrize,
              RUNTIME_CLASS(CMoneyEdit)));
    add("Concessione", "Concessione materiale", 0, IDC_BUDGET_CONCESSION, r->IsConcession,
        RUNTIME_CLASS(CBoolButton));
    // This is a second item lookup, separate from the code column's, so that a search in one
    // column does not replace the record found for the other.
    add("Articolo", "Articolo", 0, IDC_BUDGET_ITEM, r->Item, RUNTIME_CLASS(CStrEdit),
        client->GetItemsLink());
    if (ColumnInfo* file = add("FilePath", "Allegato", 0, IDC_BUDGET_FILE, r->FileNotes,
                               RUNTIME_CLASS(CNamespaceEdit))) {
        file->SetCtrlSize(64, 2, 0);
        if (auto* edit = dynamic_cast<CNamespaceEdit*>(file->GetParsedCtrl())) {
            edit->SetNamespaceType(CTBNamespace::IMAGE);
            edit->SetNamespace(document->GetNamespace());
        }
    }
}

}  // namespace pactpartieshooks
