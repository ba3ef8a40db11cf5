// `calicore run` of the loan batches on a fresh company whose loan documents were entered
// through their documents: the movements' rebuild, and the runs it refuses, which store nothing.
#include <gmock/gmock.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tbgeneric/DataDate.h"
#include "tboledb/SqlConnection.h"
#include "testing/CalicoreProgram.h"
#include "testing/FailWritesTo.h"
#include "testing/PreparedSteps.h"

using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<DbValue>>;

constexpr const char* kRebuild = "Calicore.Rizezudu.BatchDocuments.RicostruzioneRizezudu";
constexpr const char* kNumbers = "Calicore.Rizezudu.BatchDocuments.RicostruzioneId";
constexpr const char* kWizard = "Calicore.Rizezudu.BatchDocuments.WizardRizezudu";
// Passed as --date by WithJson, so it is the day behind the expected "10/03/2026" in the notes and
// the 2026-03-10 return date of a contract.
constexpr const char* kDate = "2026-03-10";

using ProgramRun = CalicoreRun;

// Each case works on a company of its own in a temporary folder. It enters and runs everything
// through the calicore program, then reads the database file directly, so the checks see what was
// stored and not what the program reported.
class LoanRebuildProgramTest : public ::testing::Test {
protected:
    // The clock stamp keeps the folders of different cases apart. The company must exist before
    // prepared is started on its file, hence the ASSERT on init.
    void SetUp() override {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        folder = fs::temp_directory_path() / ("lendbatches-" + std::to_string(stamp));
        fs::create_directories(folder);
        ASSERT_EQ(Calicore("init --db " + Db()).exitCode, 0);
        prepared.Start(Db());
    }
    // The whole folder goes, with the database, the last in.json and whatever copies a case made
    // beside them.
    void TearDown() override { fs::remove_all(folder); }

