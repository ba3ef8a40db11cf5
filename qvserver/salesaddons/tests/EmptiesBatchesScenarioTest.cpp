// The empties through the host's sales procedures, driven through calicore on a fresh company
// seeded by "calicore demo --seed" (BAR01, BIRRA66 in cases of a CASSA12 crate each, the sale
// reason VEN, the return-on-sale reason RESC, the empties yard VUOTI): deferred invoicing with
// a return on sale, delivery notes loaded into a sale invoice, and a sale order fulfilled to
// the storage of the branch it ships to. Checks read the stored data.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "testing/SeededDemoScenario.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using StoredRows = std::vector<std::vector<DbValue>>;

constexpr long long kEmptiesDeliveryNote = 3407873;
constexpr long long kEmptiesInvoice = 3407874;

class EmptiesBatchesScenarioTest : public SeededDemoScenario {
protected:
    EmptiesBatchesScenarioTest() : SeededDemoScenario("empties-batches-") {}

    void Note(int packs) const {
        Step("doc ERP.Sales.Documents.DeliveryNotes",
             R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "VEN"},
                 "lines": [{"Item": "BIRRA66", "Packs": )" +
                 std::to_string(packs) + "}]}");
    }
    // Two notes of 5 and 3 cases and a return on sale of 2, which is to be invoiced (its
    // reason says so) as a correction of the invoice.
    void NotesAndAReturnOnSale() const {
        Step("doc ERP.Inventory.Documents.InventoryReasons --key Reason=RESC",
             R"({"header": {"ERP_InventoryReasons_Invoiceable": true}})");
        Note(5);
        Note(3);
        Step("doc ERP.Sales.Documents.ReturnsFromCustomer",
             R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "RESC",
                            "ERP_SaleDoc_Correction": true},
                 "lines": [{"Item": "BIRRA66", "Packs": 2}]})");
    }
    // BAR01's crates at `storage` in March 2026.
    double Balance(const std::string& storage = "VUOTI") const { return CrateBalance(storage); }
    std::string Invoice() const {
        const auto rows = Query("SELECT SaleDocId FROM ERP_SaleDoc WHERE DocumentType = " +
                                std::to_string(kEmptiesInvoice));
        return rows.size() == 1 ? std::to_string(std::get<long long>(rows[0][0])) : "none";
    }
};

