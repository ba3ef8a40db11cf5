#include "erp/items/CEditOperationsOnPriceEDiscountPage.h"

#include "erp/items/PriceListsWizard.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

using namespace price_wizard_ids;

IMPLEMENT_DYNCREATE(CEditOperationsOnPriceEDiscountPage, CTabDialog)

CEditOperationsOnPriceEDiscountPage::CEditOperationsOnPriceEDiscountPage()
    : CTabDialog("Operation", IDD_OPERATION) {}

void CEditOperationsOnPriceEDiscountPage::BuildDataControlLinks() {
    auto* wizard = dynamic_cast<PriceListsWizard*>(GetUiDocument());
    if (!wizard) return;
    AddLink(IDC_OPERATION, "Operation", nullptr, &wizard->Operation, RUNTIME_CLASS(CEnumCombo));
    AddLink(IDC_MARKUP, "Markup", nullptr, &wizard->Markup, RUNTIME_CLASS(CPercEdit));
    AddLink(IDC_AMOUNT, "Amount", nullptr, &wizard->Amount, RUNTIME_CLASS(CMoneyEdit));
    AddLink(IDC_ROUNDING_STEP, "RoundingStep", nullptr, &wizard->RoundingStep,
            RUNTIME_CLASS(CDoubleEdit));
    AddLink(IDC_ROUNDING_KIND, "RoundingKind", nullptr, &wizard->RoundingKind,
            RUNTIME_CLASS(CEnumCombo));
    AddLink(IDC_DISCOUNT1, "Discount1", nullptr, &wizard->Discount1, RUNTIME_CLASS(CPercEdit));
    AddLink(IDC_DISCOUNT2, "Discount2", nullptr, &wizard->Discount2, RUNTIME_CLASS(CPercEdit));
    AddLink(IDC_DISCOUNT_FORMULA, "DiscountFormula", nullptr, &wizard->DiscountFormula,
            RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_APPLY_DISCOUNTS, "ApplyDiscounts", nullptr, &wizard->ApplyDiscounts,
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_ADD_TAX, "AddTax", nullptr, &wizard->AddTax, RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_CURRENCY, "Currency", nullptr, &wizard->Currency, RUNTIME_CLASS(CStrEdit));
}

}  // namespace erp
