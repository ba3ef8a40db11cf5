// The second write of the loan documents, through calicore on a company seeded by "calicore
// demo --seed" (BAR01 with branch B1, FRIGO lent with SAN every 30 and every 90 days in its
// plan, the loan reasons CONSC, RESOC, INVC and VENDC), with a branch B2 added that already has
// plants: a loan note or entry entered one way and then changed into another leaves the loan
// rows that entering it so gives, a failed loan step stores nothing, and what the goods went
// through since (an executed intervention, a return) is kept by the good.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tboledb/SqlConnection.h"
#include "testing/CompanyRows.h"
#include "testing/FailWritesTo.h"
#include "testing/SeededDemoScenario.h"

namespace loan_reposting {

using ::testing::HasSubstr;
using Stored = std::vector<std::vector<DbValue>>;

constexpr const char* kNote = "doc ERP.Sales.Documents.DeliveryNotes";
constexpr const char* kReturn = "doc ERP.Sales.Documents.ReturnsFromCustomer";
constexpr const char* kEntry = "doc ERP.Inventory.Documents.InventoryEntries";

// One command of a road: `command` given `json`.
struct Command {
    std::string command;
    std::string json;
};

std::string NoteOf(const std::string& branch, const std::string& lines,
                   const std::string& more = "") {
    return R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "CONSC",
               "ERP_SaleDocShipping_Branch": ")" +
           branch + R"("}, "lines": )" + lines + more + "}";
}

std::string EntryOf(const std::string& branch, const std::string& lines) {
    return R"({"header": {"ERP_InventoryEntries_Reason": "CONSC",
               "ERP_InventoryEntries_CustSupp": "BAR01", "ERP_InventoryEntries_DocNo": "M1",
               "QV_FreeLoanMovBranch_MovimenBranch": ")" +
           branch + R"("}, "lines": )" + lines + "}";
}

// A return to `branch` taking back `lines`.
std::string ReturnOf(const std::string& lines, const std::string& branch = "B1") {
    return R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "RESC",
               "ERP_SaleDoc_ReturnInventoryReason": "RESOC", "ERP_SaleDocShipping_Branch": ")" +
           branch + R"("}, "lines": )" + lines + "}";
}

const std::string kF1 = R"([{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-1"}])";
const std::string kF1F2 =
    R"([{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-1"}, {"Item": "FRIGO", "Qty": 1, "SerialNo": "F-2"}])";
const std::string kF2 = R"([{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-2"}])";
// What the note of id 2 lent, taken back.
const std::string kBackF1 =
    R"([{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-1", "ReferenceDocId": 2}])";
const std::string kBackF2 =
    R"([{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-2", "ReferenceDocId": 2}])";

class LoanRepostingScenarioTest : public SeededDemoScenario {
protected:
    LoanRepostingScenarioTest() : SeededDemoScenario("loan-reposting-") {}

    void SetUp() override {
        SeededDemoScenario::SetUp();
        Prepared("LoanRepostingScenarioTest::BranchB2", [this] { BranchB2(); });
        CompanyRows::Copy(Db(), Kept());
    }

    // BAR01's branch B2, lent FRIGO F-9 with note 1: it has its plants before any case starts.
    void BranchB2() const {
        Step("doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=BAR01",
             R"({"lines": [{"Branch": "B2", "CompanyName": "Bar Centrale - Porto"}]})");
        Step(kNote, NoteOf("B2", R"([{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-9"}])"));
    }
    // A fresh seeded company, as SetUp leaves it: its copy, kept there.
    void Fresh() const { CompanyRows::Copy(Kept(), Db()); }
    std::filesystem::path Kept() const { return folder / "fresh.db"; }
    void Road(const std::vector<Command>& road) const {
        for (const Command& c : road) ASSERT_NO_FATAL_FAILURE(Step(c.command, c.json));
    }
    // What the loan module keeps of the goods, without ids, line numbers and entry ids.
    Stored Loans() const {
        Stored all;
        for (const char* sql :
             {"SELECT CustomerBranch, FreeLoanAction, Item, IdNumber, Qty, PlantDate, "
              "IsRendered, SellNotes, EntryNotes FROM QV_FreeLoanMoviments ORDER BY "
              "CustomerBranch, FreeLoanAction, Item, IdNumber",
              "SELECT CustomerBranch, Item, IdNumber, Intervention, InterventionDate, "
              "StartingHour, EndingHour, Technician, IsExecuted, IsCancelled, Notes, Month, "
              "FiscalYear FROM QV_BranchInterventions ORDER BY CustomerBranch, Item, IdNumber, "
              "InterventionDate, StartingHour",
              "SELECT CustomerBranch, Customer, Branch FROM QV_BranchPlants ORDER BY 1",
              "SELECT c.ContractNo, c.Customer, c.IsRendered, c.ReturnDate, c.TotContract, "
              "d.Item, d.IdNumber, d.Qty, d.ReturnDate FROM QV_Contracts c JOIN "
              "QV_ContractDetail d ON d.Contract_Id = c.Contract_Id ORDER BY c.ContractNo, "
              "d.Item, d.IdNumber"}) {
            const Stored more = Query(sql);
            all.push_back({sql});
            all.insert(all.end(), more.begin(), more.end());
        }
        return all;
    }
    Stored Interventions(const std::string& where) const {
        return Query(
            "SELECT CustomerBranch, IdNumber, InterventionDate, IsExecuted, IsCancelled FROM "
            "QV_BranchInterventions WHERE " +
            where + " ORDER BY CustomerBranch, IdNumber, InterventionDate");
    }
};

