#pragma once
// The price-list wizard: new sale prices for the rows of one price list, over a range of
// items, from a base (the item's last cost or its base price) with a markup, an amount to add
// and a rounding. Its two pages are the selection and the operation; libraries add to both.
#include <optional>

#include "erp/items/TItemsPriceLists.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataDbl.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataPerc.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

namespace price_wizard_ids {
inline constexpr UINT IDD_FORM = 10600;
inline constexpr UINT IDC_TABS = 10601;
inline constexpr UINT IDD_SELECTION = 10602;
inline constexpr UINT IDD_OPERATION = 10603;
inline constexpr UINT IDC_ITEM_FROM = 10610, IDC_ITEM_TO = 10611, IDC_PRICE_LIST = 10612;
inline constexpr UINT IDC_OPERATION = 10620, IDC_MARKUP = 10621, IDC_AMOUNT = 10622,
                      IDC_ROUNDING_STEP = 10623, IDC_ROUNDING_KIND = 10624;
inline constexpr UINT IDC_DISCOUNT1 = 10625, IDC_DISCOUNT2 = 10626, IDC_DISCOUNT_FORMULA = 10627,
                      IDC_APPLY_DISCOUNTS = 10628, IDC_ADD_TAX = 10629, IDC_CURRENCY = 10630;
}  // namespace price_wizard_ids

inline constexpr const char* kPriceListsWizardNamespace =
    "Document.ERP.Items.BatchDocuments.PriceListsWizard";

class TB_EXPORT PriceListsWizard : public CAbstractFormDoc {
    DECLARE_DYNCREATE(PriceListsWizard)
public:
    // Operations (tag 101) and rounding kinds (tag 100).
    static constexpr DWORD OperationFromCost = DataEnum::MakeValue(101, 0);
    static constexpr DWORD OperationFromBasePrice = DataEnum::MakeValue(101, 1);
    static constexpr DWORD RoundUp = DataEnum::MakeValue(100, 0);
    static constexpr DWORD RoundDown = DataEnum::MakeValue(100, 1);
    static constexpr DWORD RoundNearest = DataEnum::MakeValue(100, 2);

    PriceListsWizard();

    // Selection: the price list and the items from, to (empty: unbounded).
    DataStr ItemFrom;
    DataStr ItemTo;
    DataStr PriceList;
    // Operation.
    DataEnum Operation{101, 1};
    DataPerc Markup;
    DataMon Amount;  // added after the markup
    DataDbl RoundingStep;
    DataEnum RoundingKind{100, 2};
    // Discounts: the wizard's own, written into the rows it reprices when ApplyDiscounts;
    // a row whose own ApplyDiscounts is set is priced less the discounts of its formula.
    DataPerc Discount1;
    DataPerc Discount2;
    DataStr DiscountFormula;
    DataBool ApplyDiscounts;
    // A row whose own AddTax is set is priced with the tax of its item's tax code.
    DataBool AddTax;
    // The currency of the prices written; empty for the company's.
    DataStr Currency;

    // The item's last cost (storage "-") in the fiscal period of the application date, per
    // its base unit; none without fiscal data.
    std::optional<double> CostOf(const DataStr& item) const;
    // The row's price from a base per the item's base unit, with this wizard's markup and
    // amount, less the discounts when the row applies them (the wizard's formula when it
    // applies its own, else the row's), plus the tax when both the row and the wizard add it,
    // in the wizard's currency, rounded; none when the base does not convert to the
    // row's unit, the currency has no exchange rate or the rounding is not one of tag 100.
    std::optional<double> PriceOf(double base, const TItemsPriceLists& row) const;
    std::optional<double> Round(double value) const;

    int GetUpdated() const { return m_nUpdated; }
    int GetSkipped() const { return m_nSkipped; }

protected:
    void OnBatchExecute() override;

private:
    std::optional<double> BaseOf(const DataStr& item) const;
    // The percentage of the item's tax code; 0 without one.
    double TaxRateOf(const DataStr& item) const;
    // Units of the company's currency one unit of Currency is worth at the application date
    // (the last rate from that date back); 1 for the company's currency, none without a rate.
    std::optional<double> FixingOf() const;
    // False when the row's commit failed: the run stops there, with what it stored before.
    bool Reprice(const TItemsPriceLists& key);
    // The row repriced and handed to the client documents; false when it was not written.
    bool WriteRow(const TItemsPriceLists& key);

    int m_nUpdated = 0;
    int m_nSkipped = 0;
};

}  // namespace erp
