// Lent goods where the loan module meets the others, through calicore on a company seeded by
// "calicore demo --seed": BAR01 "Bar Centrale" with its branch B1, BIRRA66 sold in cases of a
// CASSA12 crate, the loan reasons CONSC (delivery), RESOC (return), INVC (inventory) and VENDC
// (sale), FRIGO lent with two SAN interventions in its plan. Checks read the stored data.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "testing/SeededDemoScenario.h"

namespace loan_among_modules {

using ::testing::HasSubstr;
using Stored = std::vector<std::vector<DbValue>>;

constexpr const char* kNotes = "ERP.Sales.Documents.DeliveryNotes";
constexpr const char* kLoanRebuild = "Calicore.Rizezudu.BatchDocuments.RicostruzioneRizezudu";
constexpr long long kLentDelivery = 459735040, kLentReturn = 459735041;

class LoanAmongModulesScenarioTest : public SeededDemoScenario {
protected:
    LoanAmongModulesScenarioTest() : SeededDemoScenario("loan-among-modules-") {}

    // A loan note to BAR01's branch B1 lending FRIGO `serial`, with `cases` of BIRRA66 besides.
    void LoanNote(const std::string& serial, int cases = 0) const {
        std::string lines = R"([{"Item": "FRIGO", "Qty": 1, "SerialNo": ")" + serial + "\"}";
        if (cases) lines += R"(, {"Item": "BIRRA66", "Packs": )" + std::to_string(cases) + "}";
        Step(std::string("doc ") + kNotes, R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
                  "ERP_SaleDoc_InventoryReason": "CONSC", "ERP_SaleDocShipping_Branch": "B1"},
              "lines": )" + lines + "]}");
    }
    // BAR01's crates at the empties yard in March 2026.
    double Crates() const {
        const Stored rows = Query(
            "SELECT InventoryQty + DeliveredQty - ReturnedQty FROM ERP_ItemsStorageQty WHERE "
            "FiscalYear = 2026 AND FiscalPeriod = 3 AND Item = 'CASSA12' AND Specificator = "
            "'BAR01' AND Storage = 'VUOTI'");
        return rows.empty() ? 0.0 : std::get<double>(rows[0][0]);
    }
    Stored Rows(const std::string& sql) const { return Query(sql); }
    // Every row of every table.
    Stored Movements() const {
        return Query(
            "SELECT CustomerBranch, Customer, Branch, FreeLoanAction, Item, IdNumber FROM "
            "QV_FreeLoanMoviments ORDER BY CustomerBranch, FreeLoanAction, Item");
    }
    // What any module stored, but the contracts.
    Stored Postings() const {
        Stored all;
        for (const char* sql :
             {"SELECT rowid, * FROM ERP_InventoryEntries",
              "SELECT rowid, * FROM "
              "ERP_InventoryEntriesDetail",
              "SELECT rowid, * FROM ERP_ItemsStorageQty", "SELECT rowid, * FROM QV_SaleEmptyMov",
              "SELECT rowid, * FROM QV_SaleEmptyMovDetail",
              "SELECT rowid, * FROM QV_FreeLoanMoviments",
              "SELECT rowid, * FROM QV_BranchInterventions",
              "SELECT SaleDocId, DocNo, Issued, InvEntryId FROM ERP_SaleDoc"}) {
            const Stored more = Query(sql);
            all.insert(all.end(), more.begin(), more.end());
        }
        return all;
    }
};

