// The supplier's plan tab entered through the host program on a fresh company: the settlement
// flags, the supplier's own commercial lines of the year, their checks and numbering, and the
// copy of last year's lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/tests/ProgramCompany.h"

namespace {

using Rows = ProgramCompany::Rows;
constexpr const char* kSuppliers = "ERP.CustomersSuppliers.Documents.Suppliers";

// The framework builds a new fixture for each test, so each has its own company and no rows carry
// over from another.
class SupplierPlanTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Company.Init()); }

    // The suppliers on the application date, a new supplier or, with a code, that supplier
    // changed.
    ProgramRun Doc(const std::string& date, const std::string& json,
                   const std::string& supplier = "") const {
        // A code such as S1 becomes the key "CustSupp=S1". Without one no key is passed, and the
        // new supplier's code comes from the JSON header.
        return m_Company.Doc(kSuppliers, date, json,
                             supplier.empty() ? "" : "CustSupp=" + supplier);
    }
    Rows Query(const std::string& sql) const { return m_Company.Query(sql); }
    Rows Lines(const std::string& supplier) const {
        // Dates are cut to their first ten characters, so a time part does not disturb the
        // comparison, and the sort order lets rows be compared by position.
        return Query(
            "SELECT FiscalYear, Line, Description, DiscountValue, substr(Startingdate, 1, 10), "
            "substr(Endingdate, 1, 10), IsDisabled FROM QV_SuppCommDiscounts WHERE Supplier = '" +
            supplier + "' ORDER BY FiscalYear, Line");
    }
    // A supplier of last year with two lines, the second disabled and ended.
    void EnterLastYear() {
        // The input also exercises conversions: "s1" is stored as S1, and the text "3,5" with a
        // decimal comma as 3.5. The first line leaves out its end date on purpose to show what is
        // stored then.
        const ProgramRun run = Doc("2025-05-02", R"({
            "header": {"ERP_CustSupp_CustSupp": "s1", "QV_SuppCommPlan_IsInvoice": true},
            "grid": "SuppCommDiscounts",
            "lines": [{"Descrizione": "Premio", "DiscountValue": "3,5", "Startingdate": "2025-01-01"},
                      {"Descrizione": "Fiera", "DiscountValue": 2, "Startingdate": "2025-02-01",
                       "Endingdate": "2025-03-01", "IsDisabled": true}]})");
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }

    ProgramCompany m_Company;
};

// What the database holds for an end date left empty: a real date and not NULL, so a query for
// open-ended lines has to compare with it.
const std::string kEmptyDate = "1799-12-31";

TEST_F(SupplierPlanTest, TheFlagsAndTheLinesOfTheYearAreSavedWithTheSupplier) {
    EnterLastYear();
    EXPECT_EQ(Query("SELECT Supplier, IsInvoice, IsCreditNote FROM QV_SuppCommPlan"),
              (Rows{{std::string("S1"), 1LL, 0LL}}));
    // The input names neither year nor line number: 2025 follows the application date, and 1 and 2
    // follow the order of entry.
    EXPECT_EQ(
        Lines("S1"),
        (Rows{{2025LL, 1LL, std::string("Premio"), 3.5, std::string("2025-01-01"), kEmptyDate, 0LL},
              {2025LL, 2LL, std::string("Fiera"), 2.0, std::string("2025-02-01"),
               std::string("2025-03-01"), 1LL}}));

    // A supplier saved with neither flag still gets its row.
    const ProgramRun plain = Doc("2025-05-02", R"({"header": {"ERP_CustSupp_CustSupp": "S2"}})");
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(Query("SELECT Supplier, IsInvoice, IsCreditNote FROM QV_SuppCommPlan ORDER BY 1"),
              (Rows{{std::string("S1"), 1LL, 0LL}, {std::string("S2"), 0LL, 0LL}}));

    // Deleting the first line numbers the other 1.
    const ProgramRun deleted = Doc("2025-06-01",
                                   R"({"header": {"QV_SuppCommPlan_IsCreditNote": true},
                                       "grid": "SuppCommDiscounts",
                                       "lines": [{"row": 1, "delete": true}]})",
                                   "S1");
    ASSERT_EQ(deleted.exitCode, 0) << deleted.err;
    // Only the number changes, from 2 to 1; the value, both dates and the disabled flag stay as
    // entered.
    EXPECT_EQ(Lines("S1"), (Rows{{2025LL, 1LL, std::string("Fiera"), 2.0, std::string("2025-02-01"),
                                  std::string("2025-03-01"), 1LL}}));
    // The second run sent only IsCreditNote. IsInvoice keeps its 1 from the first run, so a flag
    // left out is not reset, and both may be on together.
    EXPECT_EQ(Query("SELECT IsInvoice, IsCreditNote FROM QV_SuppCommPlan WHERE Supplier = 'S1'"),
              (Rows{{1LL, 1LL}}));
}