    std::string Db() const { return (folder / "company.db").string(); }
    static ProgramRun Calicore(const std::string& arguments) { return RunCalicore(arguments); }
    // The namespace is pasted into the command line as it is, so a caller can append options to
    // it, as LendItem does with "--key Item=FRIGO".
    ProgramRun WithJson(const std::string& command, const std::string& ns,
                        const std::string& json) const {
        const fs::path file = folder / "in.json";
        // The unnamed stream is closed at the end of this statement, so the JSON is fully on disk
        // before the program starts. Each call overwrites the file of the one before.
        std::ofstream(file) << json;
        return Calicore(command + " " + ns + " --db " + Db() + " --date " + kDate + " --json '" +
                        file.string() + "'");
    }
    ProgramRun Doc(const std::string& ns, const std::string& json) const {
        return WithJson("doc", ns, json);
    }
    // Without a namespace the run is the movements' and contracts' rebuild; the numbering and
    // wizard cases pass theirs.
    ProgramRun Run(const std::string& json, const char* ns = kRebuild) const {
        return WithJson("run", ns, json);
    }
    // The connection lives for this one call, so the fixture holds none open while the program
    // works on the file.
    Rows Query(const std::string& sql) const {
        SqlConnection company;
        company.Open(Db(), false);
        return company.Query(sql);
    }
    // Changes rows by plain SQL, past the documents. The cases use it for states that entering
    // documents would not leave, such as movements or contracts that got lost.
    void Execute(const std::string& sql) const {
        SqlConnection company;
        company.Open(Db(), false);
        company.Execute(sql);
    }
    // The order is what the index checks rely on: "C001" sorts before "C00102", and inside a
    // branch the rows follow entry and line. The rowid is left out, because a rebuild may store
    // the same movement under a new one.
    Rows Movements() const {
        return Query(
            "SELECT CustomerBranch, FreeLoanAction, Item, IdNumber, Qty, EntryId, InvEntryLine, "
            "EntryNotes FROM QV_FreeLoanMoviments ORDER BY CustomerBranch, EntryId, "
            "InvEntryLine");
    }
    // The company's whole stored state that a run may touch.
    Rows Snapshot() const {
        // Rows of three tables are joined in one list of different widths, which is enough for an
        // equality check before and after a run.
        Rows all = Movements();
        for (const Rows& more : {Query("SELECT * FROM QV_BranchPlants ORDER BY CustomerBranch"),
                                 Query("SELECT * FROM QV_BranchInterventions ORDER BY rowid")})
            all.insert(all.end(), more.begin(), more.end());
        return all;
    }
    // The masters and the entries are entered once per build on a fresh company and copied by
    // the cases after.
    void Masters() {
        // The name identifies this prepared state, so it has to differ from those of Entries and
        // Lend, which hold other data.
        prepared.Take("LoanRebuildProgramTest::Masters", [this] { EnterMasters(); });
    }
    // The order follows the references: the unit before the items that use it, the reasons before
    // the loan defaults that name them, and the defaults before an item is lent.
    void EnterMasters() {
        ProgramRun run =
            Calicore("run Calicore.QVServer.BatchDocuments.RicostruzioneVuoti --db " + Db());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // Customer C001 with branch 02 gives the joined key "C00102" seen in the checks; without a
        // branch the key is "C001" alone.
        run = Doc("ERP.CustomersSuppliers.Documents.Customers", R"({
            "header": {"ERP_CustSupp_CustSupp": "C001", "ERP_CustSupp_CompanyName": "Bar Centrale"},
            "lines": [{"Branch": "02", "CompanyName": "Porto"}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        run = Doc("ERP.Items.Documents.UnitsOfMeasure",
                  R"({"header": {"ERP_UnitsOfMeasure_UnitOfMeasure": "PZ"}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        for (const char* item : {"FRIGO", "SPINA"}) {
            run = Doc("ERP.Items.Documents.Items",
                      std::string(R"({"header": {"ERP_Item_Item": ")") + item +
                          R"(", "ERP_Item_Description": "lent", "ERP_Item_BaseUoM": "PZ"}})");
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
        // These four codes take the loan roles in the defaults below. In the stored movements CONS
        // shows as action 459735040, RESO as 459735041, INV as 459735042 and VEND as 459735043.
        for (const char* reason : {"CONS", "RESO", "INV", "VEND"}) {
            run = Doc("ERP.Inventory.Documents.InventoryReasons",
                      std::string(R"({"header": {"ERP_InventoryReasons_Reason": ")") + reason +
                          R"(", "ERP_InventoryReasons_Description": "loan"}})");
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
        run = Doc("Calicore.Rizezudu.Documents.RizezuduDefault", R"({
            "header": {"QV_FreeLoanDefault_DeliveryReason": "CONS",
                       "QV_FreeLoanDefault_ReturnReason": "RESO",
                       "QV_FreeLoanDefault_InventoryReason": "INV",
                       "QV_FreeLoanDefault_SellReason": "VEND"}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // Only FRIGO is lent here. SPINA stays an ordinary item until a case or EnterEntries lends
        // it, which is how the cases get entries that moved it before it was lent.
        LendItem("FRIGO");
    }
    // An item is lent by ticking it on the item's loan tab, as a user does.
    void LendItem(const std::string& item) const {
        // The --key option opens the existing item, so the document changes it instead of entering
        // a new one.
        const ProgramRun run = WithJson("doc", "ERP.Items.Documents.Items --key Item=" + item,
                                        R"({"header": {"QV_FreeLoanItems_IsFreeLoan": true}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    // A delivery of FRIGO and SPINA to branch 02, an inventory of FRIGO at the customer without
    // branch, and a sale of FRIGO, each through an inventory entry; SPINA is lent only later.
    void Entries() {
        // Needs Masters to have run in the same case, because the entries use its customer, items
        // and reasons.
        prepared.Take("LoanRebuildProgramTest::Entries", [this] { EnterEntries(); });
    }
    void EnterEntries() {
        ProgramRun run = Doc("ERP.Inventory.Documents.InventoryEntries", R"({
            "header": {"ERP_InventoryEntries_Reason": "CONS", "ERP_InventoryEntries_CustSupp": "C001",
                       "ERP_InventoryEntries_DocNo": "M1",
                       "QV_FreeLoanMovBranch_MovimenBranch": "02"},
            "lines": [{"Item": "FRIGO", "Qty": 1}, {"Item": "SPINA", "Qty": 2}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        run = Doc("ERP.Inventory.Documents.InventoryEntries", R"({
            "header": {"ERP_InventoryEntries_Reason": "INV", "ERP_InventoryEntries_CustSupp": "C001",
                       "ERP_InventoryEntries_DocNo": "M2"},
            "lines": [{"Item": "FRIGO", "Qty": 3}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        run = Doc("ERP.Inventory.Documents.InventoryEntries", R"({
            "header": {"ERP_InventoryEntries_Reason": "VEND", "ERP_InventoryEntries_CustSupp": "C001",
                       "QV_FreeLoanMovBranch_MovimenBranch": "02"},
            "lines": [{"Item": "FRIGO", "Qty": 1}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // Lending SPINA after its entry leaves that line without a movement: three movements are
        // stored, and a full rebuild makes them four.
        LendItem("SPINA");
    }

    fs::path folder;
    PreparedSteps prepared;
};

// The rebuild writes deliveries and inventories again from their entries and leaves sale movements
// as they are. The case removes one movement, lets SPINA's be missing, and expects both
// afterwards.
TEST_F(LoanRebuildProgramTest, MovementsAreRebuiltFromTheLoanEntriesAndSalesStay) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ASSERT_NO_FATAL_FAILURE(Entries());
    // The rows are C001's inventory, then branch 02's delivery and sale of FRIGO, so before[2]
    // below is the sale.
    const Rows before = Movements();
    ASSERT_EQ(before.size(), 3u) << "SPINA was not lent yet";
    // The plants of the customer without branch are lost: the rebuild creates them again.
    Execute("DELETE FROM QV_FreeLoanMoviments WHERE CustomerBranch = 'C001'");
    Execute("DELETE FROM QV_BranchPlants WHERE CustomerBranch = 'C001'");

    const ProgramRun run = Run(R"({"header": {"Movements": true}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const long long delivery = 459735040, inventory = 459735042, sale = 459735043;
    const Rows after = Movements();
    // One inventory row for C001, the two lines of the delivery to branch 02, and the sale kept
    // from before.
    ASSERT_EQ(after.size(), 4u) << run.output;
    EXPECT_EQ(after[0][0], DbValue("C001"));
    EXPECT_EQ(after[0][1], DbValue(inventory));
    EXPECT_EQ(after[0][4], DbValue(3.0));
    EXPECT_EQ(Rows(after.begin() + 1, after.end()),
              (Rows{{"C00102", delivery, "FRIGO", "", 1.0, 1LL, 1LL,
                     "Mov. Magazzino del 10/03/2026  Nr.Prot : M1"},
                    {"C00102", delivery, "SPINA", "", 2.0, 1LL, 2LL,
                     "Mov. Magazzino del 10/03/2026  Nr.Prot : M1"},
                    before[2]}))
        << "the sale stays as the note's loan posting left it";
    EXPECT_EQ(after.back()[1], DbValue(sale));
    // The run signs each plants record with the number of the entry it came from: M2 for the
    // inventory without branch, M1 for the delivery to branch 02. The later sale there leaves M1
    // in place.
    EXPECT_EQ(Query("SELECT CustomerBranch, Customer, Branch, Notes FROM QV_BranchPlants "
                    "ORDER BY CustomerBranch"),
              (Rows{{"C001", "C001", "", "Ultimo movimento: M2"},
                    {"C00102", "C001", "02", "Ultimo movimento: M1"}}));
}

// The old movements are removed before the new ones are written, so a failure at the write must
// also bring back what was already removed.
TEST_F(LoanRebuildProgramTest, AFailedPlantsSaveRollsTheWholeRunBack) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ASSERT_NO_FATAL_FAILURE(Entries());
    const Rows before = Snapshot();
    {
        // The connection is declared before the failure that uses it and therefore outlives it.
        // Both end with this block, so the snapshot below reads the company without the forced
        // failure.
        SqlConnection company;
        company.Open(Db(), false);
        // Only INSERT is made to fail. Deleting the old movements still works, so the run gets as
        // far as saving the plants and stops with that document's message.
        FailWritesTo fail(company, "QV_FreeLoanMoviments", {"INSERT"});
        const ProgramRun run = Run(R"({"header": {"Movements": true}})");
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_THAT(run.output, HasSubstr("Sedi/Impianti non salvato"));
    }
    EXPECT_EQ(Snapshot(), before);
}

// FRIGO sorts before SPINA, so a range that starts at SPINA leaves FRIGO out. Its rows must come
// through equal, although they belong to the same branch whose plants are saved again.
TEST_F(LoanRebuildProgramTest, AnItemRangeTouchesOnlyItsItems) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ASSERT_NO_FATAL_FAILURE(Entries());
    // The plants document stores its rows again when it saves: compared without their rowid.
    const std::string sql =
        "SELECT * FROM QV_FreeLoanMoviments WHERE Item = 'FRIGO' ORDER BY "
        "CustomerBranch, Line";
    const Rows frigo = Query(sql);
    const ProgramRun run = Run(R"({"header": {"Movements": true, "SelArticoli": true,
                                              "ArticoloInizio": "SPINA"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query(sql), frigo);
    EXPECT_EQ(Query("SELECT CustomerBranch, Item, Qty FROM QV_FreeLoanMoviments "
                    "WHERE Item = 'SPINA'"),
              (Rows{{"C00102", "SPINA", 2.0}}));
}

// The contracts' part saves the issued loan notes again. The risk is that such a save posts goods,
// movements or interventions a second time, so all of those tables are compared before and after.
TEST_F(LoanRebuildProgramTest, ContractsResaveTheIssuedLoanNotesAndPostNothingAgain) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ProgramRun run = Doc("ERP.Sales.Documents.DeliveryNotes", R"({
        "header": {"ERP_SaleDoc_CustSupp": "C001", "ERP_SaleDoc_InventoryReason": "CONS",
                   "ERP_SaleDocShipping_Branch": "02"},
        "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-1"}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // A draft stays a draft: the re-save would issue it without its goods.
    run = Doc("ERP.Sales.Documents.DeliveryNotes", R"({
        "header": {"ERP_SaleDoc_CustSupp": "C001", "ERP_SaleDoc_InventoryReason": "CONS"},
        "lines": [{"Item": "FRIGO", "Qty": 1}], "operations": {"Emissione": false}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The rowid is part of most rows here, so a row that was dropped and stored again under
    // another rowid counts as a change, even with the same contents.
    const auto stored = [this] {
        Rows all = Query("SELECT rowid, * FROM QV_FreeLoanMoviments");
        for (const char* sql :
             {"SELECT rowid, * FROM ERP_InventoryEntries",
              "SELECT rowid, * FROM "
              "ERP_InventoryEntriesDetail",
              "SELECT SaleDocId, DocNo, Issued, InvEntryId FROM ERP_SaleDoc ORDER BY SaleDocId",
              "SELECT rowid, * FROM ERP_SaleDocSummary",
              "SELECT rowid, * FROM QV_BranchInterventions"}) {
            const Rows more = Query(sql);
            all.insert(all.end(), more.begin(), more.end());
        }
        return all;
    };
    const Rows before = stored();
    // Confirms the starting point: note 1 is issued and note 2 is a draft. Without a real draft
    // the check that drafts stay drafts would prove nothing.
    ASSERT_EQ(Query("SELECT Issued FROM ERP_SaleDoc ORDER BY SaleDocId"), (Rows{{1LL}, {0LL}}));

    run = Run(R"({"header": {"Contracts": true}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(stored(), before) << "goods, loan movements and interventions are not posted again";

    // Both parts in one run.
    run = Run(R"({"header": {"Contracts": true, "Movements": true}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // A single movement, from the issued note. The draft names no branch, so had it been posted a
    // row for "C001" would appear here.
    EXPECT_EQ(Query("SELECT CustomerBranch, Item, IdNumber FROM QV_FreeLoanMoviments"),
              (Rows{{"C00102", "FRIGO", "F-1"}}));
}

// A note whose contract was lost gets it back; a contract whose goods came partly back keeps
// its returns. A run stopped after its first note changes no contract.
TEST_F(LoanRebuildProgramTest, ContractsAreMadeAgainAndKeepTheirReturns) {
    // Note 1 lends two goods and gets one back, note 2 lends one good and loses its contract. The
    // rebuild has to restore the second contract without wiping the return recorded on the first.
    ASSERT_NO_FATAL_FAILURE(Masters());
    // SPINA is lent before the note is entered, so that the note's contract has two lines and can
    // be half returned.
    LendItem("SPINA");
    const std::string note = R"({
        "header": {"ERP_SaleDoc_CustSupp": "C001", "ERP_SaleDoc_InventoryReason": "CONS",
                   "ERP_SaleDocShipping_Branch": "02"},
        "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-1"},
                  {"Item": "SPINA", "Qty": 1, "SerialNo": "S-1"}]})";
    ProgramRun run = Doc("ERP.Sales.Documents.DeliveryNotes", note);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Doc("ERP.Sales.Documents.DeliveryNotes", R"({
        "header": {"ERP_SaleDoc_CustSupp": "C001", "ERP_SaleDoc_InventoryReason": "CONS"},
        "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-2"}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // F-1 comes back.
    run = Doc("ERP.Sales.Documents.ReturnsFromCustomer", R"({
        "header": {"ERP_SaleDoc_CustSupp": "C001", "ERP_SaleDoc_InventoryReason": "RESO",
                   "ERP_SaleDocShipping_Branch": "02"},
        "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-1", "ReferenceDocId": 1}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Doc_Id and the detail line fix the order, so the rows of note 1 come before those of note 2
    // whatever id a contract made again receives.
    const auto contracts = [this] {
        return Query(
            "SELECT c.Doc_Id, c.IsRendered, d.Item, d.IdNumber, d.ReturnDate FROM QV_Contracts c "
            "JOIN QV_ContractDetail d ON d.Contract_Id = c.Contract_Id ORDER BY c.Doc_Id, d.Line");
    };
    const std::string none = DataDate::EmptyStored;
    // F-1 carries the day of its return while S-1 has the stored form of an empty date. With one
    // good still out, IsRendered stays 0 for the whole contract.
    const Rows made = {{1LL, 0LL, "FRIGO", "F-1", "2026-03-10 00:00:00"},
                       {1LL, 0LL, "SPINA", "S-1", none},
                       {2LL, 0LL, "FRIGO", "F-2", none}};
    ASSERT_EQ(contracts(), made);
    // The second note's contract is lost.
    Execute(
        "DELETE FROM QV_ContractDetail WHERE Contract_Id IN (SELECT Contract_Id FROM "
        "QV_Contracts WHERE Doc_Id = 2)");
    // The header goes after its detail rows, because the deletion of the details finds the
    // contract through the header's Doc_Id.
    Execute("DELETE FROM QV_Contracts WHERE Doc_Id = 2");
    const Rows lost = contracts();

    // Stop comes at the first of the two notes. The run then exits 1 and the second contract is
    // still missing, so nothing of a stopped run was kept.
    run = Run(R"({"header": {"Contracts": true}, "stop": 1})");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("the run was stopped"));
    EXPECT_EQ(contracts(), lost);

    run = Run(R"({"header": {"Contracts": true}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Equal to the state before the loss: F-2's contract is back, and F-1 still has its return
    // date.
    EXPECT_EQ(contracts(), made);
}

// A run signs the plants of every loan entry's branch, but keeps none that holds nothing: an
// entry that moves no lent good leaves none, and the plants a run signed for a delivery to
// branch 02 go once the delivery moved to the customer without branch (with the move itself,
// no run needed), as a company that entered the moved delivery afresh has none, unless a person
// put something of their own there: notes typed in the plants window stay, even notes that read
// like the run's sign, and the next run writes no sign over them.
TEST_F(LoanRebuildProgramTest, PlantsSignedAtABranchThatHoldsNothingGoUnlessAPersonActedThere) {
    // The plants window is opened on the branch the delivery leaves, which is where a person's own
    // data decides whether the record survives.
    const std::string plants =
        "Calicore.Rizezudu.Documents.ImpiantiSede --key CustomerBranch=C00102";
    // The field acted is the JSON typed in the plants window, empty when nobody touched it. The
    // field left holds the plants expected after the last run.
    struct Case {
        const char* name;
        std::string acted;
        Rows left;
        // Left by the move, before the next run.
        Rows moved;
    };
    // After the move C001 has empty notes, because the move itself writes no sign; the next run
    // adds "Ultimo movimento: M1". The M7 case matters most: the text has the form of a sign, yet
    // it was typed, so it must be kept. With a closing period the run's own sign stays as well,
    // since the period is what keeps the record.
    const std::vector<Case> cases = {
        {"nobody acted", "", {{"C001", "Ultimo movimento: M1"}}, {{"C001", ""}}},
        {"notes typed",
         R"({"header": {"QV_BranchPlants_Notes": "bancone"}})",
         {{"C001", "Ultimo movimento: M1"}, {"C00102", "bancone"}},
         {{"C001", ""}, {"C00102", "bancone"}}},
        {"notes typed like the sign",
         R"({"header": {"QV_BranchPlants_Notes": "Ultimo movimento: M7"}})",
         {{"C001", "Ultimo movimento: M1"}, {"C00102", "Ultimo movimento: M7"}},
         {{"C001", ""}, {"C00102", "Ultimo movimento: M7"}}},
        {"closing period",
         R"({"grid": "SediRizezudu", "lines": [{"DaGiorno": "2026-04-01",
             "AGiorno": "2026-04-30"}]})",
         {{"C001", "Ultimo movimento: M1"}, {"C00102", "Ultimo movimento: M1"}},
         {{"C001", ""}, {"C00102", "Ultimo movimento: M1"}}},
    };
    ASSERT_NO_FATAL_FAILURE(Masters());
    const fs::path empty = folder / "empty.db";
    // A copy of the company with masters and no entries, taken before the first entry so that each
    // case below can start from it.
    fs::copy_file(Db(), empty);
    // SPINA is not lent in this case, so the entry has a loan reason and a branch but no lent
    // good. The run must not leave a plants record for it.
    ProgramRun run = Doc("ERP.Inventory.Documents.InventoryEntries", R"({
        "header": {"ERP_InventoryEntries_Reason": "CONS", "ERP_InventoryEntries_CustSupp": "C001",
                   "ERP_InventoryEntries_DocNo": "M0",
                   "QV_FreeLoanMovBranch_MovimenBranch": "02"},
        "lines": [{"Item": "SPINA", "Qty": 1}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Run(R"({"header": {"Movements": true}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_BranchPlants"), (Rows{{0LL}}))
        << "an entry that moves no lent good";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Going back to the copy drops the entries of the previous case, so the next entry takes
        // id 1 again. The change by "--key EntryId=1" further down depends on this.
        fs::copy_file(empty, Db(), fs::copy_options::overwrite_existing);
        run = Doc("ERP.Inventory.Documents.InventoryEntries", R"({
            "header": {"ERP_InventoryEntries_Reason": "CONS", "ERP_InventoryEntries_CustSupp": "C001",
                       "ERP_InventoryEntries_DocNo": "M1",
                       "QV_FreeLoanMovBranch_MovimenBranch": "02"},
            "lines": [{"Item": "FRIGO", "Qty": 1}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // This run puts the sign "Ultimo movimento: M1" on branch 02, the sign that must later be
        // told from a person's notes.
        run = Run(R"({"header": {"Movements": true}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        if (!c.acted.empty()) {
            run = WithJson("doc", plants, c.acted);
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
        // Emptying the branch moves the delivery to the customer without branch. The plants at
        // C00102 now hold no good.
        run = WithJson("doc", "ERP.Inventory.Documents.InventoryEntries --key EntryId=1",
                       R"({"header": {"QV_FreeLoanMovBranch_MovimenBranch": ""}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // Checked before another run, because the move alone has to remove the plants nobody acted
        // on.
        EXPECT_EQ(Query("SELECT CustomerBranch, Notes FROM QV_BranchPlants ORDER BY "
                        "CustomerBranch"),
                  c.moved);
        run = Run(R"({"header": {"Movements": true}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Query("SELECT CustomerBranch, Notes FROM QV_BranchPlants ORDER BY "
                        "CustomerBranch"),
                  c.left);
        // The movement followed the delivery: one row at C001 and none left at the old branch,
        // also where the old plants record was kept.
        EXPECT_EQ(Query("SELECT CustomerBranch, Item FROM QV_FreeLoanMoviments"),
                  (Rows{{"C001", "FRIGO"}}));
    }
}

// Stop pressed while the old movements go, while the entries are read, and while the
// movements are written again: the run stores nothing.
TEST_F(LoanRebuildProgramTest, AStoppedRebuildStoresNothing) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ASSERT_NO_FATAL_FAILURE(Entries());
    // Only the sale movement is left, so a rebuild that went through would change the data from
    // one movement to four. An unchanged snapshot therefore proves that the stop undid the run.
    Execute(
        "DELETE FROM QV_FreeLoanMoviments WHERE Item = 'FRIGO' AND FreeLoanAction <> 459735043");
    const Rows before = Snapshot();
    // The number is the row at which Stop is pressed, and the three values fall in the three
    // phases named above: removing, reading and writing.
    for (const int row : {1, 3, 5}) {
        const ProgramRun run =
            Run(R"({"header": {"Movements": true}, "stop": )" + std::to_string(row) + "}");
        EXPECT_EQ(run.exitCode, 1) << row << run.output;
        EXPECT_THAT(run.output, HasSubstr("the run was stopped")) << row;
        EXPECT_THAT(run.output, HasSubstr("Ricostruzione interrotta")) << row;
        EXPECT_EQ(Snapshot(), before) << row;
    }
    // A stop the run never reaches is said, and the run is done.
    const ProgramRun run = Run(R"({"header": {"Movements": true}, "stop": 99})");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Stop was not pressed"));
    EXPECT_EQ(Movements().size(), 4u);
}

// Two customers with the same lent good lose their movements, and only one is inside the range, so
// a rebuild that ignored the range would bring back two rows.
TEST_F(LoanRebuildProgramTest, ACustomerRangeTouchesOnlyItsCustomers) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ProgramRun run = Doc("ERP.CustomersSuppliers.Documents.Customers", R"({
        "header": {"ERP_CustSupp_CustSupp": "C002", "ERP_CustSupp_CompanyName": "Bar Sport"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* customer : {"C001", "C002"}) {
        run = Doc("ERP.Inventory.Documents.InventoryEntries",
                  std::string(R"({"header": {"ERP_InventoryEntries_Reason": "INV",
                      "ERP_InventoryEntries_CustSupp": ")") +
                      customer + R"("}, "lines": [{"Item": "FRIGO", "Qty": 1}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    // Both customers' movements are lost; the rebuild of C001 brings back only his.
    Execute("DELETE FROM QV_FreeLoanMoviments");
    // Only the start of the range is given. The output shows the end filled with the same code, so
    // the range covers C001 alone.
    run = Run(R"({"header": {"Movements": true, "Selection": true, "ClienteInizio": "C001"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("\"ClienteFine\": \"C001\""));
    // The movement of C002 stays missing, since the run neither read nor wrote anything of that
    // customer.
    EXPECT_EQ(Query("SELECT Customer, Item FROM QV_FreeLoanMoviments"), (Rows{{"C001", "FRIGO"}}));
}

TEST_F(LoanRebuildProgramTest, RefusedRunsExitOneAndStoreNothing) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ASSERT_NO_FATAL_FAILURE(Entries());
    // With FRIGO's movements gone, a run that was not refused would write rows and so differ from
    // the snapshot.
    Execute("DELETE FROM QV_FreeLoanMoviments WHERE Item = 'FRIGO'");
    const Rows before = Snapshot();
    // In turn: no part of the rebuild chosen, a customer that does not exist, a field the document
    // does not have, and a stop of 0, which is refused where 1 is accepted.
    const struct {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"({"header": {}})", "Selezionare il tipo di ricostruzione"},
        {R"({"header": {"Movements": true, "Selection": true, "ClienteInizio": "NOBODY"}})",
         "NOBODY"},
        {R"({"header": {"Movements": true, "Nonsense": 1}})", "Nonsense"},
        {R"({"header": {"Movements": true}, "stop": 0})", "\"stop\" must be the number"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Run(c.json);
        EXPECT_EQ(run.exitCode, 1) << c.json << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.reason)) << c.json;
        EXPECT_EQ(Snapshot(), before) << c.json;
    }
    // Done after the loop, since missing defaults would give the earlier cases another reason to
    // fail. The defaults are not in the snapshot, so it can still be compared.
    Execute("DELETE FROM QV_FreeLoanDefault");
    const ProgramRun run = Run(R"({"header": {"Movements": true}})");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Default non caricati"));
    EXPECT_EQ(Snapshot(), before);
}

// Rows written before the plants document numbered its interventions keep number 0.
TEST_F(LoanRebuildProgramTest, InterventionsWithoutNumberTakeTheNextOnes) {
    // The rows are put in by SQL, which needs no masters. The highest number is 7, so the three
    // zeros become 8, 9 and 10; the gap between 3 and 7 is not filled.
    Execute(
        "INSERT INTO QV_BranchInterventions (CustomerBranch, Line, InterventionId) VALUES "
        "('C00102', 1, 3), ('C00102', 2, 0), ('C00102', 3, 7), ('C001', 1, 0), ('C001', 2, 0)");
    ProgramRun run = Run("{}", kNumbers);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Esecuzione Completata!!"));
    EXPECT_THAT(run.output, HasSubstr("\"Modificati\": 3"));
    EXPECT_EQ(Query("SELECT InterventionId FROM QV_BranchInterventions ORDER BY InterventionId"),
              (Rows{{3LL}, {7LL}, {8LL}, {9LL}, {10LL}}));
    // A row that had a number keeps it, because others may already know the intervention by it.
    EXPECT_EQ(Query("SELECT InterventionId FROM QV_BranchInterventions WHERE CustomerBranch = "
                    "'C00102' AND Line = 1"),
              (Rows{{3LL}}));

    // Taken with the rowid after the first run, to show that the later runs neither renumber the
    // rows nor store them again.
    const Rows numbered = Query("SELECT rowid, * FROM QV_BranchInterventions ORDER BY rowid");
    // Every intervention numbered: the next run has nothing to do, and fails saying so.
    run = Run("{}", kNumbers);
    // Having nothing to number counts as a failed run: exit 1 with its own message and a count of
    // 0.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Nessun intervento da numerare"));
    EXPECT_THAT(run.output, HasSubstr("\"Modificati\": 0"));
    EXPECT_EQ(Query("SELECT rowid, * FROM QV_BranchInterventions ORDER BY rowid"), numbered);

    run = Run(R"({"header": {"Modificati": 5}})", kNumbers);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(Query("SELECT rowid, * FROM QV_BranchInterventions ORDER BY rowid"), numbered);
}

// A numbering stopped on its second row keeps the two numbers it gave; the next run goes on.
TEST_F(LoanRebuildProgramTest, AStoppedNumberingKeepsTheNumbersGivenSoFar) {
    // The highest number is 3 and three rows have none, so a full run would give 4, 5 and 6 in
    // rowid order.
    Execute(
        "INSERT INTO QV_BranchInterventions (CustomerBranch, Line, InterventionId) VALUES "
        "('C00102', 1, 3), ('C00102', 2, 0), ('C001', 1, 0), ('C001', 2, 0)");
    const std::string sql =
        "SELECT CustomerBranch, Line, InterventionId FROM "
        "QV_BranchInterventions ORDER BY rowid";
    // Stop falls on the second row to number. That row is still completed, which leaves 4 and 5
    // stored and the last row at 0.
    ProgramRun run = Run(R"({"stop": 2})", kNumbers);
    // Exit 3 stands for a stopped run that kept part of its work, unlike the movements' rebuild,
    // which exits 1 and stores nothing when stopped.
    EXPECT_EQ(run.exitCode, 3) << "stopped, with the numbers given stored\n" << run.output;
    EXPECT_THAT(run.output, HasSubstr("the run was stopped"));
    EXPECT_EQ(
        Query(sql),
        (Rows{{"C00102", 1LL, 3LL}, {"C00102", 2LL, 4LL}, {"C001", 1LL, 5LL}, {"C001", 2LL, 0LL}}));
    // The next run starts from the highest number stored, now 5, and gives 6 to the row that was
    // left.
    run = Run("{}", kNumbers);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(
        Query(sql),
        (Rows{{"C00102", 1LL, 3LL}, {"C00102", 2LL, 4LL}, {"C001", 1LL, 5LL}, {"C001", 2LL, 6LL}}));
}

// Two goods lent to branch 02 with one loan note; the wizard sells them.
class LoanSaleWizardTest : public LoanRebuildProgramTest {
protected:
    // Entered once per build on a fresh company and copied by the cases after.
    void Lend() {
        // Includes Masters, so a case calls only this one before it uses the wizard.
        prepared.Take("LoanSaleWizardTest::Lend", [this] { EnterLend(); });
    }
    // SPINA has to be lent before the note is entered, otherwise its line would get no movement
    // and the wizard would have one good to list. The loan note takes id 1, so the first sale note
    // is number 2.
    void EnterLend() {
        ASSERT_NO_FATAL_FAILURE(Masters());
        LendItem("SPINA");
        const ProgramRun run = Doc("ERP.Sales.Documents.DeliveryNotes", R"({
            "header": {"ERP_SaleDoc_CustSupp": "C001", "ERP_SaleDoc_InventoryReason": "CONS",
                       "ERP_SaleDocShipping_Branch": "02"},
            "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-1"},
                      {"Item": "SPINA", "Qty": 2, "SerialNo": "S-1"}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    // Covers the tables a sale writes: the movements, the note, the inventory entries and their
    // branch. With the rowid included, equality means that the same rows are back in the same
    // places.
    Rows Stored() const {
        Rows all;
        for (const char* sql :
             {"SELECT rowid, * FROM QV_FreeLoanMoviments", "SELECT rowid, * FROM ERP_SaleDoc",
              "SELECT rowid, * FROM ERP_SaleDocDetail", "SELECT rowid, * FROM ERP_InventoryEntries",
              "SELECT rowid, * FROM ERP_InventoryEntriesDetail",
              "SELECT rowid, * FROM QV_FreeLoanMovBranch"}) {
            const Rows more = Query(sql);
            all.insert(all.end(), more.begin(), more.end());
        }
        return all;
    }
};

// Follows one sale through all it stores: the note, the mark on the delivery movements, the note's
// own sale movements, the return entry and the return movements. Each link between them is checked
// by id and line.
TEST_F(LoanSaleWizardTest, TwoGoodsAreSoldWithOneNoteAndTakenBackWithOneEntry) {
    ASSERT_NO_FATAL_FAILURE(Lend());
    // One element for each page of the wizard: customer and branch, the ticks in the list, then
    // the options. Rows 1 and 2 of the list are FRIGO and SPINA.
    const ProgramRun run = Run(R"({"pages": [
        {"header": {"Cliente": "C001", "Sede": "02"}},
        {"grid": "RizezuduList", "lines": [{"row": 1, "Sel": true}, {"row": 2, "Sel": true}]},
        {"header": {"Stampa": false}}]})",
                               kWizard);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("DDT registrato correttamente!!.."));
    EXPECT_EQ(Query("SELECT SaleDocId, DocNo, InventoryReason, Issued FROM ERP_SaleDoc ORDER BY "
                    "SaleDocId"),
              (Rows{{1LL, "1", "CONS", 1LL}, {2LL, "2", "VEND", 1LL}}));
    EXPECT_EQ(Query("SELECT Line, Item, Qty, SerialNo FROM ERP_SaleDocDetail WHERE SaleDocId = 2 "
                    "ORDER BY Line"),
              (Rows{{1LL, "FRIGO", 1.0, "F-1"}, {2LL, "SPINA", 2.0, "S-1"}}));
    const long long delivery = 459735040, ret = 459735041, sale = 459735043;
    EXPECT_EQ(
        Query("SELECT FreeLoanAction, Item, IsRendered, SellId, SellLine, SellNotes FROM "
              "QV_FreeLoanMoviments WHERE FreeLoanAction = 459735040 ORDER BY Item"),
        (Rows{{delivery, "FRIGO", 1LL, 2LL, 1LL, " Bene venduto con DDT Nr. 2 del 10/03/2026"},
              {delivery, "SPINA", 1LL, 2LL, 2LL, " Bene venduto con DDT Nr. 2 del 10/03/2026"}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_FreeLoanMoviments WHERE FreeLoanAction = " +
                    std::to_string(sale)),
              (Rows{{2LL}}))
        << "the note's own loan posting";
    // Both goods come back with a single entry, hence the check for exactly one row.
    const Rows entry = Query(
        "SELECT EntryId, Reason, CustSupp, DocNo, Notes, SpecificatorTypePhase1, "
        "SpecificatorPhase1 FROM ERP_InventoryEntries WHERE Reason = 'RESO'");
    ASSERT_EQ(entry.size(), 1u);
    // The entry's id is left out of the comparison and read afterwards, so the check does not
    // depend on how many entries came before. The DocNo "2" is the number of the sale note.
    EXPECT_EQ(Rows(1, std::vector<DbValue>(entry[0].begin() + 1, entry[0].end())),
              (Rows{{"RESO", "C001", "2", "Reso per vendita Bene", 6750208LL, "C001"}}));
    const long long entryId = std::get<long long>(entry[0][0]);
    EXPECT_EQ(Query("SELECT Line, Item, UoM, Qty, IdNumber FROM ERP_InventoryEntriesDetail WHERE "
                    "EntryId = " +
                    std::to_string(entryId) + " ORDER BY Line"),
              (Rows{{1LL, "FRIGO", "PZ", 1.0, "F-1"}, {2LL, "SPINA", "PZ", 2.0, "S-1"}}));
    // The return must be at the branch that held the goods, otherwise they would be taken back
    // from the customer without branch.
    EXPECT_EQ(Query("SELECT MovimenBranch FROM QV_FreeLoanMovBranch WHERE Document_Id = " +
                    std::to_string(entryId)),
              (Rows{{"02"}}));
    // A return movement points both ways: EntryId and InvEntryLine to the return entry, SellId and
    // SellLine to the sale note.
    EXPECT_EQ(Query("SELECT CustomerBranch, Item, IdNumber, EntryId, InvEntryLine, SellId, "
                    "SellLine, EntryNotes FROM QV_FreeLoanMoviments WHERE FreeLoanAction = " +
                    std::to_string(ret) + " ORDER BY Item"),
              (Rows{{"C00102", "FRIGO", "F-1", entryId, 1LL, 2LL, 1LL, "Reso per vendita Bene"},
                    {"C00102", "SPINA", "S-1", entryId, 2LL, 2LL, 2LL, "Reso per vendita Bene"}}));
}

