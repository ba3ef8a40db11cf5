// The price-list wizard: which rows a run reprices, the unit of the row, and the rounding.
#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "ItemsFixture.h"
#include "erp/core/TCurrencyFixings.h"
#include "erp/items/PriceListsWizard.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsPriceLists.h"
#include "erp/items/TTaxCodes.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTbCommandManager.h"

namespace {

using erp::PriceListsWizard;

// Every price row starts at 99 and every item has a base price of 1, so a price still at 99 after
// a run shows a row that was not repriced.
class PriceListsWizardTest : public ItemsFixture {
protected:
    void SetUp() override {
        for (const char* code : {"A", "B", "C"}) {
            erp::TItem item;
            item.Item = code;
            item.BaseUoM = "NR";
            item.BasePrice = 1.0;
            Insert(item);
        }
        // Only A has a second unit. One CT is 24 NR, so its price is 24 times the base price.
        erp::TItemsComparableUoM unit;
        unit.Item = "A";
        unit.ComparableUoM = "CT";
        unit.BaseUoMQty = 24;
        Insert(unit);
        Price("A", "L1", "CT");
        Price("A", "L1", "XX", 2);  // a unit the item does not have
        // An empty unit on a price row stands for the item's base unit, so B and C are priced with
        // no conversion.
        Price("B", "L1", "");
        Price("C", "L1", "");
        Price("B", "L2", "");
    }
    void TearDown() override { AfxGetTbCmdManager()->CloseAllDocuments(); }