// The contracts' rebuild saves the note again for its contract only: the note's crates, goods
// and loan rows stay as the note's own save posted them.
TEST_F(LoanAmongModulesScenarioTest, TheContractsRebuildLeavesTheNotesEmptiesAndGoodsAlone) {
    ASSERT_NO_FATAL_FAILURE(LoanNote("F-1", 2));
    ASSERT_EQ(Crates(), 2.0);
    ASSERT_EQ(Rows("SELECT COUNT(*) FROM ERP_InventoryEntriesDetail WHERE Item = 'CASSA12'"),
              (Stored{{1LL}}));
    const Stored before = Postings();

    const ProgramRun run =
        With(std::string("run ") + kLoanRebuild, R"({"header": {"Contracts": true}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Postings(), before);
    EXPECT_EQ(Crates(), 2.0);
    EXPECT_EQ(Rows("SELECT c.Doc_Id, d.Item, d.IdNumber FROM QV_Contracts c JOIN "
                   "QV_ContractDetail d ON d.Contract_Id = c.Contract_Id"),
              (Stored{{1LL, "FRIGO", "F-1"}}));
}

// A return of the sale return reason RESC takes FRIGO back with the loan return reason RESOC:
// its own inventory entry moves goods for the return's branch, so the rebuild writes the return
// again at B1, and no plants appear for the customer without branch.
TEST_F(LoanAmongModulesScenarioTest, AReturnIsRebuiltAtItsBranch) {
    ASSERT_NO_FATAL_FAILURE(LoanNote("F-1"));
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Sales.Documents.ReturnsFromCustomer", R"({
        "header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "RESC",
                   "ERP_SaleDoc_ReturnInventoryReason": "RESOC",
                   "ERP_SaleDocShipping_Branch": "B1"},
        "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-1", "ReferenceDocId": 1}]})"));
    const Stored posted = {{"BAR01B1", "BAR01", "B1", kLentDelivery, "FRIGO", "F-1"},
                           {"BAR01B1", "BAR01", "B1", kLentReturn, "FRIGO", "F-1"}};
    ASSERT_EQ(Movements(), posted);

    const ProgramRun run =
        With(std::string("run ") + kLoanRebuild, R"({"header": {"Movements": true}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Movements(), posted);
    EXPECT_EQ(Rows("SELECT CustomerBranch, Customer, Branch FROM QV_BranchPlants"),
              (Stored{{"BAR01B1", "BAR01", "B1"}}));
}

// BAR0's branch 1B1 and BAR01's branch B1 join to the same key BAR01B1: the second to lend
// goods under it is refused, at a note, at an inventory entry and at the movements' rebuild,
// and nothing of it is stored.
TEST_F(LoanAmongModulesScenarioTest, TwoBranchesWhoseCodesJoinToOneKeyStayApart) {
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.CustomersSuppliers.Documents.Customers", R"({
        "header": {"ERP_CustSupp_CustSupp": "BAR0", "ERP_CustSupp_CompanyName": "Bar Zero"},
        "lines": [{"Branch": "1B1", "CompanyName": "Bar Zero - Uno"}]})"));
    ASSERT_NO_FATAL_FAILURE(LoanNote("F-1"));
    const Stored before = Postings();
    const std::string refusal = "La chiave BAR01B1 appartiene a un altro cliente o sede";
    ProgramRun run = With(std::string("doc ") + kNotes, R"({"header": {"ERP_SaleDoc_CustSupp":
            "BAR0", "ERP_SaleDoc_InventoryReason": "CONSC", "ERP_SaleDocShipping_Branch": "1B1"},
        "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-2"}]})");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr(refusal));
    EXPECT_EQ(Postings(), before);
    run = With("doc ERP.Inventory.Documents.InventoryEntries", R"({
        "header": {"ERP_InventoryEntries_Reason": "INVC", "ERP_InventoryEntries_CustSupp": "BAR0",
                   "QV_FreeLoanMovBranch_MovimenBranch": "1B1"},
        "lines": [{"Item": "FRIGO", "Qty": 1}]})");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr(refusal));
    EXPECT_EQ(Postings(), before);
    // SPINA, counted at BAR0's 1B1 before it was lent, comes to the rebuild once it is.
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Items.Documents.Items", R"({
        "header": {"ERP_Item_Item": "SPINA", "ERP_Item_Description": "Spina birra",
                   "ERP_Item_BaseUoM": "NR"}})"));
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Inventory.Documents.InventoryEntries", R"({
        "header": {"ERP_InventoryEntries_Reason": "INVC", "ERP_InventoryEntries_CustSupp": "BAR0",
                   "QV_FreeLoanMovBranch_MovimenBranch": "1B1"},
        "lines": [{"Item": "SPINA", "Qty": 1}]})"));
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Items.Documents.Items --key Item=SPINA",
                                 R"({"header": {"QV_FreeLoanItems_IsFreeLoan": true}})"));
    const Stored counted = Postings();
    run = With(std::string("run ") + kLoanRebuild, R"({"header": {"Movements": true}})");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr(refusal));
    EXPECT_EQ(Postings(), counted);
    EXPECT_EQ(Rows("SELECT CustomerBranch, Customer, Branch FROM QV_BranchPlants"),
              (Stored{{"BAR01B1", "BAR01", "B1"}}));
}

