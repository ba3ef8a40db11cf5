// The deposit line and the stamp charge of purchase invoices and credit notes entered with
// "calicore doc", and the storage rows of their containers, checked on the stored rows.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PurchaseScenario.h"
#include "tboledb/SqlConnection.h"

namespace {

constexpr const char* kDeposits = R"(, "QV_PurchaseDefault_AutomaticDeposit": true,
    "QV_PurchaseDefault_DepositItem": "CAUZ", "QV_PurchaseDefault_EmptyStorage": "VUOTI")";

class CalicoreDepositsScenarioTest : public PurchaseScenario {
protected:
    static std::string Invoice(double qty) {
        return R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"}, "grid": "41119",
                   "lines": [{"Item": "BEER", "UoM": "CT", "Qty": )" +
               std::to_string(qty) + R"(, "UnitValue": 10}]})";
    }
    // A document with no goods, whose grid gets a manual row of CRATE: delivered when
    // `crates` is positive, returned when negative.
    static std::string ManualCrates(long crates) {
        const std::string column = crates >= 0 ? "ManualDeliveredQty" : "ManualReturnedQty";
        return R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"}, "commands": [{"grid": "42357",
                   "lines": [{"Vuoto": "CRATE", ")" +
               column + R"(": )" + std::to_string(crates < 0 ? -crates : crates) + "}]}]}";
    }
    Rows Lines(long id) const {
        return Query(
            "SELECT Line, LineType, Item, Qty, ROUND(UnitValue, 2), ROUND(LineAmount, 2), UoM "
            "FROM ERP_PurchaseDocDetail WHERE PurchaseDocId = " +
            std::to_string(id) + " ORDER BY Line");
    }
    // Every row the save of an invoice writes, table by table.
    std::vector<Rows> Stored() const {
        std::vector<Rows> tables;
        for (const char* table :
             {"ERP_PurchaseDoc", "ERP_PurchaseDocDetail", "ERP_PurchaseDocSummary",
              "ERP_PurchaseDocPymtSched", "QV_PurchaseEmptyMov", "QV_PurchaseEmptyMovDetail",
              "ERP_ItemsStorageQty", "ERP_InventoryEntries", "ERP_InventoryEntriesDetail"})
            tables.push_back(Query(std::string("SELECT * FROM ") + table + " ORDER BY rowid"));
        return tables;
    }
    void Execute(const std::string& sql) const {
        SqlConnection company;
        company.Open(Db(), false);
        company.Execute(sql);
    }
    Rows Summary(long id) const {
        return Query(
            "SELECT ROUND(StampsCharges, 2), ROUND(PayableAmount, 2) FROM ERP_PurchaseDocSummary "
            "WHERE PurchaseDocId = " +
            std::to_string(id));
    }
};

TEST_F(CalicoreDepositsScenarioTest, TheDepositLineFollowsTheGridFromCreationToZero) {
    ASSERT_NO_FATAL_FAILURE(MasterData("2.48", kDeposits));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    ProgramRun run = Doc(kInvoice, Invoice(5));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("incluso nel corpo del documento"));
    // The goods, the print line and the deposit line of 5 crates.
    EXPECT_EQ(Lines(1), (Rows{{1LL, 3538947LL, "BEER", 5.0, 10.0, 50.0, "CT"},
                              {2LL, 3538948LL, "", 0.0, 0.0, 0.0, ""},
                              {3LL, 3538946LL, "CAUZ", 1.0, 12.4, 12.4, "NR"}}));
    EXPECT_EQ(Summary(1), (Rows{{0.0, 62.4}}));
    // The invoice posts no containers: the supplier gets no row of them in the empties storage,
    // which would hold nothing.
    EXPECT_EQ(Count("ERP_ItemsStorageQty"), 0);

    run = Edit(kInvoice, 1, R"({"grid": "41119", "lines": [{"row": 1, "Qty": 6}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Lines(1), (Rows{{1LL, 3538947LL, "BEER", 6.0, 10.0, 60.0, "CT"},
                              {2LL, 3538948LL, "", 0.0, 0.0, 0.0, ""},
                              {3LL, 3538946LL, "CAUZ", 1.0, 14.88, 14.88, "NR"}}));
    EXPECT_EQ(Summary(1), (Rows{{0.0, 74.88}}));

    // Bottles go in the crates of the cases that hold them: 6 bottles take one.
    run = Edit(kInvoice, 1, R"({"grid": "41119", "lines": [{"row": 1, "UoM": "BT"}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Lines(1), (Rows{{1LL, 3538947LL, "BEER", 6.0, 10.0, 60.0, "BT"},
                              {2LL, 3538948LL, "", 0.0, 0.0, 0.0, ""},
                              {3LL, 3538946LL, "CAUZ", 1.0, 2.48, 2.48, "NR"}}));
    EXPECT_EQ(Summary(1), (Rows{{0.0, 62.48}}));

    // No goods, no crate: the deposit and its print line go, the totals follow.
    run = Edit(kInvoice, 1, R"({"grid": "41119", "lines": [{"row": 1, "delete": true}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Lines(1), Rows{});
    EXPECT_EQ(Summary(1), (Rows{{0.0, 0.0}}));
}

