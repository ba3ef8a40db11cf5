// Stored bills of lading loaded into a purchase invoice through the "load" key of
// "calicore doc", as the user loads them from the invoice, and checked on the stored rows.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "PurchaseScenario.h"

namespace {

class CalicoreLoadScenarioTest : public PurchaseScenario {
protected:
    // A bill of lading of `crates` cases of BEER, with `manual` crates typed on a row of its
    // own in the empties grid.
    void Bill(int crates, int manual) const {
        const ProgramRun run = Doc(kBillOfLading, R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"},
            "grid": "41119",
            "lines": [{"Item": "BEER", "UoM": "CT", "Qty": )" +
                                                      std::to_string(crates) +
                                                      R"(, "UnitValue": 10}],
            "commands": [{"grid": "42357", "lines": [{"Vuoto": "CRATE", "ManualDeliveredQty": )" +
                                                      std::to_string(manual) + "}]}]}");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    static std::string Load(const char* finder, const std::string& documents) {
        return std::string(R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"},
            "load": {"finder": ")") +
               finder + R"(", "documents": )" + documents + "}}";
    }
    // How many times the document told the user its empties were brought up to date.
    static int Notices(const ProgramRun& run) {
        const std::string box = R"("text": "Aggiornata la situazione vuoti.")";
        int notices = 0;
        for (size_t at = run.output.find(box); at != std::string::npos;
             at = run.output.find(box, at + 1))
            ++notices;
        return notices;
    }
    static constexpr const char* kBills = "ERP.Purchases.LoadingForms.BOLLoading";
    static constexpr const char* kSeveralBills =
        "ERP.Purchases.LoadingForms.BillOfLadingToInvoiceLoading";
    static constexpr const char* kInvoices = "ERP.Purchases.LoadingForms.InvoiceLoading";
};

TEST_F(CalicoreLoadScenarioTest, ABillLoadedIntoAnInvoiceBringsItsLinesAndItsTypedCrates) {
    ASSERT_NO_FATAL_FAILURE(MasterData());
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    ASSERT_NO_FATAL_FAILURE(Bill(5, 2));
    const ProgramRun run = Doc(kInvoice, Load(kBills, "[1]"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Notices(run), 1);
    EXPECT_EQ(Query("SELECT Line, Item, Qty, SourceDocId, SourceLine FROM ERP_PurchaseDocDetail "
                    "WHERE PurchaseDocId = 2 AND Item = 'BEER'"),
              (Rows{{1LL, "BEER", 5.0, 1LL, 1LL}}));
    EXPECT_EQ(Query("SELECT Empty, IsAutomatic, TotalDeliveredQty, ManualDeliveredQty "
                    "FROM QV_PurchaseEmptyMovDetail WHERE Document_Id = 2 ORDER BY Line"),
              (Rows{{"CRATE", 1LL, 5.0, 0.0}, {"CRATE", 0LL, 2.0, 2.0}}));

    // A stored invoice changed takes a further bill after its own lines.
    ASSERT_NO_FATAL_FAILURE(Bill(3, 1));
    const ProgramRun more = Edit(
        kInvoice, 2, std::string(R"({"load": {"finder": ")") + kBills + R"(", "documents": [3]}})");
    ASSERT_EQ(more.exitCode, 0) << more.output;
    EXPECT_EQ(Query("SELECT Line, Qty, SourceDocId FROM ERP_PurchaseDocDetail "
                    "WHERE PurchaseDocId = 2 AND Item = 'BEER' ORDER BY Line"),
              (Rows{{1LL, 5.0, 1LL}, {2LL, 3.0, 3LL}}));
    EXPECT_EQ(Query("SELECT Empty, IsAutomatic, TotalDeliveredQty, ManualDeliveredQty "
                    "FROM QV_PurchaseEmptyMovDetail WHERE Document_Id = 2 ORDER BY Line"),
              (Rows{{"CRATE", 1LL, 8.0, 0.0}, {"CRATE", 0LL, 3.0, 3.0}}));
}

// Several bills at once: each ticked bill's typed crates come along, and the invoice's save
// summarises the ticked bills only, so that they are offered no more.
TEST_F(CalicoreLoadScenarioTest, SeveralBillsLoadedAtOnceAreSummarisedByTheInvoicesSave) {
    ASSERT_NO_FATAL_FAILURE(MasterData());
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    ASSERT_NO_FATAL_FAILURE(Bill(5, 2));
    ASSERT_NO_FATAL_FAILURE(Bill(3, 1));
    ASSERT_NO_FATAL_FAILURE(Bill(1, 4));
    // An invoice whose save is refused summarises nothing.
    std::string refused = Load(kSeveralBills, "[1, 2]");
    refused.insert(refused.rfind('}'), R"(, "grid": "41119", "lines": [{"Qty": 1}])");
    const ProgramRun no = Doc(kInvoice, refused);
    EXPECT_EQ(no.exitCode, 1) << no.output;
    EXPECT_THAT(no.output, ::testing::HasSubstr("has no item"));
    EXPECT_EQ(Count("ERP_PurchaseDoc"), 3);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM ERP_PurchaseDoc WHERE Invoiced = 1"), (Rows{{0LL}}));

    const ProgramRun run = Doc(kInvoice, Load(kSeveralBills, "[1, 2]"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Notices(run), 1);
    EXPECT_EQ(Query("SELECT Qty, SourceDocId FROM ERP_PurchaseDocDetail WHERE PurchaseDocId = 4 "
                    "AND Item = 'BEER' ORDER BY Line"),
              (Rows{{5.0, 1LL}, {3.0, 2LL}}));
    EXPECT_EQ(Query("SELECT IsAutomatic, TotalDeliveredQty, ManualDeliveredQty "
                    "FROM QV_PurchaseEmptyMovDetail WHERE Document_Id = 4 ORDER BY Line"),
              (Rows{{1LL, 8.0, 0.0}, {0LL, 3.0, 3.0}}))
        << "the two bills' typed rows of one container are one row after the save's rebuild";
    EXPECT_EQ(Query("SELECT PurchaseDocId, Invoiced FROM ERP_PurchaseDoc WHERE DocumentType = "
                    "9830400 ORDER BY PurchaseDocId"),
              (Rows{{1LL, 1LL}, {2LL, 1LL}, {3LL, 0LL}}));

    const ProgramRun again = Doc(kInvoice, Load(kBills, "[1]"));
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_THAT(again.output, ::testing::HasSubstr("does not offer the document 1"));
    EXPECT_EQ(Count("ERP_PurchaseDoc"), 4);
}

// The multiple fulfilment run on its own (calicore run) opens a new invoice for the supplier,
// loads the ticked bill, and saves the invoice only once the bill's typed crates are in.
TEST_F(CalicoreLoadScenarioTest, SeveralBillsRunOnTheirOwnMakeAnInvoiceWithTheirTypedCrates) {
    ASSERT_NO_FATAL_FAILURE(MasterData());
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    ASSERT_NO_FATAL_FAILURE(Bill(5, 2));
    ASSERT_NO_FATAL_FAILURE(Bill(3, 1));
    const std::filesystem::path file = folder / "run.json";
    std::ofstream(file) << R"({"header": {"Supplier": "S1", "Target": "Invoice"},
        "lines": [{"row": 2, "Selected": true}]})";
    const ProgramRun run = Calicore("run " + std::string(kSeveralBills) + " --db " + Db() +
                                    " --json '" + file.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT PurchaseDocId, Invoiced FROM ERP_PurchaseDoc ORDER BY PurchaseDocId"),
              (Rows{{1LL, 0LL}, {2LL, 1LL}, {3LL, 0LL}}));
    EXPECT_EQ(Query("SELECT IsAutomatic, TotalDeliveredQty, ManualDeliveredQty "
                    "FROM QV_PurchaseEmptyMovDetail WHERE Document_Id = 3 ORDER BY Line"),
              (Rows{{1LL, 3.0, 0.0}, {0LL, 1.0, 1.0}}));
}

// A bill sent back: the return to supplier entered with the bill loaded names the bill's lines
// and carries the crates typed on the bill's grid, after one recalculation.
TEST_F(CalicoreLoadScenarioTest, AReturnEnteredWithABillLoadedNamesItsLinesAndTypedCrates) {
    ASSERT_NO_FATAL_FAILURE(MasterData());
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    ASSERT_NO_FATAL_FAILURE(Bill(5, 2));
    const ProgramRun run = Doc("ERP.Sales.Documents.ReturnToSupplier", R"({
        "header": {"ERP_SaleDoc_CustSupp": "S1"},
        "load": {"finder": "ERP.Purchases.LoadingForms.BOLForReturnLoading", "documents": [1]}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Notices(run), 1);
    EXPECT_EQ(Query("SELECT Item, Qty, PurchaseDocId, PurchaseDocLine FROM ERP_SaleDocDetail"),
              (Rows{{"BEER", 5.0, 1LL, 1LL}}));
    EXPECT_EQ(Query("SELECT Empty, IsAutomatic, ManualDeliveredQty FROM QV_PurchaseEmptyMovDetail "
                    "WHERE DocType = 6684706 ORDER BY Line"),
              (Rows{{"CRATE", 1LL, 0.0}, {"CRATE", 0LL, 2.0}}));

    // Run on its own, the form makes a new return of the supplier.
    ASSERT_NO_FATAL_FAILURE(Bill(3, 1));
    const std::filesystem::path file = folder / "return.json";
    std::ofstream(file) << R"({"header": {"Supplier": "S1", "Target": "ReturnToSupplier"},
        "lines": [{"row": 2, "Selected": true}]})";
    const ProgramRun own = Calicore("run ERP.Purchases.LoadingForms.BOLForReturnLoading --db " +
                                    Db() + " --json '" + file.string() + "'");
    ASSERT_EQ(own.exitCode, 0) << own.output;
    EXPECT_EQ(Query("SELECT SaleDocId, CustSupp FROM ERP_SaleDoc ORDER BY SaleDocId"),
              (Rows{{1LL, "S1"}, {2LL, "S1"}}));
    EXPECT_EQ(Query("SELECT Qty, PurchaseDocId FROM ERP_SaleDocDetail WHERE SaleDocId = 2"),
              (Rows{{3.0, 2LL}}));
}

// An invoice loaded into a credit note: what was delivered comes back as returned.
TEST_F(CalicoreLoadScenarioTest, AnInvoiceLoadedIntoACreditNoteTurnsItsTypedCratesIntoReturns) {
    ASSERT_NO_FATAL_FAILURE(MasterData());
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    const ProgramRun invoice = Doc(kInvoice, R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"},
        "grid": "41119", "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}],
        "commands": [{"grid": "42357", "lines": [{"Vuoto": "CRATE", "ManualDeliveredQty": 2}]}]})");
    ASSERT_EQ(invoice.exitCode, 0) << invoice.output;
    const ProgramRun run = Doc(kCreditNote, Load(kInvoices, "[1]"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Notices(run), 1);
    EXPECT_EQ(Query("SELECT Qty, SourceDocId FROM ERP_PurchaseDocDetail WHERE PurchaseDocId = 2 "
                    "AND Item = 'BEER'"),
              (Rows{{5.0, 1LL}}));
    EXPECT_EQ(Query("SELECT IsAutomatic, ManualDeliveredQty, ManualReturnedQty "
                    "FROM QV_PurchaseEmptyMovDetail WHERE Document_Id = 2 ORDER BY Line"),
              (Rows{{1LL, 0.0, 0.0}, {0LL, 0.0, 2.0}}));
}

}  // namespace
