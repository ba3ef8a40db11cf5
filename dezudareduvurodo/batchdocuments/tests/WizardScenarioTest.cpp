// The commercial plan wizard run through the host program, page by page, on a fresh company:
// supplier S1 supplies A1, A2 and A4; A3 is bought from nobody.
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "PlanScenario.h"
#include "testing/CalicoreProgram.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class WizardScenarioTest : public PlanScenario {
protected:
    void SetUp() override {
        PlanScenario::SetUp();
        Prepared("WizardScenarioTest::Company", [this] { Company(); });
    }
    // Entered once per build on a fresh company and copied by the cases after.
    void Company() const {
        ASSERT_NO_FATAL_FAILURE(Supplier("S1"));
        ASSERT_NO_FATAL_FAILURE(Item("A1", "S1"));
        ASSERT_NO_FATAL_FAILURE(Item("A2", "S1"));
        ASSERT_NO_FATAL_FAILURE(Item("A3", ""));
        ASSERT_NO_FATAL_FAILURE(Item("A4", "S1"));
    }
    // Writes the commercial plan `lines` (editor rows as JSON) on the items whose row is
    // ticked: `unticked` lists the item-list rows (from 1) to untick.
    void WritePlan(const std::string& lines, const std::string& unticked,
                   const std::string& date = "2026-03-10") {
        const CalicoreRun run = Run(kWizard,
                                    R"({"pages": [
            {"header": {"Supplier": "S1", "CommDiscount": true}}, {},
            {"grid": "AnalisiConfermate", "lines": [)" +
                                        unticked + R"(]},
            {"grid": "WizardCommPlan", "lines": [)" +
                                        lines + "]}]}",
                                    date);
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    // The item list of page 3 as the wizard shows it, for the page-1 fields given.
    nlohmann::json ItemList(
        const std::string& page1 = R"({"Supplier": "S1", "CommDiscount": true})") {
        const CalicoreRun run =
            Run(kWizard, R"({"pages": [{"header": )" + page1 + R"(}, {}, {}], "commands": [{}]})");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const auto printed = nlohmann::json::parse(run.output.substr(run.output.find('{')));
        return printed["grids"]["AnalisiConfermate"];
    }
    Rows CommLines() const {
        return Query(
            "SELECT Item, FiscalYear, Line, Description, DiscountValue, Startingdate "
            "FROM QV_ItemSuppCommDiscounts ORDER BY Item, FiscalYear, Line");
    }
};

constexpr const char* kBasePlan =
    R"({"Descrizione": "Base", "DiscountValue": "10,5", "Startingdate": "2026-01-01"},
       {"Descrizione": "Premio", "DiscountType": 459800576, "DiscountValue": 2,
        "Startingdate": "2026-02-01", "Endingdate": "2026-12-31"})";

TEST_F(WizardScenarioTest, APlanTypedInTheEditorIsWrittenOnEverySelectedItem) {
    ASSERT_NO_FATAL_FAILURE(WritePlan(kBasePlan, R"({"row": 3, "Sel": false})"));
    EXPECT_EQ(
        Query("SELECT Item, Supplier, FiscalYear, Line, Description, DiscountType, "
              "DiscountValue, Startingdate, Endingdate > '2026' "
              "FROM QV_ItemSuppCommDiscounts ORDER BY Item, Line"),
        (Rows{{"A1", "S1", 2026LL, 1LL, "Base", 459800577LL, 10.5, "2026-01-01 00:00:00", 0LL},
              {"A1", "S1", 2026LL, 2LL, "Premio", 459800576LL, 2.0, "2026-02-01 00:00:00", 1LL},
              {"A2", "S1", 2026LL, 1LL, "Base", 459800577LL, 10.5, "2026-01-01 00:00:00", 0LL},
              {"A2", "S1", 2026LL, 2LL, "Premio", 459800576LL, 2.0, "2026-02-01 00:00:00", 1LL}}));
    EXPECT_EQ(Count("QV_ItemSuppDiscounts") + Count("QV_ItemSuppAdminDiscounts"), 0);
}

// The list holds the supplier's items with their plan strings; equal strings with other
// descriptions or dates are other groups; items without plan form a group of their own.
TEST_F(WizardScenarioTest, TheItemListGroupsEqualPlansWithTheirDescriptionsAndDates) {
    ASSERT_NO_FATAL_FAILURE(
        WritePlan(kBasePlan, R"({"row": 2, "Sel": false}, {"row": 3, "Sel": false})"));
    ASSERT_NO_FATAL_FAILURE(WritePlan(
        R"({"Descrizione": "Altro", "DiscountValue": "10,5", "Startingdate": "2026-01-01"},
           {"Descrizione": "Premio", "DiscountType": 459800576, "DiscountValue": 2,
            "Startingdate": "2026-02-01", "Endingdate": "2026-12-31"})",
        R"({"row": 1, "Sel": false}, {"row": 3, "Sel": false})"));
    const nlohmann::json list = ItemList();
    ASSERT_EQ(list.size(), 3u) << list;
    EXPECT_EQ(list[0]["Articoli"], "A1");
    EXPECT_EQ(list[1]["Articoli"], "A2");
    EXPECT_EQ(list[2]["Articoli"], "A4");
    EXPECT_EQ(list[0]["Piano Commerciale"], list[1]["Piano Commerciale"]);
    EXPECT_THAT(list[0]["Piano Commerciale"].get<std::string>(), HasSubstr("%10"));
    EXPECT_THAT(list[0]["Piano Commerciale"].get<std::string>(), HasSubstr("+e2"));
    EXPECT_EQ(list[2]["Piano Commerciale"], "");
    EXPECT_EQ(list[0]["Progressivo"], 1);
    EXPECT_EQ(list[1]["Progressivo"], 2);
    EXPECT_EQ(list[2]["Progressivo"], 3);

    // Both plans selected together stop page 3.
    const CalicoreRun run = Run(kWizard, R"({"pages": [
        {"header": {"Supplier": "S1", "CommDiscount": true}}, {}, {}, {}]})");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("Sono stati selezionati Piani commerciali differenti."));
}

