/*
 * Checks that pricing one item for a customer on a date gives the unit value, discount and net
 * price expected from the customer's terms, and leaves no document behind. The fixture sets up
 * three price sources with different amounts, so the result reveals which one was used. A second
 * test takes the command manager away and expects the call to fail with the caller's unit value
 * and discount kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/TCustSupp.h"
#include "erp/core/TCustSuppCustomerOptions.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemCustomers.h"
#include "erp/items/TItemsPriceLists.h"
#include "qvserver/components/OnReturnNetPrice.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

namespace {

// BEER (base 1.50) has a usual price for C1; WINE (base 6.00) is on price list L1 of C2.
class NetPriceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Item("BEER", 1.50);
        Item("WINE", 6.00);
        Customer("C1", "");
        Customer("C2", "L1");
        erp::TItemCustomers usual;
        usual.Customer = "C1";
        usual.Item = "BEER";
        usual.Price = 2.00;
        usual.DiscountFormula = "10+5";
        InsertRecord(usual);
        erp::TItemsPriceLists list;
        list.Item = "WINE";
        list.PriceList = "L1";
        // The price row must already be valid on the date the test asks for, or C2 would not get
        // this price.
        list.ValidFrom = DataDate(1, 1, 2026);
        list.Price = 5.00;
        list.DiscountFormula = "10";
        InsertRecord(list);
    }
    static void Item(const char* code, double price) {
        erp::TItem item;
        item.Item = code;
        item.BaseUoM = "PZ";
        item.BasePrice = price;
        item.IsGood = true;
        InsertRecord(item);
    }
    static void Customer(const char* code, const char* priceList) {
        erp::TCustSupp customer;
        customer.CustSupp = code;
        InsertRecord(customer);
        erp::TCustSuppCustomerOptions options;
        options.CustSupp = code;
        options.PriceList = priceList;
        InsertRecord(options);
    }

    ModulesCompany company{"HubParts"};
};

TEST_F(NetPriceTest, PricesAsTheDeliveryNoteAndStoresNothing) {
    struct Case {
        const char* customer;
        const char* item;
        double unitValue;
        const char* discount;
        double netPrice;
    };
    // Discounts in a formula apply one after the other: 2.00 less 10% is 1.80, less 5% is 1.71,
    // not the 1.70 that a single 15% would give. C1 has no price list, so WINE falls back to its
    // base price.
    const std::vector<Case> cases = {
        {"C1", "BEER", 2.00, "10+5", 1.71},  // customer's usual price
        {"C2", "WINE", 5.00, "10", 4.50},    // price list
        {"C1", "WINE", 6.00, "", 6.00},      // base price
        {"NOBODY", "WINE", 6.00, "", 6.00},  // unknown customer: the document's defaults
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.customer) + " " + c.item);
        DataDate date(10, 3, 2026);
        DataStr customer(c.customer);
        DataStr item(c.item);
        DataMon unitValue;
        DataStr discount;
        DataMon netPrice;
        DataMon amount;
        EXPECT_TRUE(hubparts::OnReturnNetPrice(date, customer, item, unitValue, discount, netPrice,
                                               amount));
        EXPECT_DOUBLE_EQ(unitValue.GetValue(), c.unitValue);
        EXPECT_EQ(discount.GetString(), c.discount);
        EXPECT_NEAR(netPrice.GetValue(), c.netPrice, 1e-9);
    }
    // Looked at after all the cases have run: a document left open or a sale document saved by one
    // of them would show here.
    EXPECT_TRUE(company.GetLoader().GetCommandManager()->GetOpenDocuments().empty());
    EXPECT_EQ(std::get<long long>(
                  company.GetConnection().Query("SELECT COUNT(*) FROM ERP_SaleDoc").at(0).at(0)),
              0);
}

TEST_F(NetPriceTest, NoDocumentIsFailure) {
    CTbCommandManager* manager = AfxGetTbCmdManager();
    // The manager is global state, so it is put back below before the fixture is torn down. The
    // check in between is an EXPECT, which does not leave the test on failure and so cannot skip
    // the restore.
    AfxSetTbCmdManager(nullptr);
    DataDate date(10, 3, 2026);
    DataStr customer("C1");
    DataStr item("BEER");
    DataMon unitValue(9.0);
    DataStr discount("x");
    DataMon netPrice(9.0);
    DataMon amount(9.0);
    EXPECT_FALSE(
        hubparts::OnReturnNetPrice(date, customer, item, unitValue, discount, netPrice, amount));
    AfxSetTbCmdManager(manager);
    EXPECT_DOUBLE_EQ(unitValue.GetValue(), 9.0);
    EXPECT_EQ(discount.GetString(), "x");
}

}  // namespace
