// The commercial plan through the host program, as the report engine reaches it: a company
// made by `calicore init`, then each function called by name with `calicore call`.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/tests/ProgramRun.h"
#include "host/tests/TempFolder.h"
#include "tboledb/DatabaseRelease.h"
#include "tboledb/SqlConnection.h"

namespace tradepartstest {
namespace {

using Json = nlohmann::json;
using Words = std::vector<std::string>;

// The database file is the shared state: SetUp has the host program create it, Seed writes rows
// into it through a direct connection, and Call starts the program again on the same path. Each
// test gets a new fixture object, so it starts from a newly initialised company.
class CalicoreCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This must come first, because everything else opens the file that `init` leaves behind.
        // A fatal failure in SetUp keeps the test body from running, so a broken `init` shows up
        // as its own error output and not as a string of later mismatches.
        const ProgramRun init = Calicore({"init", "--db", Db()});
        ASSERT_EQ(init.exitCode, 0) << init.err;
    }

    ProgramRun Calicore(const Words& args) const {
        // The program is looked up relative to the library directory, as its sibling `bin`.
        // Without the variable the path is `lib/../bin/calicore`, which resolves against the
        // directory the test was started from.
        const char* libDir = std::getenv("CALICORE_LIB_DIR");
        const std::filesystem::path lib = libDir ? libDir : "lib";
        return ProgramRun::Of(lib / ".." / "bin" / "calicore", args, m_Folder.Path());
    }
    Json Call(const std::string& function, const Words& args) const {
        Words words{"call", "--db", Db(), function};
        words.insert(words.end(), args.begin(), args.end());
        const ProgramRun run = Calicore(words);
        // This has to be EXPECT, since a fatal ASSERT cannot be used in a function that returns a
        // value. On a failed run the output is not parsed, so the exit code is reported with the
        // program's error text and not hidden by a parse exception.
        EXPECT_EQ(run.exitCode, 0) << function << ": " << run.err;
        return run.exitCode == 0 ? Json::parse(run.out) : Json();
    }
    std::string Db() const { return (m_Folder.Path() / "company.db").string(); }

    // Rows that the plan's tabs, the purchase documents and their hooks store; none of them is
    // reachable through the host program yet.
    void Seed(const std::vector<std::string>& statements) {
        // The connection is local to this function, so it is gone before the test starts the
        // program on the same file.
        SqlConnection company;
        company.Open(Db(), false);
        for (const auto& sql : statements) company.Execute(sql);
    }

    // Joins the column names in table order, each with a space in front. The leading space lets a
    // search such as " CostNet" match only at the start of a name. A table that does not exist
    // yields no rows and so an empty string, which the caller uses as an existence check.
    static std::string Columns(SqlConnection& company, const char* table) {
        std::string names;
        for (const auto& row : company.Query("SELECT name FROM pragma_table_info(?)", {table}))
            names += " " + std::get<std::string>(row[0]);
        return names;
    }

    TempFolder m_Folder;
};

TEST_F(CalicoreCallTest, InitBringsTheModuleToRelease8WithItsTablesAndHostColumns) {
    SqlConnection company;
    company.Open(Db(), false);
    // The release is read from the database itself, so this checks what `init` recorded and not
    // just that it ended without error.
    EXPECT_EQ(DatabaseRelease(company).GetStored("Calicore", "DezudAreduvurodo").first, 8);
    for (const char* table :
         {"QV_ItemSuppAdminDiscounts", "QV_ItemSuppCommDiscounts", "QV_ItemSuppDiscounts",
          "QV_SuppCommDiscounts", "QV_SuppAgreementsDefault", "QV_SuppCommPlan",
          "QV_PurchaseAdminDiscounts", "QV_PurchaseOrdAdminDiscounts", "QV_SaleAdminDiscounts"})
        EXPECT_FALSE(Columns(company, table).empty()) << table;
    // Compared as a whole string, so an added, dropped or reordered column fails here too.
    EXPECT_EQ(Columns(company, "QV_ItemSuppDiscounts"),
              " Item Supplier FiscalYear Line Description DiscountType DiscountValue "
              "Startingdate Endingdate IsDisabled");
    // One search string for six columns: it is found only if they stand next to each other and in
    // this order. Searching for them one by one would miss a change of order.
    const std::string plan =
        " InvoiceDiscount AdminDiscount CommercialDiscount InvoiceDiscountAmount "
        "AdminDiscountAmount CommDiscountAmount";
    for (const char* table :
         {"ERP_PurchaseDocDetail", "ERP_PurchaseOrdDetails", "ERP_SaleDocDetail"})
        EXPECT_NE(Columns(company, table).find(plan), std::string::npos) << table;
    EXPECT_EQ(Columns(company, "ERP_SaleDocDetail").find("l_LotCost"), std::string::npos);
    EXPECT_NE(Columns(company, "ERP_ItemsFiscalData")
                  .find(" LastCostNet NextLastCostNet AverageCostNet InBookInvValueNet"),
              std::string::npos);
    EXPECT_NE(Columns(company, "ERP_Lots").find(" CostNet CostNetNet"), std::string::npos);
    EXPECT_NE(Columns(company, "ERP_ItemSuppliers").find(" LastCostNet"), std::string::npos);
}