TEST_F(EmptiesBatchesScenarioTest, DeferredInvoicingCarriesTheEmptiesCorrectedByTheReturnOnSale) {
    ASSERT_NO_FATAL_FAILURE(NotesAndAReturnOnSale());
    EXPECT_EQ(Balance(), 6.0);
    ASSERT_NO_FATAL_FAILURE(Step("run ERP.Sales.BatchDocuments.DeferredInvoicing", "{}"));
    const std::string invoice = Invoice();
    EXPECT_EQ(Query("SELECT Qty, Packs, CorrectionQty FROM ERP_SaleDocDetail WHERE SaleDocId = " +
                    invoice + " ORDER BY Line"),
              (StoredRows{{60.0, 5.0, 0.0}, {36.0, 3.0, 0.0}, {-24.0, -2.0, 48.0}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM ERP_SaleDoc WHERE Invoiced = 1"), (StoredRows{{3LL}}));
    EXPECT_EQ(Query("SELECT Empty, TotalDeliveredQty FROM QV_SaleEmptyMovDetail WHERE "
                    "Document_Id = " +
                    invoice),
              (StoredRows{{"CASSA12", 6.0}}))
        << "five and three crates delivered, two back";
    EXPECT_EQ(Balance(), 6.0) << "invoicing moves no empties again";
}

TEST_F(EmptiesBatchesScenarioTest, WithRemovalTheProducedInvoiceKeepsNoGrid) {
    ASSERT_NO_FATAL_FAILURE(NotesAndAReturnOnSale());
    ASSERT_NO_FATAL_FAILURE(Step("run ERP.Sales.BatchDocuments.DeferredInvoicing",
                                 R"({"header": {"RemoveProducedData": true}})"));
    const std::string invoice = Invoice();
    EXPECT_EQ(Query("SELECT COUNT(*) FROM ERP_SaleDocDetail WHERE SaleDocId = " + invoice),
              (StoredRows{{3LL}}));
    for (const char* table : {"QV_SaleEmptyMov", "QV_SaleEmptyMovDetail"})
        EXPECT_EQ(
            Query(std::string("SELECT COUNT(*) FROM ") + table + " WHERE Document_Id = " + invoice),
            (StoredRows{{0LL}}))
            << table;
    EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_SaleEmptyMov"), (StoredRows{{3LL}}))
        << "the notes and the return keep theirs";
    EXPECT_EQ(Balance(), 6.0);
}

// The grids go in the run's own transaction: a removal that fails fails the run, which stores
// nothing (exit 1), neither the invoices nor the notes' marks.
TEST_F(EmptiesBatchesScenarioTest, ARemovalThatFailsStoresNothingOfTheRun) {
    ASSERT_NO_FATAL_FAILURE(NotesAndAReturnOnSale());
    Query(
        "CREATE TRIGGER refuse_removal BEFORE DELETE ON QV_SaleEmptyMovDetail "
        "BEGIN SELECT RAISE(ABORT, 'disk gone'); END");
    const auto before = Dump();
    const ProgramRun run = With("run ERP.Sales.BatchDocuments.DeferredInvoicing",
                                R"({"header": {"RemoveProducedData": true}})");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("non rimosse"));
    EXPECT_EQ(Invoice(), "none");
    EXPECT_EQ(Dump(), before);
}

// The manual crates typed on a note go into the invoice it is loaded into, and the note's rows
// are marked as invoiced; loaded into a credit note, nothing is carried.
TEST_F(EmptiesBatchesScenarioTest, NotesLoadedIntoASaleInvoiceCarryTheirEmpties) {
    Note(5);
    Step("doc ERP.Sales.Documents.DeliveryNotes --key SaleDocId=1",
         R"({"grid": "Vuoti", "lines": [{"Vuoto": "CASSA6", "ManualReturnedQty": 4}]})");
    const ProgramRun credit = With("run ERP.Sales.LoadingForms.DNLoading", R"({
        "header": {"Customer": "BAR01", "Target": "CreditNote"},
        "lines": [{"row": 1, "Selected": true}]})");
    EXPECT_EQ(credit.exitCode, 0) << credit.output;
    EXPECT_THAT(credit.output, Not(HasSubstr("Aggiornata la situazione vuoti.")));
    const ProgramRun run = With("run ERP.Sales.LoadingForms.DNLoading", R"({
        "header": {"Customer": "BAR01", "Target": "Invoice"},
        "lines": [{"row": 1, "Selected": true}], "answers": ["ok", "ok"]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Aggiornata la situazione vuoti."));
    const std::string invoice = Invoice();
    EXPECT_EQ(Query("SELECT Empty, TotalDeliveredQty, ManualReturnedQty, IsAutomatic FROM "
                    "QV_SaleEmptyMovDetail WHERE Document_Id = " +
                    invoice + " ORDER BY Empty"),
              (StoredRows{{"CASSA12", 5.0, 0.0, 1LL}, {"CASSA6", 0.0, 4.0, 0LL}}));
    EXPECT_EQ(Query("SELECT Empty, Invoiced FROM QV_SaleEmptyMovDetail WHERE DocType = " +
                    std::to_string(kEmptiesDeliveryNote) + " ORDER BY Empty"),
              (StoredRows{{"CASSA12", 1LL}, {"CASSA6", 1LL}}));
}

TEST_F(EmptiesBatchesScenarioTest, AFulfilledOrderPostsItsEmptiesToTheBranchsStorage) {
    Step("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
         R"({"header": {"QV_SaleDefault_IsBranchStorage": true}})");
    Step("doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=BAR01",
         R"({"lines": [{"row": 1, "Storage": "SEDE"}]})");
    Step("doc ERP.Sales.Documents.SaleOrder",
         R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01", "ERP_SalesOrder_ShipToBranch": "B1"},
             "lines": [{"Item": "BIRRA66", "Packs": 6}]})");
    Step("run ERP.Sales.BatchDocuments.SaleOrdersFulfilment",
         R"({"header": {"Customer": "BAR01", "InventoryReason": "VEN"},
             "lines": [{"row": 1, "Selected": true}]})");
    EXPECT_EQ(Query("SELECT StoragePhase1 FROM QV_SaleEmptyMov WHERE DocType = " +
                    std::to_string(kEmptiesDeliveryNote)),
              (StoredRows{{"SEDE"}}));
    EXPECT_EQ(Balance("SEDE"), 6.0);
    EXPECT_EQ(Balance("VUOTI"), 0.0);
}

}  // namespace