// "Movimenta" unticked: the note is issued without its goods posting, so without the loan
// posting that follows it; the goods are sold and taken back all the same.
TEST_F(LoanSaleWizardTest, ANoteThatPostsNoGoods) {
    ASSERT_NO_FATAL_FAILURE(Lend());
    const ProgramRun run = Run(R"({"pages": [{"header": {"Cliente": "C001", "Sede": "02"}},
        {"grid": "RizezuduList", "lines": [{"row": 1, "Sel": true}]},
        {"header": {"Movimenta": false}}]})",
                               kWizard);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // InvEntryId 0 shows that the note is issued without an inventory entry of its own.
    EXPECT_EQ(Query("SELECT Issued, InvEntryId FROM ERP_SaleDoc WHERE SaleDocId = 2"),
              (Rows{{1LL, 0LL}}));
    // Two rows instead of three: the delivery marked as given back and the return. The sale
    // movement, 459735043, is missing because it comes with the note's goods posting.
    EXPECT_EQ(Query("SELECT FreeLoanAction, Item, IsRendered FROM QV_FreeLoanMoviments WHERE "
                    "Item = 'FRIGO' ORDER BY FreeLoanAction"),
              (Rows{{459735040LL, "FRIGO", 1LL}, {459735041LL, "FRIGO", 0LL}}));
}