TEST_F(CalicoreDepositsScenarioTest, OnlyInvoicesAndCreditNotesGetDepositLines) {
    ASSERT_NO_FATAL_FAILURE(MasterData("2.48", kDeposits));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    for (const char* ns : {kBillOfLading, kCreditNote, kInvoice}) {
        const ProgramRun run = Doc(ns, Invoice(5));
        ASSERT_EQ(run.exitCode, 0) << ns << run.output;
    }
    EXPECT_EQ(Query("SELECT PurchaseDocId, DocumentType, Line, ROUND(LineAmount, 2) FROM "
                    "ERP_PurchaseDocDetail WHERE Item = 'CAUZ' ORDER BY PurchaseDocId"),
              (Rows{{2LL, 9830402LL, 3LL, 12.4}, {3LL, 9830401LL, 3LL, 12.4}}));
}

TEST_F(CalicoreDepositsScenarioTest, WithoutADepositItemTheSaveWarnsAndGoesOn) {
    ASSERT_NO_FATAL_FAILURE(MasterData("2.48", R"(, "QV_PurchaseDefault_AutomaticDeposit": true)"));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    const ProgramRun run = Doc(kInvoice, Invoice(5));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("Manca l'articolo legato alle cauzioni"));
    EXPECT_EQ(Lines(1), (Rows{{1LL, 3538947LL, "BEER", 5.0, 10.0, 50.0, "CT"}}));
}

// The supplier's deposit offset goes on its deposit lines; an exempt supplier gets none, and
// no word of it.
TEST_F(CalicoreDepositsScenarioTest, TheSuppliersDepositSettingsDecideItsDepositLine) {
    ASSERT_NO_FATAL_FAILURE(MasterData("2.48", kDeposits));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    // The chart of accounts has no document of this host's.
    SqlConnection company;
    company.Open(Db(), false);
    company.Execute(
        "INSERT INTO ERP_ChartOfAccounts (Account, Description, AccountType) VALUES "
        "('4010', 'Cauzioni fornitori', 3080194)");
    const auto supplier = [this](const std::string& header) {
        const std::filesystem::path file = folder / "supplier.json";
        std::ofstream(file) << R"({"header": {)" + header + "}}";
        return Calicore("doc ERP.CustomersSuppliers.Documents.Suppliers --db " + Db() +
                        " --key CustSupp=S1 --json '" + file.string() + "'");
    };
    ProgramRun run = supplier(R"("QV_SupplierInfo_DepositOffset": "4010")");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Doc(kInvoice, Invoice(5));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Item, OffsetAccount FROM ERP_PurchaseDocDetail WHERE Item = 'CAUZ'"),
              (Rows{{"CAUZ", "4010"}}));

    run = supplier(R"("QV_SupplierInfo_DisableDeposit": true)");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Doc(kInvoice, Invoice(5));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::Not(::testing::HasSubstr("cauzioni")));
    EXPECT_EQ(Lines(2), (Rows{{1LL, 3538947LL, "BEER", 5.0, 10.0, 50.0, "CT"}}));
}