// A group's number is that of its first row, however far down the list its other rows come.
TEST_F(WizardScenarioTest, RowsOfOnePlanShareTheNumberOfTheFirst) {
    ASSERT_NO_FATAL_FAILURE(WritePlan(kBasePlan, R"({"row": 2, "Sel": false})"));
    const nlohmann::json list = ItemList();
    ASSERT_EQ(list.size(), 3u) << list;
    EXPECT_EQ(list[0]["Piano Commerciale"], list[2]["Piano Commerciale"]);
    EXPECT_EQ(list[0]["Progressivo"], 1);
    EXPECT_EQ(list[1]["Progressivo"], 2);
    EXPECT_EQ(list[2]["Progressivo"], 1);
}

// A2's plan loaded into the editor and finished as it is: the items without plan selected with
// it, A1 before it among them, receive the same lines with A2's descriptions and dates.
TEST_F(WizardScenarioTest, AnItemWithoutPlanSelectedWithAGroupReceivesItsLines) {
    ASSERT_NO_FATAL_FAILURE(
        WritePlan(kBasePlan, R"({"row": 1, "Sel": false}, {"row": 3, "Sel": false})"));
    const Rows before = CommLines();
    ASSERT_NO_FATAL_FAILURE(WritePlan("", ""));
    const Rows after = CommLines();
    ASSERT_EQ(after.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        std::vector<DbValue> line = after[i];
        line[0] = "A2";
        EXPECT_EQ(line, before[i % 2]) << i;
    }
}

