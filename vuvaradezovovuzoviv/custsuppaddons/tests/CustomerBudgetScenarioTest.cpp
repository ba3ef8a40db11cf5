// The customers' budget tab entered with "calicore doc" on a fresh company: the rows of the
// year saved with the customer, their checks in order, their scopes and keys, and their
// numbering after a deletion.
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "testing/CalicoreScenario.h"

using ::testing::HasSubstr;

namespace {

using Rows = std::vector<std::vector<DbValue>>;

constexpr const char* kCustomersNs = "ERP.CustomersSuppliers.Documents.Customers";
constexpr long long kAll = 7014LL * 65536;

class CustomerBudgetScenarioTest : public CalicoreScenario {
protected:
    CustomerBudgetScenarioTest() : CalicoreScenario("pactparties-scenario-") {}

    // On the application date, a new record or, with a key, the stored one changed.
    ProgramRun Doc(const std::string& ns, const std::string& json,
                   const std::string& key = "") const {
        const std::filesystem::path file = folder / "doc.json";
        std::ofstream(file) << json;
        return Calicore("doc " + ns + " --db " + Db() + " --json '" + file.string() +
                        "' --date 2026-03-02" + (key.empty() ? "" : " --key " + key));
    }
    void Enter(const std::string& ns, const std::string& json) const {
        const ProgramRun run = Doc(ns, json);
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    // The item BIRRA of the category BIRRE and producer P1, counted in PZ.
    // Entered once per build on a fresh company and copied by the cases after.
    void Masters() const {
        Prepared("CustomerBudgetScenarioTest::Masters", [&] { EnterMasters(); });
    }
    void EnterMasters() const {
        ASSERT_NO_FATAL_FAILURE(Enter("ERP.Items.Documents.CommodityCtg",
                                      R"({"header": {"ERP_CommodityCtg_Category": "BIRRE",
                                          "ERP_CommodityCtg_Description": "Birre"}})"));
        ASSERT_NO_FATAL_FAILURE(Enter("ERP.Items.Documents.Producers",
                                      R"({"header": {"ERP_Producers_Producer": "P1",
                                          "ERP_Producers_Description": "Birrificio"}})"));
        ASSERT_NO_FATAL_FAILURE(Units({"PZ"}));
        ASSERT_NO_FATAL_FAILURE(Enter("ERP.Items.Documents.Items",
                                      R"({"header": {"ERP_Item_Item": "BIRRA",
                                          "ERP_Item_Description": "Birra chiara",
                                          "ERP_Item_BaseUoM": "PZ", "ERP_Item_CommodityCtg": "BIRRE",
                                          "ERP_Item_Producer": "P1"}})"));
    }
    Rows Budget() const {
        return Query(
            "SELECT Line, FiscalYear, Customer, CalculationType, Code, CalcuCode, Description, "
            "HigherQuota, Discount1, Discount2, DiscountFormula, DiscountValue FROM "
            "QV_CustomerBudget ORDER BY Customer, Line");
    }
};

TEST_F(CustomerBudgetScenarioTest, TheRowsOfTheYearAreSavedWithTheCustomer) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    // Two thresholds of all sales, then one row per other scope.
    ProgramRun run = Doc(kCustomersNs, R"({
        "header": {"ERP_CustSupp_CustSupp": "C001", "ERP_CustSupp_CompanyName": "Bar Centrale"},
        "grid": "CustomerBudget",
        "lines": [{"Massimale": 1000, "ScontoValore": "0,1"},
                  {"Massimale": 2000, "DiscountFormula": "10+5"},
                  {"TipoCalcolo": "459669505", "Codice": "birra", "Massimale": 50, "DiscountFormula": "3"},
                  {"TipoCalcolo": "459669506", "Codice": "BIRRE", "Massimale": 60, "DiscountFormula": "4"},
                  {"TipoCalcolo": "459669507", "Codice": "P1", "Massimale": 70, "DiscountFormula": "5"}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(
        Budget(),
        (Rows{{1LL, 2026LL, "C001", kAll, "", "459669504", "", 1000.0, 0.0, 0.0, "", 0.1},
              {2LL, 2026LL, "C001", kAll, "", "459669504", "", 2000.0, 10.0, 5.0, "10+5", 0.0},
              {3LL, 2026LL, "C001", kAll + 1, "BIRRA", "459669505BIRRA", "Birra chiara", 50.0, 3.0,
               0.0, "3", 0.0},
              {4LL, 2026LL, "C001", kAll + 2, "BIRRE", "459669506BIRRE", "Birre", 60.0, 4.0, 0.0,
               "4", 0.0},
              {5LL, 2026LL, "C001", kAll + 3, "P1", "459669507P1", "Birrificio", 70.0, 5.0, 0.0,
               "5", 0.0}}));

    // Read back sorted by scope and threshold; deleting the second row numbers the third 2.
    run = Doc(kCustomersNs, R"({"grid": "CustomerBudget", "lines": [{"row": 2, "delete": true}]})",
              "CustSupp=C001");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Line, HigherQuota FROM QV_CustomerBudget ORDER BY Line"),
              (Rows{{1LL, 1000.0}, {2LL, 50.0}, {3LL, 60.0}, {4LL, 70.0}}));
}