// The rebuild writes the note's deliveries and the wizard's returns again from their entries:
// sold goods stay sold, the sale movements stay.
TEST_F(LoanSaleWizardTest, ARebuildAfterASaleKeepsTheGoodsSold) {
    // Only SPINA, row 2, is sold. That leaves four movements: two deliveries, one return and one
    // sale.
    ASSERT_NO_FATAL_FAILURE(Lend());
    ProgramRun run = Run(R"({"pages": [{"header": {"Cliente": "C001", "Sede": "02"}},
        {"grid": "RizezuduList", "lines": [{"row": 2, "Sel": true}]}, {}]})",
                         kWizard);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Compared without the rowid, since the rebuild stores deliveries and returns again.
    // IsRendered and the Sell columns are included because the rebuild has to carry them over.
    const std::string sql =
        "SELECT CustomerBranch, FreeLoanAction, Item, IdNumber, Qty, IsRendered, SellId, "
        "SellLine, SellNotes, EntryId, InvEntryLine FROM QV_FreeLoanMoviments ORDER BY "
        "FreeLoanAction, Item";
    const Rows sold = Query(sql);
    ASSERT_EQ(sold.size(), 4u);
    run = Run(R"({"header": {"Movements": true}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Had the sale mark been lost, SPINA's delivery would be open again and the wizard would offer
    // it a second time.
    EXPECT_EQ(Query(sql), sold);

    // The wizard lists only FRIGO now.
    run = Run(R"({"pages": [{"header": {"Cliente": "C001", "Sede": "02"}}, {}], "commands": [{}]})",
              kWizard);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("FRIGO"));
    // The sold good is looked for by its serial number, S-1, which must not be in the list any
    // more.
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr("S-1")));
}

