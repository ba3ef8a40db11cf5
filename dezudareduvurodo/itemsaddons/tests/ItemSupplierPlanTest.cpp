// The item-supplier plan tabs entered through the host program on a fresh company: three kinds
// of lines of the year, their checks, and last year's lines of one kind copied by the caption
// that opened them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "host/tests/ProgramCompany.h"

namespace {

using Rows = ProgramCompany::Rows;
constexpr const char* kItemsSuppliers = "ERP.Items.Documents.ItemsSuppliers";
const std::string kEmptyDate = "1799-12-31";

class ItemSupplierPlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Company.Init());
        ASSERT_EQ(m_Company
                      .Doc("ERP.CustomersSuppliers.Documents.Suppliers", "2025-05-02",
                           R"({"header": {"ERP_CustSupp_CustSupp": "S1"}})")
                      .exitCode,
                  0);
        ASSERT_EQ(
            m_Company
                .Doc("ERP.Items.Documents.Items", "2025-05-02",
                     R"({"header": {"ERP_Item_Item": "BEER", "ERP_Item_Description": "Birra"}})")
                .exitCode,
            0);
    }

    ProgramRun Plan(const std::string& date, const std::string& json, bool stored = true) const {
        return m_Company.Doc(kItemsSuppliers, date, json, stored ? "Item=BEER&Supplier=S1" : "");
    }
    Rows Query(const std::string& sql) const { return m_Company.Query(sql); }
    Rows Lines(const std::string& table) const {
        return Query(
            "SELECT FiscalYear, Line, Description, DiscountValue, "
            "substr(Startingdate, 1, 10), substr(Endingdate, 1, 10), IsDisabled FROM " +
            table + " WHERE Item = 'BEER' AND Supplier = 'S1' ORDER BY FiscalYear, Line");
    }
    // Last year's plan: two invoice lines, one administrative line.
    void EnterLastYear() {
        const ProgramRun run = Plan("2025-05-02", R"({
            "header": {"ERP_ItemSuppliers_Item": "beer", "ERP_ItemSuppliers_Supplier": "s1"},
            "grid": "ItemSuppDiscounts",
            "lines": [{"Descrizione": "Base", "DiscountValue": 10, "Startingdate": "2025-01-01"},
                      {"Descrizione": "Extra", "DiscountValue": 5, "Startingdate": "2025-01-01",
                       "Endingdate": "2025-06-30", "IsDisabled": true}],
            "commands": [{"grid": "ItemSuppAdminDiscounts",
                          "lines": [{"Descrizione": "Amm", "DiscountValue": 2,
                                     "Startingdate": "2025-02-01"}]}]})",
                                    false);
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }

    ProgramCompany m_Company;
};

TEST_F(ItemSupplierPlanTest, TheLinesOfEachKindAreSavedInGridOrderAndTheNetCostIsReadOnly) {
    EnterLastYear();
    EXPECT_EQ(Query("SELECT Item, Supplier, LastCostNet FROM ERP_ItemSuppliers"),
              (Rows{{std::string("BEER"), std::string("S1"), 0.0}}));
    EXPECT_EQ(
        Lines("QV_ItemSuppDiscounts"),
        (Rows{{2025LL, 1LL, std::string("Base"), 10.0, std::string("2025-01-01"), kEmptyDate, 0LL},
              {2025LL, 2LL, std::string("Extra"), 5.0, std::string("2025-01-01"),
               std::string("2025-06-30"), 1LL}}));
    EXPECT_EQ(
        Lines("QV_ItemSuppAdminDiscounts"),
        (Rows{{2025LL, 1LL, std::string("Amm"), 2.0, std::string("2025-02-01"), kEmptyDate, 0LL}}));
    EXPECT_EQ(Lines("QV_ItemSuppCommDiscounts"), Rows{});

    // The plan string of the day: the disabled line does not apply.
    const ProgramRun call =
        m_Company.Calicore({"call", "--db", m_Company.Db(), "__CommercialPlan_ItemSuppDiscounts",
                            "2025-03-01", "S1", "BEER"});
    ASSERT_EQ(call.exitCode, 0) << call.err;
    EXPECT_NE(call.out.find("\"result\": \"%10.000\""), std::string::npos) << call.out;

    // The net last cost is shown on the last-operation tab and cannot be typed.
    const ProgramRun typed = Plan("2025-05-03", R"({"header": {"LastCostNet": 3}})");
    EXPECT_EQ(typed.exitCode, 1);
    EXPECT_NE(typed.err.find("read-only"), std::string::npos) << typed.err;

    // Deleting the first invoice line numbers the other 1.
    const ProgramRun deleted = Plan(
        "2025-05-03", R"({"grid": "ItemSuppDiscounts", "lines": [{"row": 1, "delete": true}]})");
    ASSERT_EQ(deleted.exitCode, 0) << deleted.err;
    EXPECT_EQ(Lines("QV_ItemSuppDiscounts"),
              (Rows{{2025LL, 1LL, std::string("Extra"), 5.0, std::string("2025-01-01"),
                     std::string("2025-06-30"), 1LL}}));
}