// Credit and debit limits of 77.47 and -77.47 with crates of one cent: the limit itself takes
// no stamp, a cent beyond it does; credit notes (whose crates come back) never.
TEST_F(CalicoreDepositsScenarioTest, TheStampChargeFallsBeyondTheLimits) {
    ASSERT_NO_FATAL_FAILURE(MasterData("0.01", std::string(kDeposits) + R"(,
        "QV_PurchaseDefault_CalcDepositStamps": true,
        "QV_PurchaseDefault_DepositStampsCharges": 2, "QV_PurchaseDefault_CreditAmount": 77.47,
        "QV_PurchaseDefault_DebitAmount": -77.47)"));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    const struct {
        const char* ns;
        long crates;
        double stamp, payable;
    } cases[] = {{kInvoice, 7747, 0.0, 77.47},
                 {kInvoice, 7748, 2.0, 79.48},
                 {kInvoice, -8000, 2.0, -78.0},
                 {kInvoice, -5000, 0.0, -50.0},
                 {kCreditNote, 7748, 0.0, -77.48}};
    long id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.crates));
        const ProgramRun run = Doc(c.ns, ManualCrates(c.crates));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ++id;
        EXPECT_EQ(Summary(id), (Rows{{c.stamp, c.payable}}));
    }
    // The second invoice's deposits drop under the limit: its stamp charge goes.
    const ProgramRun run = Edit(kInvoice, 2, R"({"commands": [{"grid": "42357", "lines": [{"row": 1,
             "ManualDeliveredQty": 100}]}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Summary(2), (Rows{{0.0, 1.0}}));
}

// The deposit line made new is the document's own line of its item: the item's description,
// unit and tax code, no weights, loaded from no document.
TEST_F(CalicoreDepositsScenarioTest, ANewDepositLineTakesItsItemsColumns) {
    ASSERT_NO_FATAL_FAILURE(MasterData("2.48", kDeposits));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    const std::filesystem::path file = folder / "item.json";
    std::ofstream(file) << R"({"header": {"ERP_Item_TaxCode": "E15"}})";
    ProgramRun run = Calicore("doc ERP.Items.Documents.Items --db " + Db() +
                              " --key Item=CAUZ --json '" + file.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Doc(kInvoice, Invoice(5));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT LineType, Description, UoM, TaxCode, NetWeight, SourceDocId, "
                    "SourceLine FROM ERP_PurchaseDocDetail WHERE Line > 1 ORDER BY Line"),
              (Rows{{3538948LL, "", "", "", 0.0, 0LL, 0LL},
                    {3538946LL, "Cauzioni", "NR", "E15", 0.0, 0LL, 0LL}}));
}

// Every deposit line follows the amount, also one typed under the first; deposits back to
// zero while the grid keeps its row take both away with their print line.
TEST_F(CalicoreDepositsScenarioTest, TwoAdjacentDepositLinesFollowTheAmountAndGoAtZero) {
    ASSERT_NO_FATAL_FAILURE(MasterData("2.48", kDeposits));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    ProgramRun run = Doc(kInvoice, Invoice(5));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Edit(kInvoice, 1, R"({"grid": "41119", "lines": [{"LineType": 3538946,
                                 "Item": "CAUZ", "UoM": "NR", "Qty": 1, "UnitValue": 3}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Lines(1), (Rows{{1LL, 3538947LL, "BEER", 5.0, 10.0, 50.0, "CT"},
                              {2LL, 3538948LL, "", 0.0, 0.0, 0.0, ""},
                              {3LL, 3538946LL, "CAUZ", 1.0, 12.4, 12.4, "NR"},
                              {4LL, 3538946LL, "CAUZ", 1.0, 12.4, 12.4, "NR"}}));

    // The five crates come back: the grid keeps its row, the deposits are nothing.
    run = Edit(kInvoice, 1, R"({"commands": [{"grid": "42357", "lines": [{"row": 1,
                                 "ManualReturnedQty": 5}]}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Empty, TotalDeliveredQty, TotalReturnedQty, DepositTaxAmount "
                    "FROM QV_PurchaseEmptyMovDetail"),
              (Rows{{"CRATE", 5.0, 5.0, 0.0}}));
    EXPECT_EQ(Lines(1), (Rows{{1LL, 3538947LL, "BEER", 5.0, 10.0, 50.0, "CT"}}));
    EXPECT_EQ(Summary(1), (Rows{{0.0, 50.0}}));
}

