/*
 * Links the wizard page that sets the price operation to the members of PriceListsWizard. The page
 * only connects controls to fields and calculates no prices itself.
 */
#include "erp/items/CEditOperationsOnPriceEDiscountPage.h"

#include "erp/items/PriceListsWizard.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CEditOperationsOnPriceEDiscountPage, CTabDialog)

CEditOperationsOnPriceEDiscountPage::CEditOperationsOnPriceEDiscountPage()
    : CTabDialog("Operation", price_wizard_ids::IDD_OPERATION) {}

void CEditOperationsOnPriceEDiscountPage::BuildDataControlLinks() {
    auto* wizard = dynamic_cast<PriceListsWizard*>(GetUiDocument());
    // The cast gives null for any other document; returning here keeps the member addresses below
    // from being taken through it.
    if (!wizard) return;
    // The control class follows the kind of value: combos for the two enumerations, and separate
    // edits for the percentage, the money amount and the plain number.
    AddLink(price_wizard_ids::IDC_OPERATION, "Operation", nullptr, &wizard->Operation,
            RUNTIME_CLASS(CEnumCombo));
    AddLink(price_wizard_ids::IDC_MARKUP, "Markup", nullptr, &wizard->Markup,
            RUNTIME_CLASS(CPercEdit));
    AddLink(price_wizard_ids::IDC_AMOUNT, "Amount", nullptr, &wizard->Amount,
            RUNTIME_CLASS(CMoneyEdit));
    AddLink(price_wizard_ids::IDC_ROUNDING_STEP, "RoundingStep", nullptr, &wizard->RoundingStep,
            RUNTIME_CLASS(CDoubleEdit));
    AddLink(price_wizard_ids::IDC_ROUNDING_KIND, "RoundingKind", nullptr, &wizard->RoundingKind,
            RUNTIME_CLASS(CEnumCombo));
}

}  // namespace erp