TEST_F(ItemSupplierPlanTest, ARefusedLineStoresNothingOfTheRecord) {
    const ProgramRun run = Plan("2026-03-10", R"({
        "header": {"ERP_ItemSuppliers_Item": "BEER", "ERP_ItemSuppliers_Supplier": "S1"},
        "grid": "ItemSuppCommDiscounts",
        "lines": [{"Descrizione": "ok", "DiscountValue": 1, "Startingdate": "2026-01-01"},
                  {"Descrizione": "senza data", "DiscountValue": 1}]})",
                                false);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("La data di inizio validità è obbligatoria"), std::string::npos)
        << run.err;
    EXPECT_EQ(Query("SELECT count(*) FROM ERP_ItemSuppliers"), (Rows{{0LL}}));
    EXPECT_EQ(Query("SELECT count(*) FROM QV_ItemSuppCommDiscounts"), (Rows{{0LL}}));
}

TEST_F(ItemSupplierPlanTest, TheCopyWritesTheKindOfTheCaptionWhateverTabIsActive) {
    EnterLastYear();
    // The administrative view is opened, then the invoice tab shown, then the copy pressed.
    const ProgramRun copied = Plan("2026-03-10", R"({
        "grid": "ItemSuppDiscounts",
        "lines": [{"Descrizione": "Nuova", "DiscountValue": 7, "Startingdate": "2026-01-01"}],
        "commands": ["ItemSuppAdminDiscountsPrecedente", {"grid": "ItemSuppDiscounts"},
                     "CopiaScontistica"]})");
    ASSERT_EQ(copied.exitCode, 0) << copied.err;
    EXPECT_EQ(Query("SELECT Line, Description, DiscountValue, substr(Startingdate, 1, 10), "
                    "substr(Endingdate, 1, 10), IsDisabled FROM QV_ItemSuppAdminDiscounts "
                    "WHERE FiscalYear = 2026"),
              (Rows{{1LL, std::string("Amm"), 2.0, std::string("2026-03-10"), kEmptyDate, 0LL}}));
    EXPECT_EQ(Query("SELECT Line, Description FROM QV_ItemSuppDiscounts WHERE FiscalYear = 2026"),
              (Rows{{1LL, std::string("Nuova")}}));

    // The invoice lines of last year, disabled and ended ones too, start today as new lines.
    const ProgramRun invoice =
        Plan("2026-03-11", R"({"commands": ["ItemSuppDiscountsPrecedente", "CopiaScontistica"]})");
    ASSERT_EQ(invoice.exitCode, 0) << invoice.err;
    EXPECT_EQ(Query("SELECT Line, Description, DiscountValue, substr(Startingdate, 1, 10), "
                    "substr(Endingdate, 1, 10), IsDisabled FROM QV_ItemSuppDiscounts "
                    "WHERE FiscalYear = 2026 ORDER BY Line"),
              (Rows{{1LL, std::string("Base"), 10.0, std::string("2026-03-11"), kEmptyDate, 0LL},
                    {2LL, std::string("Extra"), 5.0, std::string("2026-03-11"), kEmptyDate, 0LL}}));

    // Last year had no commercial lines: the current ones stay.
    const ProgramRun empty = Plan("2026-03-12", R"({
        "grid": "ItemSuppCommDiscounts",
        "lines": [{"Descrizione": "Comm", "DiscountValue": 1, "Startingdate": "2026-01-01"}],
        "commands": ["ItemSuppCommDiscountsPrecedente", "CopiaScontistica"]})");
    ASSERT_EQ(empty.exitCode, 0) << empty.err;
    EXPECT_NE(empty.out.find("non ha scontistica da copiare"), std::string::npos) << empty.out;
    EXPECT_EQ(Query("SELECT Line, Description FROM QV_ItemSuppCommDiscounts"),
              (Rows{{1LL, std::string("Comm")}}));
}

