/*
 * Builds the form of the budget copy by linking its controls to BDCopiaBudget. A table describes
 * the simple controls, and one loop links them; the customer grid and the copy button follow, as
 * they need other arguments. Codes, years and choices are stored in the document, while names and
 * descriptions come from the records of its lookups. The view itself holds no state.
 */
#include "vuvaradezovovuzoviv/batchdocuments/CCopiaBudgetView.h"

#include "erp/core/HKLCompanyFiscalYears.h"
#include "erp/core/HKLCustSupp.h"
#include "erp/core/HKLCustomerCtg.h"
#include "erp/core/HKLSalesPeople.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CFiscalYearCombo.h"
#include "tbgenlib/ParsedControls.h"
#include "vuvaradezovovuzoviv/batchdocuments/BDCopiaBudget.h"
#include "vuvaradezovovuzoviv/batchdocuments/CCopiaBudgetBodyEdit.h"
#include "vuvaradezovovuzoviv/batchdocuments/DBTCopiaBudget.h"
#include "vuvaradezovovuzoviv/batchdocuments/PactBatchesIds.h"

namespace pactbatches {

IMPLEMENT_DYNCREATE(CCopiaBudgetView, CMasterFormView)

CCopiaBudgetView::CCopiaBudgetView() : CMasterFormView("CopiaBudget", IDD_COPIA_BUDGET) {}

// A document of another type leaves the form unlinked.
void CCopiaBudgetView::BuildDataControlLinks() {
    auto* d = dynamic_cast<BDCopiaBudget*>(GetUiDocument());
    if (!d) return;
    // The whole table is built before the first AddLink, so the document's customer, salesperson
    // and category lookups must exist by then: their records are dereferenced in it. The two year
    // lookups are just passed on. The category descriptions are addressed as the category's id
    // plus one, so in the dialog each description control has to keep the id right after its code.
    const struct {
        UINT id;
        const char* name;
        // Points into the document or into a lookup's record; the view owns neither.
        DataObj* data;
        const CRuntimeClass* control;
        // Null for buttons and for static names, which have nothing to search; a name is refreshed
        // through the lookup of the code it belongs to.
        HotKeyLinkObj* lookup;
    } links[] = {
        {IDC_COPIA_OLD_YEAR, "OldFiscalYear", &d->OldFiscalYear, RUNTIME_CLASS(CFiscalYearCombo),
         d->GetHKLOldYear()},
        {IDC_COPIA_NEW_YEAR, "NewFiscalYear", &d->NewFiscalYear, RUNTIME_CLASS(CFiscalYearCombo),
         d->GetHKLNewYear()},
        {IDC_COPIA_ALL_CUSTOMER, "AllCustomer", &d->AllCustomer, RUNTIME_CLASS(CBoolButton),
         nullptr},
        {IDC_COPIA_CUSTOMER_SEL, "CustomerSel", &d->CustomerSel, RUNTIME_CLASS(CBoolButton),
         nullptr},
        {IDC_COPIA_FROM_SUPP, "FromSupp", &d->FromSupp, RUNTIME_CLASS(CStrEdit),
         d->GetHKLFromSupp()},
        {IDC_COPIA_FROM_SUPP_NAME, "FromSuppCompName",
         &d->GetHKLFromSupp()->GetRecord()->CompanyName, RUNTIME_CLASS(CStrStatic), nullptr},
        {IDC_COPIA_TO_SUPP, "ToSupp", &d->ToSupp, RUNTIME_CLASS(CStrEdit), d->GetHKLToSupp()},
        {IDC_COPIA_TO_SUPP_NAME, "ToSuppCompName", &d->GetHKLToSupp()->GetRecord()->CompanyName,
         RUNTIME_CLASS(CStrStatic), nullptr},
        {IDC_COPIA_ALL_AGENTE, "AllAgente", &d->AllAgente, RUNTIME_CLASS(CBoolButton), nullptr},
        {IDC_COPIA_AGENTE_SEL, "AgenteSel", &d->AgenteSel, RUNTIME_CLASS(CBoolButton), nullptr},
        {IDC_COPIA_FROM_AGENTE, "FromAgente", &d->FromAgente, RUNTIME_CLASS(CStrEdit),
         d->GetHKLFromAgente()},
        {IDC_COPIA_FROM_AGENTE_NAME, "FromAgenteCompName",
         &d->GetHKLFromAgente()->GetRecord()->Name, RUNTIME_CLASS(CStrStatic), nullptr},
        {IDC_COPIA_TO_AGENTE, "ToAgente", &d->ToAgente, RUNTIME_CLASS(CStrEdit),
         d->GetHKLToAgente()},
        {IDC_COPIA_TO_AGENTE_NAME, "ToAgenteCompName", &d->GetHKLToAgente()->GetRecord()->Name,
         RUNTIME_CLASS(CStrStatic), nullptr},
        {IDC_COPIA_ALL_CATEGORIA, "AllCategoria", &d->AllCategoria, RUNTIME_CLASS(CBoolButton),
         nullptr},
        {IDC_COPIA_CATEGORIA_SEL, "CategoriaSel", &d->CategoriaSel, RUNTIME_CLASS(CBoolButton),
         nullptr},
        {IDC_COPIA_FROM_CATEGORIA, "FromCategoria", &d->FromCategoria, RUNTIME_CLASS(CStrEdit),
         d->GetHKLFromCategoria()},
        {IDC_COPIA_FROM_CATEGORIA + 1, "FromCategoriaDescription",
         &d->GetHKLFromCategoria()->GetRecord()->Description, RUNTIME_CLASS(CStrStatic), nullptr},
        {IDC_COPIA_TO_CATEGORIA, "ToCategoria", &d->ToCategoria, RUNTIME_CLASS(CStrEdit),
         d->GetHKLToCategoria()},
        {IDC_COPIA_TO_CATEGORIA + 1, "ToCategoriaDescription",
         &d->GetHKLToCategoria()->GetRecord()->Description, RUNTIME_CLASS(CStrStatic), nullptr},
    };
    // Links are made in table order, each code before its name or description. The null third
    // argument is the same for all of them, so the table leaves it out.
    for (const auto& link : links)
        AddLink(link.id, link.name, nullptr, link.data, link.control, link.lookup);
    // The grid takes the document's row set in place of a single field. GetList must give a
    // DBTCopiaBudget, because CCopiaBudgetBodyEdit casts its rows to that type and adds no columns
    // otherwise.
    AddLink(IDC_COPIA_LIST, d->GetList(), RUNTIME_CLASS(CCopiaBudgetBodyEdit), nullptr,
            "CopiaBudgetBodyEdit");
    // The button carries no value, hence the null data. Its caption is set here and goes through
    // _TB, and the test skips it when no control comes back.
    if (CParsedCtrl* copy =
            AddLink(IDC_COPIA_BUDGET, "CopiaBudget", nullptr, nullptr, RUNTIME_CLASS(CPushButton)))
        copy->SetWindowText(_TB("COPIA BUDGET  per i clienti selezionati"));
}

}  // namespace pactbatches
