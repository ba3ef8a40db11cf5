// The loan road entered with "calicore doc" on a fresh company: the loan parameters, a loan
// note with its movements, an entry of a loan reason with its tab's branch, a note whose
// "Movimento Rizezudu" is unticked, and bad input that stores nothing.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tboledb/SqlConnection.h"
#include "testing/CalicoreScenario.h"

using ::testing::HasSubstr;

namespace {

using Rows = std::vector<std::vector<DbValue>>;

// Plays each case as a user would from the command line: JSON documents go in through Doc or
// Calicore, and the result is judged by exit code, printed output and SQL on the company's tables.
// Cases that lend goods call Masters first, while the item plan and technician cases enter what
// they need themselves. Within a case the documents build on one another, so a failed exit code is
// asserted and ends the case before later steps can mislead.
class CalicoreLoanScenarioTest : public CalicoreScenario {
protected:
    CalicoreLoanScenarioTest() : CalicoreScenario("lendsales-scenario-") {}
    // `printContract`: the loan notes print their contract at their save.
    // Entered once per build on a fresh company and copied by the cases after.
    void Masters(bool printContract = false) {
        // The flag is part of the key, so the company prepared with printing on is kept apart from
        // the one with it off: Masters(true) ends its key in "\n1", Masters() in "\n0".
        Prepared("CalicoreLoanScenarioTest::Masters" + std::string(printContract ? "\n1" : "\n0"),
                 [&] { EnterMasters(printContract); });
    }
    // Enters each record ahead of the ones that name it: the unit before the item, the reasons
    // before the loan parameters. A failed ASSERT leaves just this method, which is why the cases
    // wrap Masters in ASSERT_NO_FATAL_FAILURE.
    void EnterMasters(bool printContract) {
        // The empties module's one-off rebuild, which every sales document waits for.
        ProgramRun run =
            Calicore("run Calicore.QVServer.BatchDocuments.RicostruzioneVuoti --db " + Db());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // Branch 02 is the one the notes and the entry name later. Loan movements join it to the
        // customer's code, so C001 with 02 is looked up as C00102.
        run = Doc("ERP.CustomersSuppliers.Documents.Customers", R"({
            "header": {"ERP_CustSupp_CustSupp": "C001", "ERP_CustSupp_CompanyName": "Bar Centrale"},
            "lines": [{"Branch": "02", "CompanyName": "Porto"}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_NO_FATAL_FAILURE(Units({"PZ"}));
        run = Doc("ERP.Items.Documents.Items", R"({
            "header": {"ERP_Item_Item": "FRIGO", "ERP_Item_Description": "Frigo vetrina",
                       "ERP_Item_BaseUoM": "PZ", "QV_FreeLoanItems_IsFreeLoan": true}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // One reason for each of the four roles in the loan parameters below. They share a
        // description because no case reads it.
        for (const char* reason : {"CONS", "RESO", "INV", "VEND"}) {
            run = Doc("ERP.Inventory.Documents.InventoryReasons",
                      std::string(R"({"header": {"ERP_InventoryReasons_Reason": ")") + reason +
                          R"(", "ERP_InventoryReasons_Description": "loan"}})");
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
        // The literal is cut before its last value so that the flag lands as a bare JSON boolean:
        // with printContract false the text ends in "QV_FreeLoanDefault_PrintContract": false}}.
        run = Doc("Calicore.Rizezudu.Documents.RizezuduDefault",
                  std::string(R"({
            "header": {"QV_FreeLoanDefault_DeliveryReason": "CONS",
                       "QV_FreeLoanDefault_ReturnReason": "RESO",
                       "QV_FreeLoanDefault_InventoryReason": "INV",
                       "QV_FreeLoanDefault_SellReason": "VEND",
                       "QV_FreeLoanDefault_PrintContract": )") +
                      (printContract ? "true" : "false") + "}}");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
};

// Three notes and one inventory entry go into the same company, and the expected rows add up over
// them, so moving or dropping a document changes the ids and counts expected further down.
TEST_F(CalicoreLoanScenarioTest, LoanNotesAndEntriesMoveTheBranchsGoods) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ProgramRun run = Doc("ERP.Sales.Documents.DeliveryNotes", R"({
        "header": {"ERP_SaleDoc_CustSupp": "C001", "ERP_SaleDoc_InventoryReason": "CONS",
                   "ERP_SaleDocShipping_Branch": "02"},
        "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-1"}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT CustomerBranch, FreeLoanAction, Item, IdNumber FROM "
                    "QV_FreeLoanMoviments"),
              (Rows{{"C00102", 459735040LL, "FRIGO", "F-1"}}));
    // A non-zero InvEntryId ties the issued note to the inventory entry that posted its goods; the
    // note left unissued further down has 0 there.
    EXPECT_EQ(Query("SELECT Issued, InvEntryId FROM ERP_SaleDoc"), (Rows{{1LL, 1LL}}));
    EXPECT_EQ(Query("SELECT Item, IsFreeLoan FROM QV_FreeLoanItems"), (Rows{{"FRIGO", 1LL}}));
    // The inner join checks both tables at once: a contract without its detail row would give no
    // rows at all. Doc_Id 1 is the id of the note just saved.
    EXPECT_EQ(Query("SELECT c.Doc_Id, d.Item, d.IdNumber FROM QV_Contracts c "
                    "JOIN QV_ContractDetail d ON d.Contract_Id = c.Contract_Id"),
              (Rows{{1LL, "FRIGO", "F-1"}}));
    // The contract report's functions answer the saved note's contract.
    const std::string number =
        std::get<std::string>(Query("SELECT ContractNo FROM QV_Contracts")[0][0]);
    // The note is picked by its key, and the answer must carry the contract number read from the
    // table just above, so the case does not depend on how contracts are numbered.
    run = Calicore("call --db " + Db() +
                   " --doc ERP.Sales.Documents.DeliveryNotes --key SaleDocId=1 "
                   "__CDVenditaContratto_RitornaContratto '' '' '' '' 0 false false ''");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("\"result\": true"));
    EXPECT_THAT(run.output, HasSubstr("\"ContractNo\": \"" + number + "\""));