TEST_F(SupplierPlanTest, ALineWithoutStartDateOrValueStoresNothingOfTheSupplier) {
    // The first line lacks its start date; the second has one but gives the value as 0, which
    // counts as missing.
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {R"({"Descrizione": "x"})", "La data di inizio validità è obbligatoria"},
        {R"({"DiscountValue": 0, "Startingdate": "2026-01-01"})", "Il valore è obbligatorio"},
    };
    for (const auto& c : cases) {
        const ProgramRun run =
            Doc("2026-03-10", std::string(R"({"header": {"ERP_CustSupp_CustSupp": "S9"},
                                               "grid": "SuppCommDiscounts", "lines": [)") +
                                  c.line + "]}");
        // Both cases can use the same new code S9, because the refused first run leaves no
        // supplier behind.
        EXPECT_EQ(run.exitCode, 1) << c.line;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // One refused line stops the whole save: neither the supplier, nor its settlement row, nor a
    // line is stored.
    EXPECT_EQ(Query("SELECT count(*) FROM ERP_CustSupp"), (Rows{{0LL}}));
    EXPECT_EQ(Query("SELECT count(*) FROM QV_SuppCommPlan"), (Rows{{0LL}}));
    EXPECT_EQ(Query("SELECT count(*) FROM QV_SuppCommDiscounts"), (Rows{{0LL}}));
}

TEST_F(SupplierPlanTest, LastYearsLinesAreCopiedOnTheApplicationDateAsNewLines) {
    EnterLastYear();
    // "Vecchia" is typed into the 2026 plan before the commands run. It is absent from the
    // expected rows, so the copy replaces the year's lines and does not add to them.
    const ProgramRun copied = Doc("2026-03-10", R"({
        "grid": "SuppCommDiscounts",
        "lines": [{"Descrizione": "Vecchia", "DiscountValue": 9, "Startingdate": "2026-01-01"}],
        "commands": ["VisualizzaAnnoPrecedente", "CopiaScontistica"]})",
                                  "S1");
    ASSERT_EQ(copied.exitCode, 0) << copied.err;
    const Rows lastYear = {
        {2025LL, 1LL, std::string("Premio"), 3.5, std::string("2025-01-01"), kEmptyDate, 0LL},
        {2025LL, 2LL, std::string("Fiera"), 2.0, std::string("2025-02-01"),
         std::string("2025-03-01"), 1LL}};
    // Last year's rows are expected back unchanged, since the copy only reads them.
    Rows expected = lastYear;
    expected.push_back(
        {2026LL, 1LL, std::string("Premio"), 3.5, std::string("2026-03-10"), kEmptyDate, 0LL});
    // In 2025 this line was disabled and ended on 2025-03-01. Its copy is enabled, starts on
    // 2026-03-10 and has no end; only the description, the value and the place carry over.
    expected.push_back(
        {2026LL, 2LL, std::string("Fiera"), 2.0, std::string("2026-03-10"), kEmptyDate, 0LL});
    EXPECT_EQ(Lines("S1"), expected);
    // The flags are not the copy's.
    EXPECT_EQ(Query("SELECT IsInvoice, IsCreditNote FROM QV_SuppCommPlan"), (Rows{{1LL, 0LL}}));
}