// Deleting the wizard's note takes back all the sale marked: the goods are lent again and the
// return entry the wizard wrote for them goes, whether the note posted its goods or not.
TEST_F(LoanSaleWizardTest, DeletingTheSaleNoteTakesTheSaleBack) {
    // The flag decides whether the note has an inventory entry and sale movements of its own, so
    // deletion has different rows to undo in the two passes.
    for (const char* moves : {"true", "false"}) {
        SCOPED_TRACE(moves);
        // SQLite may keep -wal and -shm files beside the database. Left behind, they would belong
        // to the old file and not to the company created next.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(Db() + suffix);
        ASSERT_EQ(Calicore("init --db " + Db()).exitCode, 0);
        ASSERT_NO_FATAL_FAILURE(Lend());
        const Rows before = Stored();
        const std::string sell = R"({"pages": [{"header": {"Cliente": "C001", "Sede": "02"}},
            {"grid": "RizezuduList", "lines": [{"row": 1, "Sel": true}, {"row": 2, "Sel": true}]},
            {"header": {"Stampa": false, "Movimenta": )";
        // The flag is pasted in as a bare JSON true or false, and the closing brackets complete
        // the text begun above.
        ProgramRun run = Run(sell + moves + "}}]}", kWizard);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // Makes sure the sale really marked both goods, otherwise equal tables after the deletion
        // would show nothing.
        ASSERT_EQ(Query("SELECT COUNT(*) FROM QV_FreeLoanMoviments WHERE IsRendered = 1"),
                  (Rows{{2LL}}));
        run = Calicore("doc ERP.Sales.Documents.DeliveryNotes --db " + Db() + " --date " + kDate +
                       " --key SaleDocId=2 --delete");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // Equal down to the rowid: the note, its lines, the return entry and its branch are gone,
        // and the deliveries have lost their sale mark and notes.
        EXPECT_EQ(Stored(), before);
    }
}

// A sale writes a return entry and a note, so a refusal at either one must leave neither behind.
// The first cases fail on the wizard's pages, the later ones while the sale is being stored.
TEST_F(LoanSaleWizardTest, RefusedRunsExitOneAndStoreNothing) {
    ASSERT_NO_FATAL_FAILURE(Lend());
    const Rows before = Stored();
    // In turn: an unknown customer, a branch C001 does not have, a list page left with no good
    // ticked, and a field the page does not have.
    const struct {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"({"pages": [{"header": {"Cliente": "NOBODY", "Sede": "02"}}, {}, {}]})", "NOBODY"},
        {R"({"pages": [{"header": {"Cliente": "C001", "Sede": "99"}}, {}, {}]})", "99"},
        {R"({"pages": [{"header": {"Cliente": "C001", "Sede": "02"}}, {}, {}]})", "page"},
        {R"({"pages": [{"header": {"Cliente": "C001", "Sede": "02", "Bogus": 1}}, {}, {}]})",
         "Bogus"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = Run(c.json, kWizard);
        EXPECT_EQ(run.exitCode, 1) << c.json << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.reason)) << c.json;
        EXPECT_EQ(Stored(), before) << c.json;
    }
    // A return entry, then a note, that its reason refuses (it moves stock the entry has no
    // storage for): the whole sale goes, the goods stay lent.
    const std::string sell = R"({"pages": [{"header": {"Cliente": "C001", "Sede": "02"}},
        {"grid": "RizezuduList", "lines": [{"row": 1, "Sel": true}]}, {}]})";
    // RESO is the reason of the return entry and VEND that of the sale note. The reasons table is
    // not among those Stored reads, so changing it leaves the comparison valid.
    for (const char* reason : {"RESO", "VEND"}) {
        Execute(std::string("UPDATE ERP_InventoryReasons SET Phase1ReceivedAction = 6291457, "
                            "Phase1IssuedAction = 6291457 WHERE Reason = '") +
                reason + "'");
        const ProgramRun run = Run(sell, kWizard);
        EXPECT_EQ(run.exitCode, 1) << reason << run.output;
        EXPECT_THAT(run.output, HasSubstr("storage")) << reason;
        EXPECT_EQ(Stored(), before) << reason;
    }
}

}  // namespace
