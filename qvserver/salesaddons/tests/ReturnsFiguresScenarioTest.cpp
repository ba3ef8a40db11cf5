// The crates a customer gives back, through calicore on a company seeded by "calicore demo
// --seed", with the returns-above-stock check on and BAR01's branch B1 keeping its crates at
// SEDE: only what a document posts is checked against the balance, so an invoice of notes that
// took crates back, a deferred-invoicing run of such notes and a credit note made from a return
// go through without a word, while a note that returns more than the customer holds is still
// refused; a return of one-way bottles posts no one-way entry. Each balance worked out by hand.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "testing/SeededDemoScenario.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ReturnsRows = std::vector<std::vector<DbValue>>;

constexpr const char* kAboveStock = "superiore alla giacenza";

class ReturnsFiguresScenarioTest : public SeededDemoScenario {
protected:
    ReturnsFiguresScenarioTest() : SeededDemoScenario("returns-figures-") {}

    // The check refuses (`refuse`) or only warns; B1's crates are kept at SEDE.
    // Entered once per build on a fresh company and copied by the cases after.
    void Company(bool refuse) const {
        Prepared("ReturnsFiguresScenarioTest::Company" + std::string(refuse ? "\n1" : "\n0"),
                 [&] { EnterCompany(refuse); });
    }
    void EnterCompany(bool refuse) const {
        ASSERT_NO_FATAL_FAILURE(
            Step("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
                 std::string(R"({"header": {"QV_SaleDefault_IsBranchStorage": true,
                                 "QV_SaleDefault_MsgBookInvReturn": false,
                                 "QV_SaleDefault_PostBookInvReturn": )") +
                     (refuse ? "true" : "false") + "}}"));
        ASSERT_NO_FATAL_FAILURE(
            Step("doc ERP.CustomersSuppliers.Documents.Customers --key "
                 "CustSupp=BAR01",
                 R"({"lines": [{"row": 1, "Storage": "SEDE"}]})"));
    }
    // A document for B1 of `reason` with `cases` of BIRRA66 (a CASSA12 each) and `returned`
    // empty crates typed in the grid.
    ProgramRun Enter(const char* document, const char* reason, int cases, int returned = 0) const {
        std::string json = std::string(R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
            "ERP_SaleDocShipping_Branch": "B1", "ERP_SaleDoc_InventoryReason": ")") +
                           reason + R"("}, "lines": [{"Item": "BIRRA66", "Packs": )" +
                           std::to_string(cases) + "}]";
        if (returned > 0)
            json += R"(, "commands": [{"grid": "Vuoti", "lines": [{"Vuoto": "CASSA12",
                "ManualReturnedQty": )" +
                    std::to_string(returned) + "}]}]";
        return With(std::string("doc ERP.Sales.Documents.") + document, json + "}");
    }
    void Note(int cases, int returned = 0) const {
        const ProgramRun run = Enter("DeliveryNotes", "VEN", cases, returned);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output, Not(HasSubstr(kAboveStock)));
    }
    // BAR01's CASSA12 at the storage in March: opening + delivered - returned.
    double Balance(const std::string& storage = "SEDE") const { return CrateBalance(storage); }
    long long LastDocument() const {
        return std::get<long long>(Query("SELECT MAX(SaleDocId) FROM ERP_SaleDoc")[0][0]);
    }
};

// 2 crates delivered, then 1 more with 2 empty ones taken back: 1 left at SEDE. The invoice of
// both notes carries the 2 returned crates but posts nothing, with the check refusing or only
// warning: the run makes it, nothing is said, the balance stays 1 and the invoice's grid keeps
// B1's storage.
TEST_F(ReturnsFiguresScenarioTest, AnInvoiceOfNotesThatTookCratesBackIsNotCheckedAgain) {
    for (const bool refuse : {true, false}) {
        SCOPED_TRACE(refuse ? "refused above the stock" : "warned above the stock");
        if (!refuse) {
            ASSERT_NO_FATAL_FAILURE(TearDown());
            ASSERT_NO_FATAL_FAILURE(SetUp());
        }
        ASSERT_NO_FATAL_FAILURE(Company(refuse));
        ASSERT_NO_FATAL_FAILURE(Note(2));
        ASSERT_NO_FATAL_FAILURE(Note(1, 2));
        EXPECT_EQ(Balance(), 1.0);
        const long long notes = LastDocument();

        const ProgramRun run =
            With("run ERP.Sales.BatchDocuments.DeferredInvoicing", R"({"header": {"IssuedOnly":
            false}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output, Not(HasSubstr(kAboveStock)));
        const long long invoice = LastDocument();
        ASSERT_GT(invoice, notes);
        EXPECT_EQ(Query("SELECT Empty, TotalDeliveredQty, TotalReturnedQty FROM "
                        "QV_SaleEmptyMovDetail WHERE Document_Id = " +
                        std::to_string(invoice) + " ORDER BY Line"),
                  (ReturnsRows{{"CASSA12", 3.0, 0.0}, {"CASSA12", 0.0, 2.0}}));
        EXPECT_EQ(Query("SELECT StoragePhase1 FROM QV_SaleEmptyMov WHERE Document_Id = " +
                        std::to_string(invoice)),
                  (ReturnsRows{{"SEDE"}}));
        EXPECT_EQ(Balance(), 1.0);
        EXPECT_EQ(Balance("VUOTI"), 0.0);
    }
}

