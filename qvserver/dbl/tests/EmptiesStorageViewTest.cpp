// The empties stock by storage: the view over the host's storage quantities and items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EmptiesFixture.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "erp/items/TItem.h"
#include "qvserver/dbl/VItemsStorageQty.h"

namespace emptiestest {
namespace {

// Checks the stock view by storing host quantities and items and reading them back through the
// view record. The fixture mixes two customers' storages, a supplier's row and an item without a
// master row, so the filters and the join each have something to get wrong. One test compares
// column names and order on both sides, one runs a filtered and sorted query, and one copies a
// record. The balance is inventory plus delivered less returned.
class EmptiesStorageViewTest : public EmptiesFixture {
protected:
    void SetUp() override {
        // Both host tables exist before the script runs and before any row is added. The view's
        // own class is not in the list.
        company.CreateTables({RUNTIME_CLASS(erp::TItemsStorageQty), RUNTIME_CLASS(erp::TItem)});
        RunScript("20-EmptiesStorage.sql");
        AddItem("CRATE24", "Crate of 24");
        AddItem("KEG", "Keg 30 l");
        AddStock("CRATE24", "SEDE", "ROSSI", erp::enums::SpecificatorCustomer, 4, 10, 3, 1);
        AddStock("KEG", "SEDE", "ROSSI", erp::enums::SpecificatorCustomer, 0, 2, 5, 0);
        // No item is added for this code, so its description has no source.
        AddStock("NOMASTER", "SEDE", "ROSSI", erp::enums::SpecificatorCustomer, 1, 0, 0, 0);
        // This row and the next must stay out of the query for ROSSI in SEDE: one has another
        // specificator, the other another storage.
        AddStock("CRATE24", "SEDE", "BIRRA", DataEnum::MakeValue(103, 1), 0, 7, 1, 0);
        AddStock("CRATE24", "NORD", "ROSSI", erp::enums::SpecificatorCustomer, 0, 1, 0, 0);
    }
    static void AddItem(const char* code, const char* description) {
        erp::TItem item;
        item.Item = code;
        item.Description = description;
        Insert(item);
    }
    static void AddStock(const char* item, const char* storage, const char* specificator,
                         DWORD type, double inventory, double delivered, double returned,
                         double adjustment) {
        erp::TItemsStorageQty stock;
        // Year and period are the same for each row and match the parameters P3 and P4 of the
        // query test.
        stock.FiscalYear = 2024;
        stock.FiscalPeriod = 3;
        stock.Item = item;
        stock.Storage = storage;
        stock.Specificator = specificator;
        stock.SpecificatorType = type;
        stock.InventoryQty = inventory;
        stock.DeliveredQty = delivered;
        stock.ReturnedQty = returned;
        stock.AdjustmentQty = adjustment;
        // A large opening quantity exposes a balance that counts it: the first crate row would
        // give 110 and not 11.
        stock.OpeningQty = 99;
        Insert(stock);
    }
};

TEST_F(EmptiesStorageViewTest, ColumnsBearTheHostRecordsNamesAndTheBalanceLast) {
    const VItemsStorageQty view;
    std::vector<std::string> names;
    for (const auto& c : view.GetColumns()) names.push_back(c.name);
    const std::vector<std::string> expected = {
        "FiscalYear",   "FiscalPeriod", "Item",        "Description",   "Storage",   "Specificator",
        "InventoryQty", "DeliveredQty", "ReturnedQty", "AdjustmentQty", "BalanceQty"};
    EXPECT_EQ(names, expected);
    std::vector<std::string> viewColumns;
    for (const auto& row :
         company.GetConnection().Query("SELECT name FROM pragma_table_info('QV_SaleEmptyStorage')"))
        viewColumns.push_back(std::get<std::string>(row[0]));
    // The record and the view are held to one list, order included, so a column added to one must
    // be added to the other at the same place.
    EXPECT_EQ(viewColumns, expected);
    EXPECT_TRUE(view.IsView());
    EXPECT_TRUE(view.GetAddOnFieldsList().empty());
    EXPECT_TRUE(view.Item.IsUpperCase() && view.Storage.IsUpperCase() &&
                view.Specificator.IsUpperCase());
    // Descriptions are free text such as "Crate of 24", so folding them would change what the user
    // reads.
    EXPECT_FALSE(view.Description.IsUpperCase());
}

TEST_F(EmptiesStorageViewTest, ACustomersContainersInAStorageWithTheirBalance) {
    VItemsStorageQty view;
    SqlTable table(&view);
    table.Open();
    table.SelectAll();
    // A filter names its parameter and the value follows separately. The values must be set before
    // Query runs.
    table.AddFilterParam(view.Specificator, "P1");
    table.AddFilterParam(view.Storage, "P2");
    table.AddFilterParam(view.FiscalYear, "P3");
    table.AddFilterParam(view.FiscalPeriod, "P4");
    table.AddSortColumn(view.Item);
    table.SetParamValue("P1", DataStr("rossi"));
    table.SetParamValue("P2", DataStr("sede"));
    table.SetParamValue("P3", DataInt(2024));
    table.SetParamValue("P4", DataInt(3));
    table.Query();
    struct Row {
        std::string item;
        std::string description;
        double inventory, delivered, returned, adjustment, balance;
    };
    // The table refills the one bound record on each MoveNext, so the values are copied out before
    // moving on.
    std::vector<Row> rows;
    for (; !table.IsEOF(); table.MoveNext())
        rows.push_back({view.Item, view.Description, view.InventoryQty.GetValue(),
                        view.DeliveredQty.GetValue(), view.ReturnedQty.GetValue(),
                        view.AdjustmentQty.GetValue(), view.BalanceQty.GetValue()});
    // An ASSERT, because the checks below index three rows and would read past the end of a
    // shorter list.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].item, "CRATE24");
    EXPECT_EQ(rows[0].description, "Crate of 24");
    EXPECT_DOUBLE_EQ(rows[0].inventory, 4);
    EXPECT_DOUBLE_EQ(rows[0].delivered, 10);
    EXPECT_DOUBLE_EQ(rows[0].returned, 3);
    EXPECT_DOUBLE_EQ(rows[0].adjustment, 1);
    EXPECT_DOUBLE_EQ(rows[0].balance, 11);  // inventory + delivered - returned
    EXPECT_EQ(rows[1].item, "KEG");
    // 0 + 2 - 5 = -3: more came back than went out, and the view keeps the negative balance.
    EXPECT_DOUBLE_EQ(rows[1].balance, -3);
    EXPECT_EQ(rows[2].item, "NOMASTER");  // listed even without an item master row
    EXPECT_EQ(rows[2].description, "");
    EXPECT_DOUBLE_EQ(rows[2].balance, 1);

    // Suppliers' rows are there for the purchase side.
    EXPECT_EQ(company.GetConnection()
                  .Query("SELECT BalanceQty FROM QV_SaleEmptyStorage WHERE Specificator = 'BIRRA'")
                  .at(0)
                  .at(0),
              DbValue(6.0));
}

TEST_F(EmptiesStorageViewTest, ACopyHoldsTheSameRow) {
    VItemsStorageQty view;
    view.Item = "crate24";
    view.BalanceQty = 11;
    // The copy is made after the assignments, so it must take over the values and not merely bind
    // the same columns.
    const VItemsStorageQty copy(view);
    EXPECT_EQ(copy.Item.GetString(), "CRATE24");
    EXPECT_DOUBLE_EQ(copy.BalanceQty.GetValue(), 11);
    EXPECT_TRUE(copy.IsEqual(view));
}

}  // namespace
}  // namespace emptiestest
