// The plan's columns on host lines: where they bind and what a copied line takes over.
#include <gtest/gtest.h>

#include "TradeTablesFixture.h"
#include "dezudareduvurodo/dbl/TPianoPurchaseDocDetailAddOn.h"
#include "dezudareduvurodo/dbl/TPianoPurchaseOrdDetailsAddOn.h"
#include "dezudareduvurodo/dbl/TPianoSaleDocDetailAddOn.h"
#include "dezudareduvurodo/dbl/TPlanDiscountsTypedAddOn.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/sales/TSaleDocDetail.h"

namespace tradetest {
namespace {

using namespace tradetables;

// Shared by the test of the set on its own and the test of the set bound in a line, so both hold
// the same six names in the same order.
constexpr const char* kPlanColumns =
    "InvoiceDiscount AdminDiscount CommercialDiscount InvoiceDiscountAmount AdminDiscountAmount "
    "CommDiscountAmount";

// Every plan column of the line's set, with values that tell the lines apart.
void Fill(TPianoLineAddOn& set, const std::string& tag) {
    // The tag goes into the three strings alone: "ORD" gives "%ORD", "eORD" and "%ORD+e1". The
    // amounts are the same for each source, so it is the strings that show where a copied line got
    // its values.
    set.InvoiceDiscount = "%" + tag;
    set.AdminDiscount = "e" + tag;
    set.CommercialDiscount = "%" + tag + "+e1";
    set.InvoiceDiscountAmount = 1.5;
    set.AdminDiscountAmount = 2.5;
    set.CommDiscountAmount = 3.5;
}

// Empty strings still leave their separators, so a blank set reads as three spaces followed by
// "0.00 0.00 0.00".
std::string Values(const TPianoLineAddOn& set) {
    return set.InvoiceDiscount.GetString() + " " + set.AdminDiscount.GetString() + " " +
           set.CommercialDiscount.GetString() + " " + set.InvoiceDiscountAmount.FormatData() + " " +
           set.AdminDiscountAmount.FormatData() + " " + set.CommDiscountAmount.FormatData();
}

class TradeExtraColumnsTest : public TradeTablesFixture {};

TEST_F(TradeExtraColumnsTest, TheSaleLineSetBindsSixStoredColumnsThenTheTwoLotCosts) {
    TPianoSaleDocDetailAddOn alone;
    // Binding starts at position 10 and returns the next free one: six stored columns and two
    // local ones give 18.
    EXPECT_EQ(alone.BindAddOnFields(10), 18);
    std::string listed;
    // The set's list of names leaves out the two local lot costs, although they took positions in
    // the binding above.
    for (const auto& name : alone.GetColumnNames()) listed += (listed.empty() ? "" : " ") + name;
    EXPECT_EQ(listed, kPlanColumns);

    erp::TSaleDocDetail line;
    auto* set = SetOf<TPianoSaleDocDetailAddOn>(line);
    ASSERT_NE(set, nullptr);
    const int first = line.GetIndexFromDataObj(&set->InvoiceDiscount);
    EXPECT_EQ(Layout(line, set), std::string(kPlanColumns) + " l_LotCostNet~ l_LotCostNetNet~");
    // Positions count from the set's first column: the plan columns take first to first + 5, so
    // the lot costs follow at + 6 and + 7.
    EXPECT_EQ(line.GetIndexFromDataObj(&set->l_LotCostNet), first + 6);
    EXPECT_EQ(line.GetIndexFromDataObj(&set->l_LotCostNetNet), first + 7);
    // Then which of the strings a person typed.
    const auto* typed = SetOf<TPlanDiscountsTypedAddOn>(line);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(line.GetIndexFromDataObj(&typed->InvoiceDiscountTyped), first + 8);
    // The three typed flags fill first + 8 to first + 10 and close the record, so its size is
    // first + 11.
    EXPECT_EQ(first + 11, line.GetSize());

    // A new line starts empty: no strings, no amounts.
    EXPECT_EQ(Values(*SetOf<TPianoPurchaseDocDetailAddOn>(erp::TPurchaseDocDetail())),
              "   0.00 0.00 0.00");
}

TEST_F(TradeExtraColumnsTest, ACopiedLineTakesThePlanColumnsOnlyFromTheSourcesItKnows) {
    erp::TPurchaseOrdDetails order;
    Fill(*SetOf<TPianoPurchaseOrdDetailsAddOn>(order), "ORD");
    erp::TPurchaseDocDetail bill;
    Fill(*SetOf<TPianoPurchaseDocDetailAddOn>(bill), "BOL");
    erp::TSaleDocDetail sale;
    Fill(*SetOf<TPianoSaleDocDetailAddOn>(sale), "SALE");
    // Gives the sale source a lot cost of its own, to show below that the copy leaves it behind.
    SetOf<TPianoSaleDocDetailAddOn>(sale)->l_LotCostNet = 9;

    const std::string fromOrder = "%ORD eORD %ORD+e1 1.50 2.50 3.50";
    const std::string fromBill = "%BOL eBOL %BOL+e1 1.50 2.50 3.50";
    const std::string untouched = "   0.00 0.00 0.00";
    // A bill of lading line takes the plan from an order line or another bill, an order line from
    // another order line, and a return line from a bill. The other pairs leave the target blank.
    const struct {
        const char* name;
        const CRuntimeClass* target;
        const SqlRecord* source;
        std::string expected;
    } cases[] = {
        {"order line to bill of lading", RUNTIME_CLASS(erp::TPurchaseDocDetail), &order, fromOrder},
        {"bill of lading to bill of lading", RUNTIME_CLASS(erp::TPurchaseDocDetail), &bill,
         fromBill},
        {"sale line to bill of lading", RUNTIME_CLASS(erp::TPurchaseDocDetail), &sale, untouched},
        {"order line to order line", RUNTIME_CLASS(erp::TPurchaseOrdDetails), &order, fromOrder},
        {"bill of lading to order line", RUNTIME_CLASS(erp::TPurchaseOrdDetails), &bill, untouched},
        {"bill of lading to return", RUNTIME_CLASS(erp::TSaleDocDetail), &bill, fromBill},
        {"order line to return", RUNTIME_CLASS(erp::TSaleDocDetail), &order, untouched},
        {"sale line to return", RUNTIME_CLASS(erp::TSaleDocDetail), &sale, untouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto target = CreateRecord(c.target);
        TPianoLineAddOn* set = nullptr;
        // The target's set class differs from case to case, so it is looked up by the base the
        // three line sets share. The typed flags set is passed over by the cast.
        for (const auto& s : target->GetAddOnFieldsList())
            if (auto* plan = dynamic_cast<TPianoLineAddOn*>(s.get())) set = plan;
        ASSERT_NE(set, nullptr);
        // Set before the copy, so that a copy which cleared or overwrote the lot costs would show.
        if (auto* saleSet = dynamic_cast<TPianoSaleDocDetailAddOn*>(set))
            saleSet->l_LotCostNetNet = 7;
        set->ModifyAddOnFieldsValue(*c.source);
        EXPECT_EQ(Values(*set), c.expected);
        // The lot costs of a return line are its own, whatever it is copied from.
        if (auto* saleSet = dynamic_cast<TPianoSaleDocDetailAddOn*>(set)) {
            // Stays zero even when the source is the sale line that carries 9, and the 7 set
            // beforehand survives in the other cost.
            EXPECT_EQ(saleSet->l_LotCostNet, 0.0);
            EXPECT_EQ(saleSet->l_LotCostNetNet, 7.0);
        }
    }
}

}  // namespace
}  // namespace tradetest