// 1 crate at SEDE; a return of its case takes it back (balance 0); the credit note made from
// the return carries that crate and posts nothing: saved, without a word, the balance still 0.
// A note that takes back 2 crates the customer does not hold is still refused, storing nothing.
TEST_F(ReturnsFiguresScenarioTest, ACreditNoteForAReturnIsSavedAndARealExcessStillRefused) {
    ASSERT_NO_FATAL_FAILURE(Company(true));
    ASSERT_NO_FATAL_FAILURE(Note(1));
    const ProgramRun back = Enter("ReturnsFromCustomer", "RESC", 1);
    ASSERT_EQ(back.exitCode, 0) << back.output;
    EXPECT_EQ(Balance(), 0.0);

    const ProgramRun credit = With("doc ERP.Sales.Documents.CreditNote",
                                   R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"}, "load": {
        "finder": "ERP.Sales.LoadingForms.RFCLoading", "documents": [)" +
                                       std::to_string(LastDocument()) + "]}}");
    ASSERT_EQ(credit.exitCode, 0) << credit.output;
    EXPECT_THAT(credit.output, Not(HasSubstr(kAboveStock)));
    EXPECT_EQ(Query("SELECT Empty, TotalReturnedQty FROM QV_SaleEmptyMovDetail WHERE "
                    "Document_Id = " +
                    std::to_string(LastDocument())),
              (ReturnsRows{{"CASSA12", 1.0}}));
    EXPECT_EQ(Balance(), 0.0);

    const auto before = Dump();
    const ProgramRun excess = Enter("DeliveryNotes", "VEN", 1, 2);
    EXPECT_EQ(excess.exitCode, 1) << excess.output;
    EXPECT_THAT(excess.output, HasSubstr(kAboveStock));
    EXPECT_EQ(Dump(), before);
}

// A note of 2 cases of wine posts its 2 one-way bottles; the customer's return of a case gives a
// bottle back, which is no delivery of one-way containers: no one-way entry, no line of 0.00.
TEST_F(ReturnsFiguresScenarioTest, AReturnOfOneWayBottlesPostsNoOneWayEntry) {
    ASSERT_NO_FATAL_FAILURE(Company(true));
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Inventory.Documents.InventoryReasons",
                                 R"({"header": {"ERP_InventoryReasons_Reason": "PERD",
                                     "ERP_InventoryReasons_Description": "Vuoti a perdere"}})"));
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Items.Documents.Items",
                                 R"({"header": {"ERP_Item_Item": "BOTT", "ERP_Item_BaseUoM": "NR",
        "QV_SaleEmpty_IsEmpty": true, "QV_SaleEmpty_IsOneWay": true}})"));
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Items.Documents.Items",
                                 R"({"header": {"ERP_Item_Item": "VINO", "ERP_Item_BaseUoM": "BT",
        "ERP_ItemsGoodsData_PacksUoM": "CS"}, "grid": "ComparableUoM", "lines": [{
        "ComparableUoM": "CS", "ComparableQty": 1, "BaseUoMQty": 6, "PacksQty": 1,
        "Empty": "BOTT"}]})"));
    ASSERT_NO_FATAL_FAILURE(
        Step("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
             R"({"header": {"QV_SaleDefault_ContextOneWay": true,
                            "QV_SaleDefault_OneWayReason": "PERD"}})"));
    const std::string wine = R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
        "ERP_SaleDoc_InventoryReason": ")";
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Sales.Documents.DeliveryNotes",
                                 wine + R"(VEN"}, "lines": [{"Item": "VINO", "Packs": 2,
                                     "UnitValue": 5}]})"));
    const long long note = LastDocument();
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Sales.Documents.ReturnsFromCustomer",
                                 wine + R"(RESC"}, "lines": [{"Item": "VINO", "Packs": 1,
                                     "UnitValue": 5}]})"));
    const long long back = LastDocument();

    EXPECT_EQ(Query("SELECT Document_Id, Empty, TotalDeliveredQty, TotalReturnedQty, IsOneWay "
                    "FROM QV_SaleEmptyMovDetail WHERE Empty = 'BOTT' ORDER BY Document_Id"),
              (ReturnsRows{{note, "BOTT", 2.0, 0.0, 1LL}, {back, "BOTT", 0.0, 1.0, 1LL}}));
    EXPECT_EQ(Query("SELECT OneWay_Id > 0 FROM QV_SaleEmptyMov WHERE Document_Id IN (" +
                    std::to_string(note) + ", " + std::to_string(back) + ") ORDER BY Document_Id"),
              (ReturnsRows{{1LL}, {0LL}}));
    // The one-way entries: the note's 2 bottles, and nothing else.
    EXPECT_EQ(Query("SELECT d.Item, d.Qty FROM ERP_InventoryEntriesDetail d JOIN "
                    "ERP_InventoryEntries e ON e.EntryId = d.EntryId WHERE e.Reason = 'PERD'"),
              (ReturnsRows{{"BOTT", 2.0}}));
}

}  // namespace