// The lines a save adds take their values again at every save: a value a person types on one
// could not stay, so it is refused naming the line, and the invoice stays as it was.
TEST_F(CalicoreDepositsScenarioTest, AValueTypedOnALineTheSaveAddedIsRefusedNamingIt) {
    ASSERT_NO_FATAL_FAILURE(MasterData("2.48", kDeposits));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    ProgramRun run = Doc(kInvoice, Invoice(5));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<Rows> before = Stored();
    const struct {
        const char* line;
        const char* typed;
        const char* named;
    } cases[] = {{"deposit line", R"({"row": 3, "UnitValue": 20})", "riga 3 (CAUZ)"},
                 {"print line", R"({"row": 2, "Description": "a mano"})", "riga 2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        run = Edit(kInvoice, 1, std::string(R"({"grid": "41119", "lines": [)") + c.typed + "]}");
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output, ::testing::HasSubstr(c.named));
        EXPECT_EQ(Stored(), before);
    }
}

// A save refused once the deposit lines and the empties' storage rows are made leaves the
// company as it was: a new invoice stores nothing, a stored one stays as it was.
TEST_F(CalicoreDepositsScenarioTest, ARefusedSaveWithDepositLinesChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(MasterData("2.48", kDeposits));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    const auto refuseDeposits = [this] {
        for (const char* event : {"INSERT", "UPDATE"})
            Execute(std::string("CREATE TRIGGER refuse_deposits_") + event + " BEFORE " + event +
                    " ON ERP_PurchaseDocDetail WHEN NEW.Item = 'CAUZ' "
                    "BEGIN SELECT RAISE(ABORT, 'deposits refused'); END");
    };
    refuseDeposits();
    std::vector<Rows> before = Stored();
    ProgramRun run = Doc(kInvoice, Invoice(5));
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("deposits refused"));
    EXPECT_EQ(Stored(), before);

    for (const char* event : {"INSERT", "UPDATE"})
        Execute(std::string("DROP TRIGGER refuse_deposits_") + event);
    run = Doc(kInvoice, Invoice(5));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    refuseDeposits();
    before = Stored();
    run = Edit(kInvoice, 1, R"({"grid": "41119", "lines": [{"row": 1, "Qty": 6}]})");
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("deposits refused"));
    EXPECT_EQ(Stored(), before);
}

// Bad input, to a new invoice or to a stored one: a clear error, a failed exit and the company
// as it was.
TEST_F(CalicoreDepositsScenarioTest, BadInputChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(MasterData("2.48", kDeposits));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    ProgramRun run = Doc(kInvoice, Invoice(5));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<Rows> before = Stored();
    const struct {
        const char* name;
        std::string json;
        const char* error;
    } cases[] = {
        {"not JSON", R"({"header": {"ERP_PurchaseDoc_Supplier": "S1")", "JSON"},
        {"unknown header column",
         R"({"header": {"ERP_PurchaseDoc_Supplier": "S1", "ERP_PurchaseDoc_Colour": "red"}})",
         "ERP_PurchaseDoc_Colour"},
        {"unknown supplier", R"({"header": {"ERP_PurchaseDoc_Supplier": "NOBODY"}})", "NOBODY"},
        {"unknown line column",
         R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"}, "grid": "41119",
              "lines": [{"Item": "BEER", "Qty": 5, "Colour": "red"}]})",
         "Colour"},
        {"line without item",
         R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"}, "grid": "41119",
              "lines": [{"UoM": "CT", "Qty": 5, "UnitValue": 10}]})",
         "no item"},
        {"row it has not",
         R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"}, "grid": "41119",
              "lines": [{"row": 9, "Qty": 5}]})",
         "9"},
        {"unknown grid",
         R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"}, "grid": "99999",
              "lines": [{"Qty": 5}]})",
         "99999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool edit : {false, true}) {
            SCOPED_TRACE(edit ? "edit" : "new");
            run = edit ? Edit(kInvoice, 1, c.json) : Doc(kInvoice, c.json);
            EXPECT_NE(run.exitCode, 0) << run.output;
            EXPECT_THAT(run.output, ::testing::HasSubstr(c.error));
            EXPECT_EQ(Stored(), before);
        }
    }
}

}  // namespace