// The pair's lines of every year go with it (this year's through the tabs, the others too): left
// behind, no document would show them and they would keep the item and the supplier for ever.
TEST_F(ItemSupplierPlanTest, DeletingThePairDeletesItsLinesOfEveryYear) {
    EnterLastYear();
    ASSERT_EQ(Plan("2026-03-10", R"({"grid": "ItemSuppCommDiscounts",
        "lines": [{"Descrizione": "Comm", "DiscountValue": 1, "Startingdate": "2026-01-01"}]})")
                  .exitCode,
              0);
    const std::string count =
        "SELECT (SELECT count(*) FROM QV_ItemSuppDiscounts) + "
        "(SELECT count(*) FROM QV_ItemSuppAdminDiscounts) + "
        "(SELECT count(*) FROM QV_ItemSuppCommDiscounts)";
    ASSERT_EQ(Query(count), (Rows{{4LL}}));
    const std::vector<std::string> deletePair = {
        "doc",   kItemsSuppliers,         "--db",    m_Company.Db(), "--date", "2026-03-10",
        "--key", "Item=BEER&Supplier=S1", "--delete"};

    // A deletion whose commit fails keeps the pair and every line.
    setenv("CALICORE_TEST_KILL", "commitfail:1", 1);
    const ProgramRun failed = m_Company.Calicore(deletePair);
    unsetenv("CALICORE_TEST_KILL");
    EXPECT_EQ(failed.exitCode, 1) << failed.err;
    EXPECT_EQ(Query(count), (Rows{{4LL}}));
    EXPECT_EQ(Query("SELECT count(*) FROM ERP_ItemSuppliers"), (Rows{{1LL}}));

    const ProgramRun deleted = m_Company.Calicore(deletePair);
    ASSERT_EQ(deleted.exitCode, 0) << deleted.err;
    EXPECT_EQ(Query(count), (Rows{{0LL}}));
    for (const auto& [ns, key] :
         {std::pair<std::string, std::string>{"ERP.Items.Documents.Items", "Item=BEER"},
          {"ERP.CustomersSuppliers.Documents.Suppliers", "CustSupp=S1"}}) {
        const ProgramRun run = m_Company.Calicore(
            {"doc", ns, "--db", m_Company.Db(), "--date", "2026-03-10", "--key", key, "--delete"});
        EXPECT_EQ(run.exitCode, 0) << key << ": " << run.err;
    }
}

// A line added to last year's plan while another user deletes the pair: either the line comes
// first and goes with the pair, or the pair is gone and the line is refused; never a line left
// under a pair that is gone.
TEST_F(ItemSupplierPlanTest, ALineAddedWhileThePairIsDeletedIsNeverLeftBehind) {
    const std::string lastYear =
        "SELECT count(*) FROM QV_ItemSuppDiscounts WHERE Item = 'BEER' AND Supplier = 'S1'";
    // Which of the two starts first, and how much later the other: the save and the deletion
    // meet at different points.
    for (const int lead : {-150, -50, 0, 50, 150}) {
        EnterLastYear();
        auto added = std::async(std::launch::async, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::max(0, -lead)));
            return Plan("2025-05-03", R"({"grid": "ItemSuppDiscounts",
                "lines": [{"DiscountValue": 1, "Startingdate": "2025-03-01"}]})");
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(std::max(0, lead)));
        const ProgramRun deleted =
            m_Company.Calicore({"doc", kItemsSuppliers, "--db", m_Company.Db(), "--date",
                                "2026-03-10", "--key", "Item=BEER&Supplier=S1", "--delete"});
        const ProgramRun line = added.get();
        const Rows pairs = Query("SELECT count(*) FROM ERP_ItemSuppliers");
        if (pairs == Rows{{0LL}}) {
            EXPECT_EQ(Query(lastYear), (Rows{{0LL}})) << "lead " << lead << ": " << line.err;
            continue;
        }
        // The deletion lost to the line's save: it is refused, and the pair keeps its lines.
        EXPECT_NE(deleted.exitCode, 0);
        EXPECT_EQ(Query(lastYear), (Rows{{3LL}}));
        ASSERT_EQ(m_Company
                      .Calicore({"doc", kItemsSuppliers, "--db", m_Company.Db(), "--date",
                                 "2026-03-10", "--key", "Item=BEER&Supplier=S1", "--delete"})
                      .exitCode,
                  0);
    }
}

}  // namespace
