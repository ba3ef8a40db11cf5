// The purchase deletion wizard run with "calicore run": the documents of the kinds selected
// deleted, their empties entries with them only when the option says so, and the option kept
// in the purchase parameters.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PurchaseScenario.h"

namespace {

class CalicorePurchaseDeletionScenarioTest : public PurchaseScenario {
protected:
    static constexpr const char* kWizard = "ERP.Purchases.BatchDocuments.PurchasesDocDeleting";

    // A bill of lading and two invoices, each posting its delivered containers. Their own
    // reason ACQ moves no goods: their goods post no entry.
    void PostedDocuments() const {
        ASSERT_NO_FATAL_FAILURE(Reasons({"CARV", "ACQ"}));
        ASSERT_NO_FATAL_FAILURE(MasterData("2.5", R"(, "QV_PurchaseDefault_ContextDelivery": true,
            "QV_PurchaseDefault_DeliveryReason": "CARV")"));
        ASSERT_NO_FATAL_FAILURE(Rebuilt());
        for (const char* ns : {kBillOfLading, kInvoice, kInvoice}) {
            const ProgramRun run = Doc(ns, R"({
                "header": {"ERP_PurchaseDoc_Supplier": "S1", "ERP_PurchaseDoc_Reason": "ACQ"},
                "grid": "41119",
                "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})");
            ASSERT_EQ(run.exitCode, 0) << ns << run.output;
        }
        ASSERT_EQ(ContainerEntries(), 3);
        ASSERT_EQ(Count("ERP_PurchaseDocPymtSched"), 2);
    }
    ProgramRun Wizard(const std::string& json) const {
        const std::filesystem::path file = folder / "wizard.json";
        std::ofstream(file) << json;
        return Calicore(std::string("run ") + kWizard + " --db " + Db() + " --json '" +
                        file.string() + "'");
    }
    Rows Stored() const {
        return Query(
            "SELECT DocumentType, COUNT(*) FROM ERP_PurchaseDoc GROUP BY DocumentType "
            "ORDER BY DocumentType");
    }
    long long Option() const {
        return std::get<long long>(Query("SELECT IsDeleteVuoti FROM QV_PurchaseDefault")[0][0]);
    }
};

// Unticked, the invoices go and their entries stay; ticked, the bill goes with its entry.
TEST_F(CalicorePurchaseDeletionScenarioTest, TheInvoicesSelectedGoTheirEntriesAsTheBoxSays) {
    ASSERT_NO_FATAL_FAILURE(PostedDocuments());
    const ProgramRun keep = Wizard(R"({"pages": [{"header": {"PurchaseInvoices": true}},
                                                 {"header": {"DeleteVuoti": false}}]})");
    ASSERT_EQ(keep.exitCode, 0) << keep.output;
    EXPECT_EQ(Stored(), (Rows{{9830400LL, 1LL}}));
    EXPECT_EQ(Count("ERP_PurchaseDocPymtSched"), 0);
    EXPECT_EQ(Option(), 0);
    EXPECT_EQ(ContainerEntries(), 3);

    const ProgramRun remove = Wizard(R"({"pages": [{"header": {"BillsOfLading": true}}, {}]})");
    ASSERT_EQ(remove.exitCode, 0) << remove.output;
    EXPECT_EQ(Count("ERP_PurchaseDoc"), 0);
    EXPECT_EQ(Option(), 1);
    EXPECT_EQ(ContainerEntries(), 2);
}

// The bill's entry cannot be deleted after the bill is: the bill stays deleted, its entry is
// written down as still to delete, and the run exits 3 naming the bill, not 0 in silence.
TEST_F(CalicorePurchaseDeletionScenarioTest, ABillWhoseEntryCannotGoIsNamedByTheRun) {
    ASSERT_NO_FATAL_FAILURE(PostedDocuments());
    Query(
        "CREATE TRIGGER refuse_entries BEFORE DELETE ON ERP_InventoryEntries WHEN OLD.Reason = "
        "'CARV' BEGIN SELECT RAISE(ABORT, 'disk gone'); END");
    const ProgramRun run = Wizard(R"({"pages": [{"header": {"BillsOfLading": true}},
                                                {"header": {"DeleteVuoti": true}}]})");
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("(PurchaseDocId=1) è stato cancellato, ma"));
    EXPECT_THAT(run.output, ::testing::HasSubstr(
                                "Il movimento dei vuoti non è stato cancellato correttamente"));
    EXPECT_EQ(Stored(), (Rows{{9830401LL, 2LL}}));
    EXPECT_EQ(ContainerEntries(), 3);
    EXPECT_EQ(Count("QV_PurchaseEmptyDue"), 1) << "the entry is still to delete";
}

// Without a kind selected there is nothing to delete: the run says so and fails (after the
// choice on the containers' movements, stored on its own), and every document stays.
TEST_F(CalicorePurchaseDeletionScenarioTest, WithoutAKindSelectedNothingIsDeleted) {
    ASSERT_NO_FATAL_FAILURE(PostedDocuments());
    const ProgramRun run = Wizard(R"({"pages": [{}, {}]})");
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("Nessun documento da cancellare"));
    EXPECT_EQ(Count("ERP_PurchaseDoc"), 3);
    EXPECT_EQ(ContainerEntries(), 3);
}

// A field the wizard does not have, and a choice the parameters cannot take: an error, the
// documents, their entries and the option as they were.
TEST_F(CalicorePurchaseDeletionScenarioTest, BadInputAndAnUnstorableChoiceChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(PostedDocuments());
    const long long option = Option();
    const ProgramRun unknown = Wizard(R"({"pages": [{"header": {"PurchaseInvoices": true}},
                                                    {"header": {"DeleteEverything": true}}]})");
    EXPECT_EQ(unknown.exitCode, 1) << unknown.output;
    EXPECT_THAT(unknown.output, ::testing::HasSubstr("DeleteEverything"));
    Query(
        "CREATE TRIGGER refuse_choice BEFORE UPDATE ON QV_PurchaseDefault "
        "BEGIN SELECT RAISE(ABORT, 'read only'); END");
    const ProgramRun refused = Wizard(R"({"pages": [{"header": {"PurchaseInvoices": true}},
                                                    {"header": {"DeleteVuoti": false}}]})");
    EXPECT_EQ(refused.exitCode, 1) << refused.output;
    EXPECT_THAT(refused.output,
                ::testing::HasSubstr("Impossibile registrare la scelta sui movimenti vuoti"));
    EXPECT_EQ(Count("ERP_PurchaseDoc"), 3);
    EXPECT_EQ(ContainerEntries(), 3);
    EXPECT_EQ(Option(), option);
}

}  // namespace