TEST_F(CustomerBudgetScenarioTest, ARowTheChecksRefuseStoresNothingOfTheCustomer) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    const struct {
        const char* lines;
        const char* message;
    } cases[] = {
        // The threshold is asked first, before the code and the discount.
        {R"([{"TipoCalcolo": "459669505"}])", "Il Campo Massimale è obbligatorio"},
        {R"([{"TipoCalcolo": "459669505", "Massimale": 5, "ScontoValore": 1}])",
         "Il Campo Codice è obbligatorio per questo tipo di calcolo"},
        {R"([{"Massimale": 5}])", "Almeno uno sconto è obbligatorio"},
        {R"([{"Massimale": 5, "ScontoValore": 1}, {"Massimale": 5, "DiscountFormula": "2"}])",
         "chiave duplicata nel record QV_CustomerBudget"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Doc(kCustomersNs, std::string(R"({
            "header": {"ERP_CustSupp_CustSupp": "C009"}, "grid": "CustomerBudget", "lines": )") +
                                                     c.lines + "}");
        EXPECT_EQ(run.exitCode, 1) << c.lines;
        EXPECT_THAT(run.output, HasSubstr(c.message)) << c.lines;
    }
    EXPECT_EQ(Count("ERP_CustSupp"), 0);
    EXPECT_EQ(Count("QV_CustomerBudget"), 0);

    // What the controls refuse as typed: a code the scope's table lacks, a scope that is none,
    // a formula of three terms, an attachment outside the attachments folder.
    const struct {
        const char* field;
        const char* column;
    } typed[] = {{R"("TipoCalcolo": "459669506", "Codice": "BIRRA")", "Codice"},
                 {R"("TipoCalcolo": "459669508")", "TipoCalcolo"},
                 {R"("DiscountFormula": "10+5+2")", "DiscountFormula"},
                 {R"("FilePath": "../segreti.pdf")", "FilePath"}};
    for (const auto& t : typed) {
        const ProgramRun run = Doc(kCustomersNs, std::string(R"({
            "header": {"ERP_CustSupp_CustSupp": "C009"}, "grid": "CustomerBudget",
            "lines": [{"Massimale": 5, "ScontoValore": 1, )") +
                                                     t.field + "}]}");
        EXPECT_EQ(run.exitCode, 1) << t.field;
        EXPECT_THAT(run.output, HasSubstr(std::string("column \"") + t.column + "\""))
            << run.output;
    }
    EXPECT_EQ(Count("ERP_CustSupp"), 0);
}

// A threshold and what reaching it earns are not below zero: a negative rebate would make the
// year's credit note a charge. Refused as typed or at the save, the column named, nothing stored.
TEST_F(CustomerBudgetScenarioTest, ANegativeThresholdOrRebateIsRefused) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    const struct {
        const char* line;
        const char* column;
    } cases[] = {
        {R"({"Massimale": -5, "ScontoValore": 1})", "Massimale"},
        {R"({"Massimale": 5, "ScontoValore": -0.5})", "ScontoValore"},
        {R"({"Massimale": 5, "ScontoValore": 1, "PremioExtra": -10})", "PremioExtra"},
        {R"({"Massimale": 5, "DiscountFormula": "-10"})", "DiscountFormula"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ProgramRun run = Doc(kCustomersNs, std::string(R"({
            "header": {"ERP_CustSupp_CustSupp": "C009"}, "grid": "CustomerBudget", "lines": [)") +
                                                     c.line + "]}");
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.column));
    }
    EXPECT_EQ(Count("ERP_CustSupp"), 0);
    EXPECT_EQ(Count("QV_CustomerBudget"), 0);

    // The second write: a stored row changed to a negative rebate keeps what it held.
    ASSERT_NO_FATAL_FAILURE(Enter(kCustomersNs, R"({"header": {"ERP_CustSupp_CustSupp": "C001"},
        "grid": "CustomerBudget", "lines": [{"Massimale": 100, "ScontoValore": 2}]})"));
    const Rows stored = Budget();
    const ProgramRun changed = Doc(
        kCustomersNs, R"({"grid": "CustomerBudget", "lines": [{"row": 1, "ScontoValore": -2}]})",
        "CustSupp=C001");
    EXPECT_EQ(changed.exitCode, 1) << changed.output;
    EXPECT_EQ(Budget(), stored);
}

TEST_F(CustomerBudgetScenarioTest, AllSalesClearAndLockTheCode) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ProgramRun run = Doc(kCustomersNs, R"({
        "header": {"ERP_CustSupp_CustSupp": "C001"}, "grid": "CustomerBudget",
        "lines": [{"TipoCalcolo": "459669505", "Codice": "BIRRA", "Massimale": 10,
                   "ScontoValore": 1, "FilePath": "accordi/c001.pdf"}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Doc(kCustomersNs,
              R"({"grid": "CustomerBudget", "lines": [{"row": 1, "TipoCalcolo": "459669504"}]})",
              "CustSupp=C001");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Code, Description, CalcuCode, FileNotes FROM QV_CustomerBudget"),
              (Rows{{"", "", "459669504", "accordi/c001.pdf"}}));
    const ProgramRun locked =
        Doc(kCustomersNs, R"({"grid": "CustomerBudget", "lines": [{"row": 1, "Codice": "BIRRA"}]})",
            "CustSupp=C001");
    EXPECT_EQ(locked.exitCode, 1) << locked.output;
}

// The customer's budgets of every year go with it, this year's and the others: left behind, a
// new customer of the same code would inherit them.
TEST_F(CustomerBudgetScenarioTest, DeletingTheCustomerDeletesItsBudgetsOfEveryYear) {
    const std::filesystem::path file = folder / "last-year.json";
    std::ofstream(file) << R"({"header": {"ERP_CustSupp_CustSupp": "C001"},
        "grid": "CustomerBudget", "lines": [{"Massimale": 10, "ScontoValore": 1}]})";
    ASSERT_EQ(Calicore("doc " + std::string(kCustomersNs) + " --db " + Db() + " --json '" +
                       file.string() + "' --date 2025-03-02")
                  .exitCode,
              0);
    ASSERT_NO_FATAL_FAILURE(Enter(kCustomersNs, R"({"header": {"ERP_CustSupp_CustSupp": "C002"},
        "grid": "CustomerBudget", "lines": [{"Massimale": 30, "ScontoValore": 3}]})"));
    const ProgramRun thisYear =
        Doc(kCustomersNs,
            R"({"grid": "CustomerBudget", "lines": [{"Massimale": 20, "ScontoValore": 2}]})",
            "CustSupp=C001");
    ASSERT_EQ(thisYear.exitCode, 0) << thisYear.output;
    const std::string deletion = "doc " + std::string(kCustomersNs) + " --db " + Db() +
                                 " --date 2026-03-02 " + "--key CustSupp=C001 --delete";

    // A deletion whose commit fails keeps the customer and both years.
    setenv("CALICORE_TEST_KILL", "commitfail:1", 1);
    const ProgramRun failed = Calicore(deletion);
    unsetenv("CALICORE_TEST_KILL");
    EXPECT_EQ(failed.exitCode, 1) << failed.output;
    EXPECT_EQ(Count("QV_CustomerBudget"), 3);

    const ProgramRun deleted = Calicore(deletion);
    ASSERT_EQ(deleted.exitCode, 0) << deleted.output;
    // Another customer's budgets stay.
    EXPECT_EQ(Query("SELECT Customer, FiscalYear FROM QV_CustomerBudget"),
              (Rows{{"C002", 2026LL}}));
}

}  // namespace