// Once the note carries no lent good its contract, its movement and its interventions go; its
// crates stay.
TEST_F(LoanAmongModulesScenarioTest, ANoteThatStopsBeingALoanKeepsNoLoanRows) {
    ASSERT_NO_FATAL_FAILURE(LoanNote("F-1", 2));
    ASSERT_EQ(Count("QV_FreeLoanMoviments"), 1);
    ASSERT_EQ(Count("QV_BranchInterventions"), 2);
    ASSERT_EQ(Count("QV_Contracts"), 1);
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kNotes + " --key SaleDocId=1",
                                 R"({"lines": [{"row": 1, "delete": true}]})"));
    for (const char* table : {"QV_FreeLoanMoviments", "QV_BranchInterventions", "QV_Contracts"})
        EXPECT_EQ(Count(table), 0) << table;
    EXPECT_EQ(Crates(), 2.0);
}

// The deletion batch keeps the loan rows of the notes it deletes; a new entry then takes the id
// of a deleted note's entry. Saving and changing the new entry leaves the kept rows alone.
TEST_F(LoanAmongModulesScenarioTest, AnEntryIdGivenAgainLeavesTheKeptRowsAlone) {
    ASSERT_NO_FATAL_FAILURE(LoanNote("F-1"));
    ASSERT_NO_FATAL_FAILURE(Step("run ERP.Sales.BatchDocuments.SalesDocDeleting",
                                 R"({"pages": [{"header": {"DeliveryNotes": true}},
                                               {"header": {"DeleteRizezudu": false}}]})"));
    ASSERT_EQ(Count("ERP_SaleDoc"), 0);
    ASSERT_EQ(Count("ERP_InventoryEntries"), 0);
    const std::string kept =
        "SELECT CustomerBranch, FreeLoanAction, Item, IdNumber, Qty FROM QV_FreeLoanMoviments "
        "WHERE IdNumber = 'F-1'";
    const Stored keptRows = Rows(kept);
    ASSERT_EQ(keptRows.size(), 1u);
    ASSERT_EQ(Count("QV_BranchInterventions"), 2);

    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Inventory.Documents.InventoryEntries", R"({
        "header": {"ERP_InventoryEntries_Reason": "INVC", "ERP_InventoryEntries_CustSupp": "BAR01",
                   "QV_FreeLoanMovBranch_MovimenBranch": "B1"},
        "lines": [{"Item": "FRIGO", "Qty": 1}]})"));
    ASSERT_EQ(Rows("SELECT EntryId FROM ERP_InventoryEntries"), (Stored{{1LL}}))
        << "the id of the deleted note's entry";
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Inventory.Documents.InventoryEntries --key EntryId=1",
                                 R"({"lines": [{"row": 1, "Qty": 2}]})"));
    EXPECT_EQ(Rows(kept), keptRows);
    EXPECT_EQ(Count("QV_BranchInterventions"), 2);
    EXPECT_EQ(Rows("SELECT EntryId, Qty FROM QV_FreeLoanMoviments WHERE IdNumber = ''"),
              (Stored{{1LL, 2.0}}));
}