// Last year's plan copied: the descriptions stay, the dates are those of page 1; the items
// that have a plan this year ask first, and No keeps page 3.
TEST_F(WizardScenarioTest, CopyModeTakesLastYearsDescriptionsWithTheNewDates) {
    ASSERT_NO_FATAL_FAILURE(WritePlan(
        R"({"Descrizione": "Vecchio", "DiscountValue": 7, "Startingdate": "2025-01-01",
            "Endingdate": "2025-12-31"})",
        R"({"row": 3, "Sel": false})", "2025-06-01"));
    ASSERT_NO_FATAL_FAILURE(
        WritePlan(kBasePlan, R"({"row": 2, "Sel": false}, {"row": 3, "Sel": false})"));
    const std::string copy = R"({"pages": [
        {"header": {"Supplier": "S1", "CommDiscount": true, "CopyDiscount": true,
                    "Startingdate": "2026-04-01", "Endingdate": "2026-09-30"}}, {}, {}, {}],
        "answers": [")";
    CalicoreRun run = Run(kWizard, copy + R"(no"]})");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("Continuare la copia?"));
    EXPECT_EQ(Count("QV_ItemSuppCommDiscounts WHERE FiscalYear = 2026"), 2);

    run = Run(kWizard, copy + R"(yes"]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Piano commerciale copiato con successo."));
    EXPECT_EQ(Query("SELECT Item, Line, Description, DiscountValue, Startingdate, Endingdate "
                    "FROM QV_ItemSuppCommDiscounts WHERE FiscalYear = 2026 ORDER BY Item, Line"),
              (Rows{{"A1", 1LL, "Vecchio", 7.0, "2026-04-01 00:00:00", "2026-09-30 00:00:00"},
                    {"A2", 1LL, "Vecchio", 7.0, "2026-04-01 00:00:00", "2026-09-30 00:00:00"},
                    {"A4", 1LL, "Vecchio", 7.0, "2026-04-01 00:00:00", "2026-09-30 00:00:00"}}));
    EXPECT_EQ(Count("QV_ItemSuppCommDiscounts WHERE FiscalYear = 2025"), 2);
}

// Last year's plans that differ cannot be copied together.
TEST_F(WizardScenarioTest, CopyModeRefusesDifferentPlansOfLastYear) {
    ASSERT_NO_FATAL_FAILURE(
        WritePlan(R"({"Descrizione": "a", "DiscountValue": 7, "Startingdate": "2025-01-01"})",
                  R"({"row": 2, "Sel": false}, {"row": 3, "Sel": false})", "2025-06-01"));
    ASSERT_NO_FATAL_FAILURE(
        WritePlan(R"({"Descrizione": "b", "DiscountValue": 8, "Startingdate": "2025-01-01"})",
                  R"({"row": 1, "Sel": false}, {"row": 3, "Sel": false})", "2025-06-01"));
    const CalicoreRun run = Run(kWizard, R"({"pages": [
        {"header": {"Supplier": "S1", "CommDiscount": true, "CopyDiscount": true}}, {}, {}, {}]})");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("Sono stati selezionati Piani commerciali differenti."));
    EXPECT_EQ(Count("QV_ItemSuppCommDiscounts WHERE FiscalYear = 2026"), 0);
}

TEST_F(WizardScenarioTest, ThePagesRefuseWhatIsMissing) {
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"pages": [{"header": {"Supplier": null}}, {}]})",
         "Mancano dati essenziali per il Piano commerciale!"},
        {R"({"pages": [{"header": {"Supplier": "S1", "Startingdate": null}}, {}]})",
         "Mancano dati essenziali per il Piano commerciale!"},
        {R"({"pages": [{"header": {"Supplier": "S1"}}, {"header": {"Tutti": false}}, {}]})",
         "Nessuna categoria articolo selezionata."},
        {R"({"pages": [{"header": {"Supplier": "S1"}},
                       {"header": {"Tutti": false, "SelArticoli": true}}, {}]})",
         "Nessun articolo selezionato!"},
        {R"({"pages": [{"header": {"Supplier": "S1"}},
                       {"header": {"Tutti": false, "SelCatOmogenea": true}}, {}]})",
         "Nessuna categoria omogenea selezionata!"},
        {R"({"pages": [{"header": {"Supplier": "S1"}},
                       {"header": {"Tutti": false, "SelCatMerceologica": true}}, {}]})",
         "Nessuna categoria merceologica selezionata!"},
        {R"({"pages": [{"header": {"Supplier": "S1"}}, {}, {}, {}]})",
         "Mancano dati essenziali per il Piano commerciale."},
        {R"({"pages": [{"header": {"Supplier": "S1"}}, {}, {},
                       {"grid": "WizardCommPlan", "lines": [{"Descrizione": "x", "DiscountValue": 5}]}]})",
         "Mancano dati essenziali per il Piano commerciale."},
    };
    for (const auto& c : cases) {
        const CalicoreRun run = Run(kWizard, c.json);
        EXPECT_EQ(run.exitCode, 1) << c.json;
        EXPECT_THAT(run.output, HasSubstr(c.message)) << c.json;
    }
    EXPECT_EQ(Count("QV_ItemSuppDiscounts"), 0);
}