    static void Price(const char* item, const char* list, const char* uom, double qty = 0) {
        erp::TItemsPriceLists row;
        row.Item = item;
        row.PriceList = list;
        row.UoM = uom;
        row.Qty = qty;
        row.Price = 99.0;
        Insert(row);
    }
    PriceListsWizard* Open() {
        return dynamic_cast<PriceListsWizard*>(AfxGetTbCmdManager()->RunDocument(
            "ERP.Items.BatchDocuments.PriceListsWizard", "BackGround"));
    }
    // Only the first row found is read, so the condition must pick a single one. No row at all, or
    // a price that is not a double, throws and fails the test.
    double PriceOf(const std::string& where) {
        return std::get<double>(company.GetConnection()
                                    .Query("SELECT Price FROM ERP_ItemsPriceLists WHERE " + where)
                                    .at(0)
                                    .at(0));
    }
};

TEST_F(PriceListsWizardTest, ARunRepricesTheSelectedRowsInTheirUnit) {
    PriceListsWizard* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    wizard->PriceList = "L1";
    // The lower end of the range is left open, so the run takes items up to and including B.
    wizard->ItemTo = "B";
    wizard->Markup = 10.0;
    ASSERT_TRUE(wizard->BatchStart());
    // Three rows of L1 lie in the range: A in CT and B are repriced, and A in XX is skipped. C is
    // outside the range and is not counted as skipped.
    EXPECT_EQ(wizard->GetUpdated(), 2);
    EXPECT_EQ(wizard->GetSkipped(), 1);
    // 1 x 24 units, plus 10 percent, makes 26.4. B has no conversion and makes 1.1.
    EXPECT_DOUBLE_EQ(PriceOf("Item = 'A' AND UoM = 'CT'"), 26.4);
    EXPECT_DOUBLE_EQ(PriceOf("Item = 'B' AND PriceList = 'L1'"), 1.1);
    EXPECT_DOUBLE_EQ(PriceOf("Item = 'A' AND UoM = 'XX'"), 99.0) << "kept, with a warning";
    // The space after the code keeps the search from matching a longer code that starts with A.
    EXPECT_NE(wizard->GetMessages()->ToString().find("articolo A "), std::string::npos);
    EXPECT_DOUBLE_EQ(PriceOf("Item = 'C'"), 99.0) << "out of the range";
    EXPECT_DOUBLE_EQ(PriceOf("Item = 'B' AND PriceList = 'L2'"), 99.0) << "another list";
}

TEST_F(PriceListsWizardTest, RowsThatApplyDiscountsArePricedLessTheWizardsOrTheirOwn) {
    // B applies its own discount; C applies discounts, the wizard's when it has its own.
    company.GetConnection().Execute(
        "UPDATE ERP_ItemsPriceLists SET ApplyDiscounts = 1, DiscountFormula = '10' WHERE "
        "Item IN ('B', 'C') AND PriceList = 'L1'");
    // From a price of 10, the row's own 10 percent gives 9 and the wizard's 20 percent gives 8.
    // The order of the cases matters: the second run replaces the formula stored in the row, so
    // the first one has to read it before.
    const struct {
        bool wizardApplies;
        double priceB;
        const char* formulaB;
    } cases[] = {{false, 9.0, "10"}, {true, 8.0, "20"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wizardApplies);
        PriceListsWizard* wizard = Open();
        ASSERT_NE(wizard, nullptr);
        wizard->PriceList = "L1";
        wizard->Markup = 900.0;  // a base price of 1 makes 10
        wizard->ApplyDiscounts = c.wizardApplies;
        // The wizard's discounts are filled in for both cases, so the first also shows that they
        // are ignored while ApplyDiscounts is off.
        wizard->DiscountFormula = "20";
        wizard->Discount1 = 20.0;
        ASSERT_TRUE(wizard->BatchStart());
        EXPECT_DOUBLE_EQ(PriceOf("Item = 'B' AND PriceList = 'L1'"), c.priceB);
        EXPECT_EQ(company.GetConnection().Query(
                      "SELECT DiscountFormula, Discount1 FROM ERP_ItemsPriceLists WHERE Item = "
                      "'B' AND PriceList = 'L1'"),
                  (std::vector<std::vector<DbValue>>{
                      {std::string(c.formulaB), c.wizardApplies ? 20.0 : 0.0}}));
        // The pattern matches a moment that starts with its year. Three of the four rows of L1
        // carry one: A in XX could not be priced and is not stamped.
        EXPECT_EQ(std::get<long long>(company.GetConnection()
                                          .Query("SELECT COUNT(*) FROM ERP_ItemsPriceLists WHERE "
                                                 "PriceList = 'L1' AND ChangedAt LIKE '2%'")
                                          .at(0)
                                          .at(0)),
                  3)
            << "the rows repriced carry the moment of the change";
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
    // The row of A does not apply discounts, so even the run with the wizard's discounts leaves it
    // at 10 x 24 = 240.
    EXPECT_DOUBLE_EQ(PriceOf("Item = 'A' AND UoM = 'CT'"), 240.0) << "no discounts applied";
}

TEST_F(PriceListsWizardTest, RowsThatAddTaxArePricedWithTheTaxOfTheirItemsCode) {
    erp::TTaxCodes code;
    code.TaxCode = "22";
    code.Percentage = 22.0;
    Insert(code);
    company.GetConnection().Execute("UPDATE ERP_Item SET TaxCode = '22' WHERE Item IN ('B', 'C')");
    // No tax code NONE is stored, so A asks for tax but has no rate to apply. Its row is still
    // repriced, without tax.
    company.GetConnection().Execute("UPDATE ERP_Item SET TaxCode = 'NONE' WHERE Item = 'A'");
    company.GetConnection().Execute(
        "UPDATE ERP_ItemsPriceLists SET AddTax = 1 WHERE PriceList = 'L1' AND Item IN ('A', 'B')");
    // Tax is added only when both the wizard and the row ask for it: B goes from 10 to 12.2 in the
    // second pass, while C has the same code but a row without AddTax.
    for (const bool wizardAdds : {false, true}) {
        SCOPED_TRACE(wizardAdds);
        PriceListsWizard* wizard = Open();
        ASSERT_NE(wizard, nullptr);
        wizard->PriceList = "L1";
        wizard->Markup = 900.0;  // a base price of 1 makes 10
        wizard->AddTax = wizardAdds;
        ASSERT_TRUE(wizard->BatchStart());
        EXPECT_DOUBLE_EQ(PriceOf("Item = 'B' AND PriceList = 'L1'"), wizardAdds ? 12.2 : 10.0);
        EXPECT_DOUBLE_EQ(PriceOf("Item = 'C'"), 10.0) << "the row adds no tax";
        EXPECT_DOUBLE_EQ(PriceOf("Item = 'A' AND UoM = 'CT'"), 240.0) << "a code with no rate";
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

TEST_F(PriceListsWizardTest, PricesAreWrittenInTheWizardsCurrencyAtTheRateOfTheDay) {
    // The application date falls between the fixings of 5 and 20 March. Prices are divided by the
    // fixing, so 10 / 1.25 = 8; the fixing of 1 March would give 5 and the later one 2.5.
    AfxSetApplicationDate(DataDate(10, 3, 2026));
    for (const auto& [day, fixing] : {std::pair{1, 2.0}, std::pair{5, 1.25}, std::pair{20, 4.0}}) {
        erp::TCurrencyFixings rate;
        rate.Currency = "USD";
        rate.FixingDate = DataDate(day, 3, 2026);
        rate.Fixing = fixing;
        Insert(rate);
    }
    // An empty currency leaves the price unconverted. CHF has no fixing at all, so its rows cannot
    // be priced.
    const struct {
        const char* currency;
        std::optional<double> priceB;  // none: kept at 99 with a warning
    } cases[] = {{"", 10.0}, {"USD", 8.0}, {"CHF", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.currency);
        PriceListsWizard* wizard = Open();
        ASSERT_NE(wizard, nullptr);
        wizard->PriceList = "L1";
        wizard->Markup = 900.0;  // a base price of 1 makes 10
        wizard->Currency = c.currency;
        ASSERT_TRUE(wizard->BatchStart());
        EXPECT_DOUBLE_EQ(PriceOf("Item = 'B' AND PriceList = 'L1'"), c.priceB.value_or(99.0))
            << "the rate of 5 March, the last before the application date";
        if (!c.priceB) {
            EXPECT_NE(wizard->GetMessages()->ToString().find("non calcolato"), std::string::npos);
        }
        AfxGetTbCmdManager()->CloseAllDocuments();
        // Prices go back to 99 after each pass. Otherwise the CHF case would find the 8 written
        // for USD and could not show that the row was kept.
        company.GetConnection().Execute("UPDATE ERP_ItemsPriceLists SET Price = 99");
    }
    // The application date is shared by the process, so it is set back to today for the tests that
    // follow.
    AfxSetApplicationDate(DataDate::Today());
}

TEST_F(PriceListsWizardTest, RoundingByStepAndKind) {
    // A step of 0 rounds to two decimals whatever the kind, so 1.234 gives 1.23 even with RoundUp.
    // Otherwise the value is counted in steps: 1.21 is 24.2 steps of 0.05, rounded up to 25, which
    // is 1.25. An excess as small as 0.00003 does not push 11 up to 12. An unknown kind or a
    // negative step gives no value.
    const struct {
        double step;
        DWORD kind;
        double value;
        std::optional<double> rounded;
    } cases[] = {
        {0.0, PriceListsWizard::RoundUp, 1.234, 1.23},
        {0.05, PriceListsWizard::RoundUp, 1.21, 1.25},
        {0.05, PriceListsWizard::RoundDown, 1.24, 1.20},
        {0.05, PriceListsWizard::RoundNearest, 1.22, 1.20},
        {5.0, PriceListsWizard::RoundUp, 11.0, 15.0},
        {1.0, PriceListsWizard::RoundUp, 11.00003, 11.0},
        {1.0, DataEnum::MakeValue(100, 3), 11.0, std::nullopt},
        {-1.0, PriceListsWizard::RoundUp, 11.0, std::nullopt},
    };
    // Round takes the step and the kind from the wizard's fields, so one wizard serves all the
    // cases and no batch is run.
    PriceListsWizard* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.step) + " " + std::to_string(c.value));
        wizard->RoundingStep = c.step;
        wizard->RoundingKind = c.kind;
        const std::optional<double> rounded = wizard->Round(c.value);
        // This has to be an assertion that stops the test, because the expected value is
        // dereferenced below whenever a result is present.
        ASSERT_EQ(rounded.has_value(), c.rounded.has_value());
        if (rounded) {
            // Multiples of 0.05 are not exact in binary, so the comparison allows a tiny
            // difference.
            EXPECT_NEAR(*rounded, *c.rounded, 1e-9);
        }
    }
}

}  // namespace