// Entering A and changing it into B leaves the loan rows that entering B gives.
TEST_F(LoanRepostingScenarioTest, AChangedLoanDocumentLeavesWhatEnteringItSoGives) {
    const std::string note2 = std::string(kNote) + " --key SaleDocId=2";
    const std::string entryM1 = std::string(kEntry) + " --key DocNo=M1";
    const struct {
        const char* name;
        std::vector<Command> edited;
        std::vector<Command> entered;
    } cases[] = {
        {"a note moved to a branch that has plants",
         {{kNote, NoteOf("B1", kF1)},
          {note2, R"({"header": {"ERP_SaleDocShipping_Branch": "B2"}})"}},
         {{kNote, NoteOf("B2", kF1)}}},
        {"a good added by an edit",
         {{kNote, NoteOf("B1", kF1)},
          {note2, R"({"lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-2"}]})"}},
         {{kNote, NoteOf("B1", kF1F2)}}},
        {"a note issued later",
         {{kNote, NoteOf("B1", kF1, R"(, "operations": {"Emissione": false})")},
          {note2, R"({"operations": {"Emissione": true}})"}},
         {{kNote, NoteOf("B1", kF1)}}},
        {"a line removed keeps the other good's return",
         {{kNote, NoteOf("B1", kF1F2)},
          {kReturn, ReturnOf(kBackF2)},
          {note2, R"({"lines": [{"row": 1, "delete": true}]})"}},
         {{kNote, NoteOf("B1", kF2)}, {kReturn, ReturnOf(kBackF2)}}},
        {"a return edited to hold no lent good",
         {{kNote, NoteOf("B1", kF1)},
          {kReturn, ReturnOf(kBackF1)},
          {"doc ERP.Sales.Documents.ReturnsFromCustomer --key SaleDocId=3",
           R"({"lines": [{"row": 1, "delete": true}, {"Item": "BIRRA66", "Packs": 1}]})"}},
         {{kNote, NoteOf("B1", kF1)}, {kReturn, ReturnOf(R"([{"Item": "BIRRA66", "Packs": 1}])")}}},
        {"a return moved to another branch",
         {{kNote, NoteOf("B1", kF1)},
          {kReturn, ReturnOf(kBackF1)},
          {"doc ERP.Sales.Documents.ReturnsFromCustomer --key SaleDocId=3",
           R"({"header": {"ERP_SaleDocShipping_Branch": "B2"}})"}},
         {{kNote, NoteOf("B1", kF1)}, {kReturn, ReturnOf(kBackF1, "B2")}}},
        {"an entry moved to a branch that has plants",
         {{kEntry, EntryOf("B1", R"([{"Item": "FRIGO", "Qty": 1}])")},
          {entryM1, R"({"header": {"QV_FreeLoanMovBranch_MovimenBranch": "B2"}})"}},
         {{kEntry, EntryOf("B2", R"([{"Item": "FRIGO", "Qty": 1}])")}}},
        {"a good added to an entry",
         {{kEntry, EntryOf("B1", R"([{"Item": "FRIGO", "Qty": 1}])")},
          {entryM1, R"({"lines": [{"Item": "FRIGO", "Qty": 2}]})"}},
         {{kEntry,
           EntryOf("B1", R"([{"Item": "FRIGO", "Qty": 1}, {"Item": "FRIGO", "Qty": 2}])")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Road(c.edited));
        const Stored edited = Loans();
        ASSERT_NO_FATAL_FAILURE(Fresh());
        ASSERT_NO_FATAL_FAILURE(Road(c.entered));
        EXPECT_EQ(edited, Loans());
        ASSERT_NO_FATAL_FAILURE(Fresh());
    }
}

// An executed intervention stays through the note's edits and schedules its follow-up for the
// same good, serial and all: the good's return cancels the follow-up with the rest.
TEST_F(LoanRepostingScenarioTest, AnExecutedInterventionAndItsFollowUpStayWithTheirGood) {
    Step(kNote, NoteOf("B1", kF1));
    // The interventions tab lists the latest first: row 2 is the one of 10 April.
    Step("doc Calicore.Rizezudu.Documents.ImpiantiSede --key CustomerBranch=BAR01B1",
         R"({"grid": "InterventiSede", "lines": [{"row": 2, "IsExecuted": true}]})");
    const Stored executed = {{"BAR01B1", "F-1", "2026-04-10 00:00:00", 1LL, 0LL},
                             {"BAR01B1", "F-1", "2026-05-10 00:00:00", 0LL, 0LL},
                             {"BAR01B1", "F-1", "2026-06-10 00:00:00", 0LL, 0LL}};
    ASSERT_EQ(Interventions("Item = 'FRIGO' AND CustomerBranch = 'BAR01B1'"), executed);
    EXPECT_EQ(Query("SELECT IdNumber FROM QV_BranchInterventions WHERE InterventionDate LIKE "
                    "'2026-05-10%'"),
              (Stored{{"F-1"}}));

    Step(std::string(kNote) + " --key SaleDocId=2",
         R"({"lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-2"}]})");
    EXPECT_EQ(Interventions("IdNumber = 'F-1'"), executed);
    EXPECT_EQ(Interventions("IdNumber = 'F-2'"),
              (Stored{{"BAR01B1", "F-2", "2026-04-10 00:00:00", 0LL, 0LL},
                      {"BAR01B1", "F-2", "2026-06-10 00:00:00", 0LL, 0LL}}));

    Step(kReturn, ReturnOf(kBackF1));
    EXPECT_EQ(Interventions("IdNumber = 'F-1'"),
              (Stored{{"BAR01B1", "F-1", "2026-04-10 00:00:00", 1LL, 0LL},
                      {"BAR01B1", "F-1", "2026-05-10 00:00:00", 0LL, 1LL},
                      {"BAR01B1", "F-1", "2026-06-10 00:00:00", 0LL, 1LL}}));
}

// A loan step that fails inside the save fails the save, and a program killed before the save's
// commit stores nothing of it: nothing of the note or of its change is stored, and the same save
// goes through once the writes do.
TEST_F(LoanRepostingScenarioTest, AFailedOrKilledLoanStepStoresNothing) {
    for (const char* table : {"QV_FreeLoanMoviments", "QV_BranchInterventions", "QV_Contracts"}) {
        SCOPED_TRACE(table);
        const Stored before = Dump();
        {
            SqlConnection company;
            company.Open(Db(), false);
            FailWritesTo fail(company, table, {"INSERT"});
            const ProgramRun run = With(kNote, NoteOf("B1", kF1));
            EXPECT_EQ(run.exitCode, 1) << run.output;
        }
        EXPECT_EQ(Dump(), before);
    }
    Step(kNote, NoteOf("B1", kF1));
    const Stored before = Dump();
    {
        SqlConnection company;
        company.Open(Db(), false);
        FailWritesTo fail(company, "QV_BranchInterventions", {"INSERT"});
        const ProgramRun run = With(std::string(kNote) + " --key SaleDocId=2",
                                    R"({"header": {"ERP_SaleDocShipping_Branch": "B2"}})");
        EXPECT_EQ(run.exitCode, 1) << run.output;
    }
    EXPECT_EQ(Dump(), before);
    setenv("CALICORE_TEST_KILL", "commit:1", 1);
    const ProgramRun killed = With(std::string(kNote) + " --key SaleDocId=2",
                                   R"({"header": {"ERP_SaleDocShipping_Branch": "B2"}})");
    unsetenv("CALICORE_TEST_KILL");
    EXPECT_NE(killed.exitCode, 0) << killed.output;
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(Interventions("IdNumber = 'F-1'"),
              (Stored{{"BAR01B1", "F-1", "2026-04-10 00:00:00", 0LL, 0LL},
                      {"BAR01B1", "F-1", "2026-06-10 00:00:00", 0LL, 0LL}}));
    Step(std::string(kNote) + " --key SaleDocId=2",
         R"({"header": {"ERP_SaleDocShipping_Branch": "B2"}})");
    EXPECT_EQ(Interventions("IdNumber = 'F-1'"),
              (Stored{{"BAR01B2", "F-1", "2026-04-10 00:00:00", 0LL, 0LL},
                      {"BAR01B2", "F-1", "2026-06-10 00:00:00", 0LL, 0LL}}));
}

}  // namespace loan_reposting
