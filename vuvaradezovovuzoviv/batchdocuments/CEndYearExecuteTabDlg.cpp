/*
 * Links the wizard's last page to BDEndYearBudget and runs the generation. The user sets here
 * whether to print and to generate documents, and picks the item, payment term and template to
 * use. These go straight into the document's fields, so Esegui finds them there when Next is
 * pressed.
 */
#include "vuvaradezovovuzoviv/batchdocuments/CEndYearExecuteTabDlg.h"

#include "erp/core/HKLAccountingTemplatesByTaxSign.h"
#include "erp/core/HKLPaymentTerms.h"
#include "erp/items/HKLItemsByGoodType.h"
#include "tbgenlib/ParsedControls.h"
#include "vuvaradezovovuzoviv/batchdocuments/BDEndYearBudget.h"
#include "vuvaradezovovuzoviv/batchdocuments/PactBatchesIds.h"

namespace pactbatches {

IMPLEMENT_DYNCREATE(CEndYearExecuteTabDlg, CWizardTabDialog)

CEndYearExecuteTabDlg::CEndYearExecuteTabDlg()
    : CWizardTabDialog("EseguiDoc", IDD_BUDGET_EXECUTE_PAGE) {}

// The item, payment term and template lookups must exist before the page is built, as their
// records are dereferenced for the descriptions.
void CEndYearExecuteTabDlg::BuildDataControlLinks() {
    auto* d = dynamic_cast<BDEndYearBudget*>(GetUiDocument());
    if (!d) return;
    AddLink(IDC_BUDGET_PRINTER, "Printer", nullptr, &d->Printer, RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_BUDGET_GENERA_DOC, "GeneraDoc", nullptr, &d->GeneraDoc, RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_BUDGET_ITEM, "Item", nullptr, &d->Item, RUNTIME_CLASS(CStrEdit), d->GetHKLItem());
    // Shows the description from the lookup's record, so the document stores the code alone.
    AddLink(IDC_BUDGET_ITEM_DESCRI, "ItemDescription", nullptr,
            &d->GetHKLItem()->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_BUDGET_PYMT_TERM, "PymtTerm", nullptr, &d->PymtTerm, RUNTIME_CLASS(CStrCombo),
            d->GetHKLPymtTerm());
    AddLink(IDC_BUDGET_PYMT_TERM_DESCRI, "PymtTermDescription", nullptr,
            &d->GetHKLPymtTerm()->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    AddLink(IDC_BUDGET_TEMPLATE, "Template", nullptr, &d->Template, RUNTIME_CLASS(CStrCombo),
            d->GetHKLTemplate());
    AddLink(IDC_BUDGET_TEMPLATE_DESCRI, "TemplateDescription", nullptr,
            &d->GetHKLTemplate()->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
}

// The wizard then only finishes, whatever was made.
int CEndYearExecuteTabDlg::OnWizardNext() {
    // As on the selections page, 0 lets the wizard go on and 1 keeps it here, when Esegui returns
    // false or there is no document.
    auto* d = dynamic_cast<BDEndYearBudget*>(GetUiDocument());
    return d && d->Esegui() ? 0 : 1;
}

}  // namespace pactbatches
