// The bills of lading a purchase invoice summarises (several loaded at once) are summarised
// while the invoice carries them: an edit that takes out every line of a bill gives that bill
// back, the invoice's deletion gives back all of them, a bill of typed crates alone included,
// and a bill given back is offered again and has its empties grid rebuilt at its save.
// Driven through calicore, checked on the stored rows.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "PurchaseScenario.h"

namespace {

class CalicoreSummarisedBillsScenarioTest : public PurchaseScenario {
protected:
    static constexpr const char* kSeveralBills =
        "ERP.Purchases.LoadingForms.BillOfLadingToInvoiceLoading";

    // Bills 1 and 2 of 5 and 3 cases, bill 3 of 4 crates typed alone; then invoice 4 loaded
    // with the bills `documents`.
    void BillsAndInvoice(const std::string& documents) const {
        ASSERT_NO_FATAL_FAILURE(MasterData());
        ASSERT_NO_FATAL_FAILURE(Rebuilt());
        for (const int cases : {5, 3}) {
            const ProgramRun run =
                Doc(kBillOfLading, R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"},
                "grid": "41119", "lines": [{"Item": "BEER", "UoM": "CT", "Qty": )" +
                                       std::to_string(cases) + R"(, "UnitValue": 10}]})");
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
        const ProgramRun crates =
            Doc(kBillOfLading, R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"},
            "commands": [{"grid": "42357", "lines": [{"Vuoto": "CRATE", "ManualDeliveredQty": 4}]}]})");
        ASSERT_EQ(crates.exitCode, 0) << crates.output;
        const ProgramRun invoice =
            Doc(kInvoice, std::string(R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"},
            "load": {"finder": ")") +
                              kSeveralBills + R"(", "documents": )" + documents + "}}");
        ASSERT_EQ(invoice.exitCode, 0) << invoice.output;
    }
    Rows Summarised() const {
        return Query(
            "SELECT PurchaseDocId, Invoiced FROM ERP_PurchaseDoc WHERE DocumentType = "
            "9830400 ORDER BY PurchaseDocId");
    }
    Rows References() const {
        return Query("SELECT OriginDocId, DerivedDocId FROM ERP_CrossReferences ORDER BY 1");
    }
    // Bill 1's grid after its quantity is changed to 6 cases.
    Rows BillGridAfterAChange() const {
        const ProgramRun run =
            Edit(kBillOfLading, 1, R"({"grid": "41119", "lines": [{"row": 1, "Qty": 6}]})");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return Query(
            "SELECT Empty, TotalDeliveredQty FROM QV_PurchaseEmptyMovDetail "
            "WHERE Document_Id = 1 ORDER BY Line");
    }
};

TEST_F(CalicoreSummarisedBillsScenarioTest, TheInvoicesDeletionGivesBackEveryBillItSummarised) {
    ASSERT_NO_FATAL_FAILURE(BillsAndInvoice("[1, 3]"));
    ASSERT_EQ(Summarised(), (Rows{{1LL, 1LL}, {2LL, 0LL}, {3LL, 1LL}}));
    EXPECT_EQ(References(), (Rows{{1LL, 4LL}, {3LL, 4LL}}));
    EXPECT_EQ(Query("SELECT TotalDeliveredQty FROM QV_PurchaseEmptyMovDetail WHERE Document_Id = 4 "
                    "AND IsAutomatic = 0"),
              (Rows{{4.0}}))
        << "the typed crates of bill 3 came along";
    // The invoice took the bill's quantities: while it holds the bill, they stay.
    const ProgramRun frozen =
        Edit(kBillOfLading, 1, R"({"grid": "41119", "lines": [{"row": 1, "Qty": 6}]})");
    EXPECT_NE(frozen.exitCode, 0) << frozen.output;
    EXPECT_THAT(frozen.output, ::testing::HasSubstr("is carried by purchase document"));
    EXPECT_EQ(
        Query("SELECT TotalDeliveredQty FROM QV_PurchaseEmptyMovDetail WHERE Document_Id = 1"),
        (Rows{{5.0}}))
        << "a summarised bill keeps its grid";

    const ProgramRun deleted = Calicore("doc " + std::string(kInvoice) + " --db " + Db() +
                                        " --key PurchaseDocId=4 --delete");
    ASSERT_EQ(deleted.exitCode, 0) << deleted.output;
    EXPECT_EQ(Summarised(), (Rows{{1LL, 0LL}, {2LL, 0LL}, {3LL, 0LL}}));
    EXPECT_EQ(References(), Rows{});
    EXPECT_EQ(BillGridAfterAChange(), (Rows{{"CRATE", 6.0}}));

    // Given back, the bills are offered and summarised again.
    const ProgramRun again =
        Doc(kInvoice, std::string(R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"},
        "load": {"finder": ")") +
                          kSeveralBills + R"(", "documents": [1, 3]}})");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(Summarised(), (Rows{{1LL, 1LL}, {2LL, 0LL}, {3LL, 1LL}}));
}

// An edit that takes out the lines of bill 2 leaves the company as the invoice entered with
// bill 1 alone: bill 2 is given back; bill 1, whose line stays, and bill 3, which gave no line,
// stay summarised. A later change of another kind keeps them so.
TEST_F(CalicoreSummarisedBillsScenarioTest, AnEditThatTakesOutABillsLinesGivesThatBillBack) {
    ASSERT_NO_FATAL_FAILURE(BillsAndInvoice("[1, 2, 3]"));
    ASSERT_EQ(Summarised(), (Rows{{1LL, 1LL}, {2LL, 1LL}, {3LL, 1LL}}));
    const Rows lines = Query(
        "SELECT Line FROM ERP_PurchaseDocDetail WHERE PurchaseDocId = 4 AND "
        "SourceDocId = 2");
    ASSERT_EQ(lines.size(), 1u);
    const ProgramRun edited =
        Edit(kInvoice, 4,
             R"({"grid": "41119", "lines": [{"row": )" +
                 std::to_string(std::get<long long>(lines[0][0])) + R"(, "delete": true}]})");
    ASSERT_EQ(edited.exitCode, 0) << edited.output;
    EXPECT_EQ(Summarised(), (Rows{{1LL, 1LL}, {2LL, 0LL}, {3LL, 1LL}}));
    EXPECT_EQ(References(), (Rows{{1LL, 4LL}, {3LL, 4LL}}));

    const ProgramRun priced =
        Edit(kInvoice, 4, R"({"grid": "41119", "lines": [{"row": 1, "UnitValue": 11}]})");
    ASSERT_EQ(priced.exitCode, 0) << priced.output;
    EXPECT_EQ(Summarised(), (Rows{{1LL, 1LL}, {2LL, 0LL}, {3LL, 1LL}}));
    EXPECT_EQ(References(), (Rows{{1LL, 4LL}, {3LL, 4LL}}));
}

}  // namespace