// The selections narrow the list: a range of items, a homogeneous category, the code's start.
TEST_F(WizardScenarioTest, TheSelectionsNarrowTheItemList) {
    const CalicoreRun run = Run(kWizard, R"({"pages": [{"header": {"Supplier": "S1"}},
        {"header": {"Tutti": false, "SelArticoli": true, "DaArticolo": "a2"}}, {}],
        "commands": [{}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto printed = nlohmann::json::parse(run.output.substr(run.output.find('{')));
    const auto& list = printed["grids"]["AnalisiConfermate"];
    ASSERT_EQ(list.size(), 1u) << list;
    EXPECT_EQ(list[0]["Articoli"], "A2");

    const CalicoreRun none = Run(kWizard, R"({"pages": [{"header": {"Supplier": "S1"}},
        {"header": {"Tutti": false, "CodiceInizia": "ZZ"}}, {}], "commands": [{}]})");
    ASSERT_EQ(none.exitCode, 0) << none.output;
    EXPECT_THAT(none.output, HasSubstr("Nessun articolo per le selezioni effettuate."));
}

// The editor emptied is refused and the stored lines stay; a failure while the lines are
// rewritten leaves every item with the lines it had.
TEST_F(WizardScenarioTest, ARefusedOrFailedFinishLeavesEveryItemsLinesAsTheyWere) {
    ASSERT_NO_FATAL_FAILURE(WritePlan(kBasePlan, R"({"row": 3, "Sel": false})"));
    const Rows before = CommLines();
    CalicoreRun run = Run(kWizard, R"({"pages": [
        {"header": {"Supplier": "S1", "CommDiscount": true}}, {}, {"lines": [{"row": 3, "Sel": false}]},
        {"grid": "WizardCommPlan", "lines": [{"row": 1, "delete": true}, {"row": 1, "delete": true}]}]})");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("Mancano dati essenziali per il Piano commerciale."));
    EXPECT_EQ(CommLines(), before);

    // Every item unticked: nothing would be written, and the run says so rather than success.
    run = Run(kWizard, R"({"pages": [
        {"header": {"Supplier": "S1", "CommDiscount": true}}, {},
        {"lines": [{"row": 1, "Sel": false}, {"row": 2, "Sel": false}, {"row": 3, "Sel": false}]},
        {"grid": "WizardCommPlan", "lines": [{"DiscountValue": 20, "Startingdate": "2026-01-01"}]}]})");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("Nessun articolo selezionato"));
    EXPECT_THAT(run.output, Not(HasSubstr("con successo")));
    EXPECT_EQ(CommLines(), before);

    FailInsertsInto("QV_ItemSuppCommDiscounts", "NEW.Item = 'A2'");
    run = Run(kWizard, R"({"pages": [
        {"header": {"Supplier": "S1", "CommDiscount": true}}, {}, {"lines": [{"row": 3, "Sel": false}]},
        {"grid": "WizardCommPlan", "lines": [{"row": 1, "DiscountValue": 20}]}]})");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("disk full"));
    EXPECT_EQ(CommLines(), before);
}