TEST_F(CalicoreCallTest, EachFunctionAnswersByName) {
    Seed({
        "INSERT INTO ERP_CompanyFiscalYears (FiscalYear, FromDate, ToDate) VALUES "
        "(2026, '2026-01-01 00:00:00', '2026-12-31 00:00:00')",
        "INSERT INTO QV_ItemSuppDiscounts (Item, Supplier, FiscalYear, Line, DiscountType, "
        "DiscountValue, Startingdate) VALUES ('BIRRA', 'FORN1', 2026, 2, 459800577, 5, "
        "'2026-01-01 00:00:00'), ('BIRRA', 'FORN1', 2026, 1, 459800577, 10, '2026-01-01 00:00:00')",
        "INSERT INTO QV_ItemSuppAdminDiscounts (Item, Supplier, FiscalYear, Line, DiscountType, "
        "DiscountValue, Startingdate) VALUES ('BIRRA', 'FORN1', 2026, 1, 459800576, 1.5, "
        "'2026-01-01 00:00:00')",
        "INSERT INTO QV_ItemSuppCommDiscounts (Item, Supplier, FiscalYear, Line, DiscountType, "
        "DiscountValue, Startingdate) VALUES ('BIRRA', 'FORN1', 2026, 1, 459800577, 3, "
        "'2026-01-01 00:00:00')",
        "INSERT INTO QV_SuppCommDiscounts (Supplier, FiscalYear, Line, DiscountType, "
        "DiscountValue, Startingdate) VALUES ('FORN1', 2026, 1, 459800577, 2, '2026-01-01 "
        "00:00:00')",
        "INSERT INTO ERP_ItemsFiscalData (FiscalYear, FiscalPeriod, Item, Storage, OpeningQty, "
        "OpeningValue, InBookInvValueNet) VALUES (2026, 3, 'BIRRA', '-', 10, 100, 90)",
        "INSERT INTO ERP_PurchaseDoc (PurchaseDocId, DocumentType, DocumentDate, Supplier) "
        "VALUES (1, 9830400, '2026-03-02 00:00:00', 'FORN1')",
        "INSERT INTO ERP_PurchaseDocDetail (PurchaseDocId, Line, DocumentType, Item, Qty, "
        "DocumentDate, NetGoods, Transport, CommDiscountAmount) VALUES (1, 1, 9830400, 'BIRRA', "
        "5, '2026-03-02 00:00:00', 30, 2, 6)",
    });
    // The bill holds goods 30, transport 2 and commercial discount 6 for quantity 5, on an opening
    // stock of 10. The last cost is 30 + 2 = 32, or 30 - 6 + 2 = 26 net-net. The average is (100 +
    // 5 * 32) / 15 = 260 / 15, or (90 + 5 * 26) / 15 = 220 / 15 net-net. On 1 March the bill of 2
    // March does not count yet, so the opening unit value 100 / 10 answers. The 2025 query finds
    // no line, because the stored ones belong to 2026.
    const struct {
        const char* function;
        Words args;
        Json result;
    } cases[] = {
        {"__CommercialPlan_ItemSuppDiscounts", {"2026-03-10", "FORN1", "BIRRA"}, "%10.000+%5.000"},
        {"__CommercialPlan_ItemSuppAdminDiscounts", {"10/03/2026", "forn1", "birra"}, "e1.500"},
        {"__CommercialPlan_ItemCommercialDiscounts", {"2026-03-10", "FORN1", "BIRRA"}, "%3.000"},
        {"__CommercialPlan_SuppCommercialDiscounts", {"2026-03-10", "FORN1"}, "%2.000"},
        {"__CommercialPlan_ItemSuppDiscounts", {"2025-03-10", "FORN1", "BIRRA"}, ""},
        {"__CommercialPlan_CalculateDiscountAmount", {"%10+%5", "100", "true"}, 14.5},
        {"__CommercialPlan_CalculateDiscountAmount", {"e2+%10", "100", "0"}, 12.0},
        {"__CommercialPlan_CalculateLastCost", {"BIRRA", "2026-03-10", "false"}, 32.0},
        {"__CommercialPlan_CalculateLastCost", {"BIRRA", "2026-03-10", "true"}, 26.0},
        {"__CommercialPlan_CalculateLastCost", {"BIRRA", "2026-03-01", "false"}, 10.0},
        {"__CommercialPlan_CalculateAverageCost", {"BIRRA", "2026-03-10", "false"}, 260.0 / 15},
        {"__CommercialPlan_CalculateAverageCost", {"BIRRA", "2026-03-10", "true"}, 220.0 / 15},
    };
    // Arguments go in as plain words, so the table also covers accepted spellings: a date with
    // slashes, codes in lower case, and a boolean given as "true", "false" or "0".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        const Json printed = Call(c.function, c.args);
        EXPECT_EQ(printed["function"], c.function);
        // Numbers have travelled through printed text and include fractions such as 260 / 15, so
        // they are compared within a tolerance. Discount strings must match to the character.
        if (c.result.is_number())
            EXPECT_NEAR(printed["result"].get<double>(), c.result.get<double>(), 1e-6);
        else
            EXPECT_EQ(printed["result"], c.result);
    }

    // The third argument is left out. The program is run directly and not through Call, which
    // would count the non-zero exit code as a failure.
    const ProgramRun wrong = Calicore(
        {"call", "--db", Db(), "__CommercialPlan_CalculateLastCost", "BIRRA", "2026-03-10"});
    EXPECT_EQ(wrong.exitCode, 2);
    // The error text has to show the expected parameters with their names and types, so a caller
    // can see which one was left out.
    EXPECT_NE(wrong.err.find("(item text, date date, netNet boolean)"), std::string::npos)
        << wrong.err;
}

}  // namespace
}  // namespace tradepartstest