    // The operation is switched off by its label. Only the loan movement is held back: the query
    // after the third note still finds this one issued, with inventory entry 2.
    run = Doc("ERP.Sales.Documents.DeliveryNotes", R"({
        "header": {"ERP_SaleDoc_CustSupp": "C001", "ERP_SaleDoc_InventoryReason": "CONS"},
        "lines": [{"Item": "FRIGO", "Qty": 1}],
        "operations": {"Movimento Rizezudu": false}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count("QV_FreeLoanMoviments"), 1) << "the unticked note moves nothing";

    // Not issued: numbered all the same, no goods posted, no loan movement.
    run = Doc("ERP.Sales.Documents.DeliveryNotes", R"({
        "header": {"ERP_SaleDoc_CustSupp": "C001", "ERP_SaleDoc_InventoryReason": "CONS"},
        "lines": [{"Item": "FRIGO", "Qty": 1}],
        "operations": {"Emissione": false}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The rows follow the order of entry. Notes 1 and 2 are issued and posted as entries 1 and 2;
    // note 3 takes its number but has Issued 0 and no entry.
    EXPECT_EQ(Query("SELECT DocNo, Issued, InvEntryId FROM ERP_SaleDoc ORDER BY SaleDocId"),
              (Rows{{"1", 1LL, 1LL}, {"2", 1LL, 2LL}, {"3", 0LL, 0LL}}));
    EXPECT_EQ(Count("QV_FreeLoanMoviments"), 1);

    // Here the branch comes from a loan field in the entry's header, not from the shipping data a
    // note uses, yet it must end up in the same joined form, C00102.
    run = Doc("ERP.Inventory.Documents.InventoryEntries", R"({
        "header": {"ERP_InventoryEntries_Reason": "INV", "ERP_InventoryEntries_CustSupp": "C001",
                   "QV_FreeLoanMovBranch_MovimenBranch": "02"},
        "lines": [{"Item": "FRIGO", "Qty": 2}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Two rows remain from four documents: quantity 1 from the first note and 2 from this entry.
    // The reasons CONS and INV give different actions, and the unticked and unissued notes left
    // nothing between them.
    EXPECT_EQ(Query("SELECT CustomerBranch, FreeLoanAction, Qty FROM QV_FreeLoanMoviments "
                    "ORDER BY Line"),
              (Rows{{"C00102", 459735040LL, 1.0}, {"C00102", 459735042LL, 2.0}}));
}

// Both notes have a valid header and customer, so the refusal can come only from the one wrong
// part. The tables are counted after both attempts, which covers the two together.
TEST_F(CalicoreLoanScenarioTest, AnUnknownOperationOrABadLineStoresNothing) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ProgramRun run = Doc("ERP.Sales.Documents.DeliveryNotes", R"({
        "header": {"ERP_SaleDoc_CustSupp": "C001", "ERP_SaleDoc_InventoryReason": "CONS"},
        "lines": [{"Item": "FRIGO", "Qty": 1}],
        "operations": {"Movimento Rizzo": false}})");
    // The output must repeat the unknown label, so that whoever typed it can find the mistake.
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.output, HasSubstr("Movimento Rizzo"));
    run = Doc("ERP.Sales.Documents.DeliveryNotes", R"({
        "header": {"ERP_SaleDoc_CustSupp": "C001", "ERP_SaleDoc_InventoryReason": "CONS"},
        "lines": [{"Item": "FRIGO", "Qty": "many"}]})");
    EXPECT_NE(run.exitCode, 0);
    // The master data puts no rows in these four tables, so zero is the exact count. They span the
    // note, its goods posting, its loan movement and the customer's plants, which would reveal a
    // document stored in part.
    for (const char* table :
         {"ERP_SaleDoc", "ERP_InventoryEntries", "QV_FreeLoanMoviments", "QV_BranchPlants"})
        EXPECT_EQ(Count(table), 0) << table;
}

