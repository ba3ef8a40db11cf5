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
    static void Stock(const char* item, double initial, double received, double issued,
                      DWORD type = erp::enums::SpecificatorSupplier) {
        erp::TItemsStorageQty row;
        CompanyInfo* company = AfxGetCompanyInfo();
        row.FiscalYear = company->GetFiscalYearNo();
        row.FiscalPeriod = company->GetFiscalPeriodNo(AfxGetApplicationDate());
        row.Item = item;
        row.Storage = "VUOTI";
        row.Specificator = "S1";
        row.SpecificatorType = DataEnum(type);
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
    for (const Case& c :
         {Case{0, "CRATE", 12}, Case{1, "CRATE", 12}, Case{2, "KEG", 3}, Case{3, nullptr, -1}}) {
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

}  // namespace