TEST_F(SupplierPlanTest, AnEmptyPreviousYearKeepsTheLinesAndSaysSo) {
    // The commands are given here as control numbers: 41978 opens the previous-year view and 41983
    // presses its copy button. S3 is new, so it has no lines in 2025.
    const ProgramRun run = Doc("2026-03-10", R"({
        "header": {"ERP_CustSupp_CustSupp": "S3"},
        "grid": "SuppCommDiscounts",
        "lines": [{"Descrizione": "Nuova", "DiscountValue": 4, "Startingdate": "2026-01-01"}],
        "commands": ["41978", "41983"]})");
    // An empty previous year is a message, not an error: the run still succeeds and saves the
    // supplier.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("non ha scontistica da copiare"), std::string::npos) << run.out;
    // The typed line survives, so the current lines may be cleared only once there is something to
    // copy.
    EXPECT_EQ(Lines("S3"), (Rows{{2026LL, 1LL, std::string("Nuova"), 4.0, std::string("2026-01-01"),
                                  kEmptyDate, 0LL}}));
}

// The supplier's own lines are its data: its deletion is not refused for them, and takes those
// of every year with it, not only the tab's; another supplier's stay.
TEST_F(SupplierPlanTest, DeletingTheSupplierDeletesItsLinesOfEveryYear) {
    EnterLastYear();
    const std::string line =
        R"({"grid": "SuppCommDiscounts", "lines": [{"Descrizione": "Anno", "DiscountValue": 1,
            "Startingdate": "2026-01-01"}]})";
    ASSERT_EQ(Doc("2026-03-10", line, "S1").exitCode, 0);
    // S2 has to exist before it gets its line, because the shared JSON has no header and relies on
    // the supplier's key.
    ASSERT_EQ(Doc("2026-03-10", R"({"header": {"ERP_CustSupp_CustSupp": "S2"}})").exitCode, 0);
    ASSERT_EQ(Doc("2026-03-10", line, "S2").exitCode, 0);
    const std::string count = "SELECT count(*) FROM QV_SuppCommDiscounts WHERE Supplier = 'S1'";
    // Two lines of 2025 from EnterLastYear and one of 2026.
    ASSERT_EQ(Query(count), (Rows{{3LL}}));
    const std::vector<std::string> deletion = {"doc",          kSuppliers,    "--db",
                                               m_Company.Db(), "--date",      "2026-03-10",
                                               "--key",        "CustSupp=S1", "--delete"};

    // A deletion whose commit fails keeps the supplier and every line.
    setenv("CALICORE_TEST_KILL", "commitfail:1", 1);
    const ProgramRun failed = m_Company.Calicore(deletion);
    // Left set, the variable would also reach the second deletion, which has to succeed.
    unsetenv("CALICORE_TEST_KILL");
    EXPECT_EQ(failed.exitCode, 1) << failed.err;
    EXPECT_EQ(Query(count), (Rows{{3LL}}));

    // The same arguments run again, which shows that the failed attempt does not stand in the way
    // of a later one.
    const ProgramRun deleted = m_Company.Calicore(deletion);
    ASSERT_EQ(deleted.exitCode, 0) << deleted.err;
    // The count has no year in its filter, so 0 covers the two lines of 2025 too, although the run
    // is dated 2026.
    EXPECT_EQ(Query(count), (Rows{{0LL}}));
    // The settlement row goes with its supplier as well, and only that of S2 remains.
    EXPECT_EQ(Query("SELECT Supplier FROM QV_SuppCommPlan"), (Rows{{std::string("S2")}}));
    EXPECT_EQ(Lines("S2").size(), 1u);
}

}  // namespace