// Each road refused whole: exit 1, the reason said, every table as it was.
TEST_F(LoanAmongModulesScenarioTest, TheSmallerRefusalsStoreNothing) {
    ASSERT_NO_FATAL_FAILURE(LoanNote("F-1"));
    // The chart's work table holds the hours of April, when FRIGO's first intervention falls.
    ASSERT_NO_FATAL_FAILURE(Step("run Calicore.Rizezudu.BatchDocuments.WCChartManager",
                                 R"({"header": {"FromDate": "2026-04-01",
                                                "ToDate": "2026-04-30"}})"));
    ASSERT_GT(Count("QV_SimHoursTechnicians"), 0);
    Query("UPDATE QV_FreeLoanDefault SET SellReason = 'NOPE'");
    const std::string contract =
        std::get<std::string>(Query("SELECT ContractNo FROM QV_Contracts")[0][0]);
    const struct {
        const char* command;
        const char* json;
        const char* reason;
    } cases[] = {
        {"run Calicore.Rizezudu.BatchDocuments.WCChartManager",
         R"({"header": {"FromDate": "2027-01-01", "ToDate": "2027-01-31"}})",
         "Nessun dato estratto"},
        {"run Calicore.Rizezudu.BatchDocuments.RicostruzioneRizezudu",
         R"({"header": {"Movements": true, "DataInizio": "2026-03-20",
                        "DataFine": "2026-03-01"}})",
         "Date incorrette"},
        {"run Calicore.Rizezudu.BatchDocuments.WizardRizezudu",
         R"({"pages": [{"header": {"Cliente": "BAR01", "Sede": "B1"}},
                       {"grid": "RizezuduList", "lines": [{"row": 1, "Sel": true}]}, {}]})",
         "Causale di magazzino inesistente: NOPE"},
        {"doc Calicore.Rizezudu.Documents.Contratti",
         R"({"header": {"QV_Contracts_Customer": "BAR01", "QV_Contracts_DocNo": "1"},
             "lines": [{"Articolo": "FRIGO", "Quantita": 1}]})",
         "ha già il contratto"},
        {"doc ERP.SalesPeople.Documents.SalesPeople",
         R"({"header": {"ERP_SalesPeople_Salesperson": "A9", "ERP_SalesPeople_Name": "Anna",
                        "Technician": "NOBODY"}})",
         "Tecnico inesistente: NOBODY"},
        {"doc Calicore.Rizezudu.Documents.InterventiRizezudu",
         R"({"header": {"QV_Interventions_Intervention": "MAN",
                        "QV_Interventions_Description": "Manutenzione",
                        "QV_Interventions_Technician": "NOBODY"}})",
         "field \"QV_Interventions_Technician\" refused \"NOBODY\""},
        {"doc ERP.Items.Documents.Items --key Item=FRIGO",
         R"json({"grid": "DocVuoti",
                 "lines": [{"Intervento": "NOPE", "Intervento ogni (gg)": 30}]})json",
         "column \"Intervento\" refused \"NOPE\""},
    };
    const Stored before = Dump();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const ProgramRun run = With(c.command, c.json);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.reason));
        EXPECT_EQ(Dump(), before);
        // A refusal both shown in a box and listed is one reason, given once.
        const size_t failed = run.output.find("calicore run: the run failed");
        if (failed == std::string::npos) continue;
        const std::string line = run.output.substr(failed, run.output.find('\n', failed) - failed);
        EXPECT_EQ(line.find(c.reason), line.rfind(c.reason)) << line;
    }
    // The contract is found by the number it is known by.
    const ProgramRun shown =
        On("show Calicore.Rizezudu.Documents.Contratti --key ContractNo=" + contract);
    EXPECT_EQ(shown.exitCode, 0) << shown.output;
    EXPECT_THAT(shown.output, HasSubstr("\"Contract_Id\": 1"));
}

// A code that names nothing is refused as it is typed: a loan note to a branch BAR01 does not
// have would lend FRIGO to a place no one can find again (plants, movements, interventions and
// a contract at "BAR01NOPE"), and a plan's unknown technician would be given interventions.
TEST_F(LoanAmongModulesScenarioTest, CodesThatNameNothingAreRefusedAsTypedAndStoreNothing) {
    const auto note = [](const char* customer, const char* branch) {
        return std::string(R"({"header": {"ERP_SaleDoc_CustSupp": ")") + customer +
               R"(", "ERP_SaleDoc_InventoryReason": "CONSC", "ERP_SaleDocShipping_Branch": ")" +
               branch + R"("}, "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-9"}]})";
    };
    const struct {
        std::string command;
        std::string json;
        const char* reason;
    } cases[] = {
        {std::string("doc ") + kNotes, note("BAR01", "NOPE"),
         "\"ERP_SaleDocShipping_Branch\" refused \"NOPE\""},
        {std::string("doc ") + kNotes, note("BAR01", "B1 "),
         "\"ERP_SaleDocShipping_Branch\" refused \"B1 \""},
        {std::string("doc ") + kNotes, note("ENO02", "B1"),
         "\"ERP_SaleDocShipping_Branch\" refused \"B1\""},
        {"doc ERP.Items.Documents.Items --key Item=FRIGO",
         R"({"grid": "DocVuoti", "lines": [{"row": 1, "Tecnico": "T9"}]})",
         "column \"Tecnico\" refused \"T9\""},
        {"doc ERP.Items.Documents.Items --key Item=FRIGO",
         R"json({"grid": "DocVuoti", "lines": [{"Intervento": "SAN", "Tecnico": "T9",
                                                 "Intervento ogni (gg)": 30}]})json",
         "column \"Tecnico\" refused \"T9\""},
    };
    const Stored before = Dump();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const ProgramRun run = With(c.command, c.json);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.reason));
        EXPECT_EQ(Dump(), before);
    }
    // The branch typed in another case is BAR01's own.
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kNotes, note("BAR01", "b1")));
    EXPECT_EQ(Rows("SELECT DISTINCT CustomerBranch FROM QV_FreeLoanMoviments"),
              (Stored{{"BAR01B1"}}));
}

}  // namespace loan_among_modules