// Disabled lines are left out of the list's strings, and the rewrite deletes them with the rest.
TEST_F(WizardScenarioTest, DisabledLinesAreLeftOutOfTheListAndDeletedByTheRewrite) {
    ASSERT_NO_FATAL_FAILURE(
        WritePlan(kBasePlan, R"({"row": 2, "Sel": false}, {"row": 3, "Sel": false})"));
    ASSERT_NO_FATAL_FAILURE(ItemSupplierPlan("A1", "S1", "2026-03-10", "ItemSuppCommDiscounts",
                                             R"({"row": 2, "IsDisabled": true})"));
    const nlohmann::json list = ItemList();
    ASSERT_EQ(list.size(), 3u) << list;
    EXPECT_EQ(list[0]["Piano Commerciale"], "%10.500");
    ASSERT_NO_FATAL_FAILURE(WritePlan("", R"({"row": 2, "Sel": false}, {"row": 3, "Sel": false})"));
    EXPECT_EQ(CommLines(), (Rows{{"A1", 2026LL, 1LL, "Base", 10.5, "2026-01-01 00:00:00"}}));
}

// The toolbar button unticks every row, and ticks them again.
TEST_F(WizardScenarioTest, TheSelectButtonTicksOrUnticksEveryRow) {
    const CalicoreRun run = Run(kWizard, R"({"pages": [{"header": {"Supplier": "S1"}}, {}, {}],
        "commands": ["Seleziona/Deseleziona Articoli"]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto printed = nlohmann::json::parse(run.output.substr(run.output.find('{')));
    const auto& list = printed["grids"]["AnalisiConfermate"];
    ASSERT_EQ(list.size(), 3u) << list;
    for (const auto& row : list) EXPECT_EQ(row["Sel"], false) << row;
    // Its second image while it would tick them.
    ASSERT_EQ(printed["toolbar"].size(), 1u) << printed["toolbar"];
    EXPECT_EQ(printed["toolbar"][0]["id"], 28236);
    EXPECT_EQ(printed["toolbar"][0]["alternative"], true);
}

// Once the plan is written "&Fine" (the former "&Annulla") alone remains, and it closes the
// wizard.
TEST_F(WizardScenarioTest, AfterTheFinishOnlyFineRemains) {
    const std::string pages = R"({"pages": [{"header": {"Supplier": "S1"}}, {}, {},
        {"grid": "WizardCommPlan", "lines": [{"DiscountValue": 5, "Startingdate": "2026-01-01"}]}])";
    CalicoreRun run = Run(kWizard, pages + "}");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto printed = nlohmann::json::parse(run.output.substr(run.output.find('{')));
    EXPECT_EQ(printed["buttons"], nlohmann::json::parse(R"([
        {"name": "Back", "text": "< &Indietro", "shown": false},
        {"name": "Next", "text": "&Avanti >", "shown": false},
        {"name": "Cancel", "text": "&Fine", "shown": true}])"));
    EXPECT_EQ(printed["toolbar"][0]["alternative"], false);

    run = Run(kWizard, pages + R"(, "commands": ["Start", "Cancel"]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr(R"("closed": true)"));
}

// Plan wizards of several users on one supplier's plan, each adding a line of its own: a
// wizard whose items' lines another wrote since it listed them writes nothing, so no user's
// line is lost.
class PlanWizardsAtOnceTest : public WizardScenarioTest {
protected:
    // The wizard adding the line `description` to the plan of every item, as a command line.
    std::string AddingLine(const std::string& description) const {
        const std::filesystem::path file = folder / (description + ".json");
        std::ofstream(file) << R"({"pages": [
            {"header": {"Supplier": "S1", "CommDiscount": true}}, {}, {},
            {"grid": "WizardCommPlan", "lines": [{"Descrizione": ")"
                            << description
                            << R"(", "DiscountValue": 1, "Startingdate": "2026-01-01"}]}]})";
        return std::string("run ") + kWizard + " --db " + Db() + " --date 2026-03-10 --json '" +
               file.string() + "'";
    }
    // The descriptions of the lines of each item, in line order, one text an item.
    std::set<std::string> Plans() const {
        std::set<std::string> plans;
        for (const auto& row :
             Query("SELECT GROUP_CONCAT(Description, '+') FROM (SELECT Item, Description FROM "
                   "QV_ItemSuppCommDiscounts ORDER BY Item, Line) GROUP BY Item"))
            plans.insert(std::get<std::string>(row[0]));
        return plans;
    }
};

