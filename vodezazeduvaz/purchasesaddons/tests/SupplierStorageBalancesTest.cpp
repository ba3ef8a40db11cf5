// The storage balances walk the supplier's stock in the empties storage by item, counting only
// its containers, whatever else the supplier keeps there.
#include <string>

#include "PurchaseGridFixture.h"
#include "erp/core/HostEnums.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CompanyInfo.h"
#include "testing/TestRecords.h"

namespace {

class SupplierStorageBalancesTest : public PurchaseGridFixture {
protected:
    // The row of the fiscal period of `date`, by default the application date's.
    static void Stock(const char* item, double initial, double received, double issued,
                      const DataDate& date = AfxGetApplicationDate()) {
        erp::TItemsStorageQty row;
        CompanyInfo* company = AfxGetCompanyInfo();
        row.FiscalYear = company->GetFiscalYear(date);
        row.FiscalPeriod = company->GetFiscalPeriodNo(date);
        row.Item = item;
        row.Storage = "VUOTI";
        row.Specificator = "S1";
        row.SpecificatorType = DataEnum(erp::enums::SpecificatorSupplier);
        row.InventoryQty = initial;
        row.DeliveredQty = received;
        row.ReturnedQty = issued;
        InsertRecord(row);
    }
};

// BEER and RESO are goods of the supplier's, before and after its containers by item.
TEST_F(SupplierStorageBalancesTest, OnlyContainersAreCountedFirstAndLastRowsAlike) {
    Stock("BEER", 100, 0, 0);
    Stock("CRATE", 10, 5, 3);
    Stock("KEG", 0, 4, 1);
    Stock("RESO", 7, 0, 0);
    erp::DPurchaseDoc* document = OpenBackGround();
    ASSERT_NE(document, nullptr);
    Fill(document, {});
    Grid* grid = GridOf(document);
    ASSERT_NE(grid, nullptr);
    struct Case {
        int row;
        const char* container;
        double balance;
    };
    for (const Case& c : {Case{-5, "CRATE", 12}, Case{0, "CRATE", 12}, Case{1, "CRATE", 12},
                          Case{2, "KEG", 3}, Case{3, nullptr, -1}}) {
        DataStr container("x"), description("y");
        DataQty initial(-1), received(-1), issued(-1), balance(-1), in(-1), out(-1);
        DataMon deposit(-1), market(-1);
        const bool found = grid->RapportoVuotiInDepositoAcq(c.row, container, description, initial,
                                                            received, issued, balance);
        EXPECT_EQ(found, c.container != nullptr) << c.row;
        EXPECT_EQ(container.GetString(), c.container ? c.container : "x") << c.row;
        EXPECT_DOUBLE_EQ(balance.GetValue(), c.balance) << c.row;
        DataQty historyBalance(-1);
        const bool withHistory =
            grid->RapportoVuotiConStoricoAcq(c.row, container, description, initial, received,
                                             issued, in, out, historyBalance, deposit, market);
        EXPECT_EQ(withHistory, found) << c.row;
        EXPECT_DOUBLE_EQ(historyBalance.GetValue(), c.balance) << c.row;
        if (!found) continue;
        EXPECT_EQ(description.GetString(), std::string("Container ") + c.container);
        EXPECT_DOUBLE_EQ(in.GetValue(), 0.0);
    }
}

// A report of a document lists the supplier's stock of today's period, kept from when the
// document was opened, whatever the document's date; the deposit monitor beside the document
// shows the period of its date instead.
TEST_F(SupplierStorageBalancesTest, TheBalancesReadTheStockOfTodaysPeriod) {
    const DataDate lastMonth(10, 2, 2026);
    ASSERT_NE(AfxGetCompanyInfo()->GetFiscalPeriodNo(lastMonth),
              AfxGetCompanyInfo()->GetFiscalPeriodNo(AfxGetApplicationDate()));
    Stock("CRATE", 10, 0, 0, lastMonth);
    Stock("CRATE", 10, 5, 3);
    erp::DPurchaseDoc* document = OpenBackGround();
    ASSERT_NE(document, nullptr);
    Fill(document, {});
    document->GetHeader()->DocumentDate = lastMonth;
    Grid* grid = GridOf(document);
    ASSERT_NE(grid, nullptr);
    DataStr container, description;
    DataQty initial, received, issued, balance;
    ASSERT_TRUE(grid->RapportoVuotiInDepositoAcq(1, container, description, initial, received,
                                                 issued, balance));
    EXPECT_DOUBLE_EQ(balance.GetValue(), 12);
}

}  // namespace