// An item's intervention plan entered on its loan tab; a plan row without its interval
// stores neither the item nor its loan rows.
TEST_F(CalicoreLoanScenarioTest, AnItemIsEnteredWithItsPlanAndAnIncompleteRowStoresNothing) {
    // The intervention must exist first: the plan rows give its code SAN, and its description is
    // expected back in them.
    ProgramRun run = Doc("Calicore.Rizezudu.Documents.InterventiRizezudu", R"({
        "header": {"QV_Interventions_Intervention": "SAN",
                   "QV_Interventions_Description": "Sanificazione"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NO_FATAL_FAILURE(Units({"PZ"}));
    // The json delimiter is needed because the column name "Intervento ogni (gg)" contains a
    // closing parenthesis followed by a quote, which would end a plain R"( literal in the middle
    // of the text.
    run = Doc("ERP.Items.Documents.Items", R"json({
        "header": {"ERP_Item_Item": "SPINA", "ERP_Item_Description": "Spina birra",
                   "ERP_Item_BaseUoM": "PZ", "QV_FreeLoanItems_IsFreeLoan": true,
                   "QV_FreeLoanItems_Amortization": 250},
        "grid": "DocVuoti",
        "lines": [{"Intervento": "SAN", "Intervento ogni (gg)": 30, "Note": "ogni mese"},
                  {"Intervento": "SAN", "Intervento ogni (gg)": 180}]})json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Item, IsFreeLoan, Amortization FROM QV_FreeLoanItems"),
              (Rows{{"SPINA", 1LL, 250.0}}));
    // Only the code was entered, so "Sanificazione" must have been filled in from the
    // intervention. The same intervention may stand twice, here every 30 and every 180 days, and a
    // note left out is stored as an empty string.
    EXPECT_EQ(Query("SELECT Line, Intervention, DescriIntervention, Interval, Notes FROM "
                    "QV_InterventionItems ORDER BY Line"),
              (Rows{{1LL, "SAN", "Sanificazione", 30LL, "ogni mese"},
                    {2LL, "SAN", "Sanificazione", 180LL, ""}}));

    // A new item code lets the checks tell a refused item from the one already stored. Its row
    // names an intervention but gives no interval.
    run = Doc("ERP.Items.Documents.Items", R"json({
        "header": {"ERP_Item_Item": "FUSTO", "ERP_Item_Description": "Fusto",
                   "ERP_Item_BaseUoM": "PZ", "QV_FreeLoanItems_IsFreeLoan": true},
        "grid": "DocVuoti",
        "lines": [{"Intervento": "SAN"}]})json");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.output, HasSubstr("L' intervallo dell'intervento è obbligatorio"));
    EXPECT_EQ(Count("ERP_Item WHERE Item = 'FUSTO'"), 0);
    // The one loan row and two plan rows are those of SPINA, so the refused item added none of its
    // own.
    EXPECT_EQ(Count("QV_FreeLoanItems"), 1);
    EXPECT_EQ(Count("QV_InterventionItems"), 2);
}