TEST_F(PlanWizardsAtOnceTest, AWizardThatReadLinesChangedSinceWritesNothing) {
    ASSERT_NO_FATAL_FAILURE(WritePlan(kBasePlan, ""));
    const MeetingRuns runs =
        RunCalicoreMeeting(AddingLine("W1"), 1, AddingLine("W2"), folder / "held");
    ASSERT_TRUE(runs.reached) << runs.held.output;
    ASSERT_EQ(runs.other.exitCode, 0) << runs.other.output;
    EXPECT_EQ(runs.held.exitCode, 1) << runs.held.output;
    EXPECT_THAT(runs.held.output, HasSubstr("changed by another user"));
    EXPECT_THAT(runs.held.output, Not(HasSubstr("con successo")));
    EXPECT_EQ(Plans(), (std::set<std::string>{"Base+Premio+W2"}));
}

// An item's pair with the supplier deleted while the wizard that listed it waits: no plan line
// is written for a pair that is gone, nor for any other item of the run.
TEST_F(PlanWizardsAtOnceTest, AWizardWritesNothingForAPairDeletedSinceItListedIt) {
    const MeetingRuns runs =
        RunCalicoreMeeting(AddingLine("W1"), 1,
                           "doc ERP.Items.Documents.ItemsSuppliers --db " + Db() +
                               " --date 2026-03-10 --key 'Item=A4&Supplier=S1' --delete",
                           folder / "held");
    ASSERT_TRUE(runs.reached) << runs.held.output;
    ASSERT_EQ(runs.other.exitCode, 0) << runs.other.output;
    EXPECT_EQ(runs.held.exitCode, 1) << runs.held.output;
    EXPECT_THAT(runs.held.output, HasSubstr("l'articolo A4 del fornitore S1 è cambiato nel "
                                            "frattempo (changed by another user"));
    EXPECT_EQ(Count("QV_ItemSuppCommDiscounts"), 0);
}

TEST_F(PlanWizardsAtOnceTest, ThreeWizardsAtOnceLoseNoLine) {
    ASSERT_NO_FATAL_FAILURE(WritePlan(kBasePlan, ""));
    std::string expected = "Base+Premio";
    for (int round = 0; round < 4; ++round) {
        std::vector<CalicoreRun> runs(3);
        std::vector<std::thread> users;
        for (size_t i = 0; i < runs.size(); ++i) {
            const std::string line =
                AddingLine("R" + std::to_string(round) + "U" + std::to_string(i));
            users.emplace_back([&runs, i, line] { runs[i] = RunCalicore(line); });
        }
        for (std::thread& user : users) user.join();
        // Each line written is there, after those written before it; none other is.
        const std::set<std::string> plans = Plans();
        ASSERT_EQ(plans.size(), 1u) << "every item keeps one plan";
        const std::string plan = *plans.begin();
        int written = 0;
        for (size_t i = 0; i < runs.size(); ++i) {
            const std::string line = "R" + std::to_string(round) + "U" + std::to_string(i);
            const bool stored = plan.find("+" + line) != std::string::npos;
            if (runs[i].exitCode == 0) {
                ++written;
                EXPECT_TRUE(stored) << line << " succeeded, yet its line is lost: " << plan;
            } else {
                EXPECT_EQ(runs[i].exitCode, 1) << runs[i].output;
                EXPECT_THAT(runs[i].output, HasSubstr("changed by another user"));
                EXPECT_FALSE(stored) << line << " failed, yet wrote: " << plan;
            }
        }
        EXPECT_GE(written, 1);
        EXPECT_EQ(plan.rfind(expected, 0), 0u) << plan;
        EXPECT_EQ(std::count(plan.begin(), plan.end(), '+'),
                  std::count(expected.begin(), expected.end(), '+') + written)
            << plan;
        expected = plan;
    }
}

}  // namespace