// A salesperson takes a loan technician; another salesperson cannot take the same one.
TEST_F(CalicoreLoanScenarioTest, ASalespersonTakesATechnicianNoOtherHas) {
    ProgramRun run = Doc("Calicore.Rizezudu.Documents.TecniciRizezudu", R"({
        "header": {"QV_Technicians_Technician": "T1", "QV_Technicians_Name": "Mario Rossi"},
        "lines": [{"Inizio Validità": "2025-01-01", "OrdinaryCost": 30}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Doc("ERP.SalesPeople.Documents.SalesPeople", R"({
        "header": {"ERP_SalesPeople_Salesperson": "A1", "ERP_SalesPeople_Name": "Anna",
                   "Technician": "T1"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Same technician, new salesperson: apart from the code and name the input equals the accepted
    // one, so the refusal must come from T1 being taken.
    run = Doc("ERP.SalesPeople.Documents.SalesPeople", R"({
        "header": {"ERP_SalesPeople_Salesperson": "A2", "ERP_SalesPeople_Name": "Bruno",
                   "Technician": "T1"}})");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.output, HasSubstr("già stato assegnato ad un altro Agente"));
    EXPECT_EQ(Query("SELECT Salesperson, QV_Technician FROM ERP_SalesPeople"),
              (Rows{{"A1", "T1"}}));
}

// Goods lent to a customer without branches are kept under his code alone: the customer's
// "Manager Impianti" shows them, and the contract the note prints is in the note's output.
TEST_F(CalicoreLoanScenarioTest, ThePlantsButtonAndTheContractPrintShowInTheOutput) {
    ASSERT_NO_FATAL_FAILURE(Masters(true));
    // No lines are given, so this customer has no branches, unlike C001 in the master data.
    ProgramRun run = Doc("ERP.CustomersSuppliers.Documents.Customers", R"({
        "header": {"ERP_CustSupp_CustSupp": "C002", "ERP_CustSupp_CompanyName": "Bar Sport"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Doc("ERP.Sales.Documents.DeliveryNotes", R"({
        "header": {"ERP_SaleDoc_CustSupp": "C002", "ERP_SaleDoc_InventoryReason": "CONS"},
        "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-9"}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string number =
        std::get<std::string>(Query("SELECT ContractNo FROM QV_Contracts")[0][0]);
    // The output is compared in squeezed form because the expected fragments are written without
    // blanks between JSON elements.
    const std::string printed = Squeezed(run.output);
    EXPECT_THAT(printed, HasSubstr(R"("reports":[{"report":"Report.Calicore.Rizezudu.)"
                                   R"(ContrattoRizezudu","caller":"DDN")"));
    EXPECT_THAT(printed, HasSubstr("\"ContractNo:" + number + "\""));
    // With no branch to add, the joined code is the customer's own, C002, and the branch is an
    // empty string.
    EXPECT_EQ(Query("SELECT CustomerBranch, Customer, Branch FROM QV_BranchPlants"),
              (Rows{{"C002", "C002", ""}}));

    const std::filesystem::path file = folder / "button.json";
    // The stream is a temporary, destroyed at the end of this statement, so the file is written
    // out and closed before the next command reads it. A named stream would need an explicit
    // close.
    std::ofstream(file) << R"({"commands": ["Manager Impianti"]})";
    run = Calicore("doc ERP.CustomersSuppliers.Documents.Customers --db " + Db() +
                   " --key CustSupp=C002 --json '" + file.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string shown = Squeezed(run.output);
    EXPECT_THAT(shown, HasSubstr(R"("windows":[{"document":"Document.Calicore.Rizezudu.)"
                                 R"(Documents.ImpiantiSede")"));
    // The window must open on the customer's code with an empty branch, the same pair the plants
    // table holds.
    EXPECT_THAT(shown,
                HasSubstr(R"("QV_BranchPlants_Customer":"C002","QV_BranchPlants_Branch":"")"));
    // The action is the one the first case finds for a CONS delivery, so the window lists the loan
    // made by the note above.
    EXPECT_THAT(shown, HasSubstr(R"("ImpiantiSede":[{"Azione":459735040,"Articolo":"FRIGO")"));
    EXPECT_THAT(shown, HasSubstr(R"("IdNumber":"F-9")"));
    EXPECT_EQ(Count("QV_BranchPlants"), 1) << "the window shows the plants, it adds none";
}

}  // namespace
