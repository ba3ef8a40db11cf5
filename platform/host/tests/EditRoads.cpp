#include "EditRoads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <variant>

#include "PreparedCompany.h"
#include "testing/TestKillSetting.h"

namespace edit_roads {

namespace fs = std::filesystem;
using Rows = CompanyRows::Rows;

namespace {
// An item's balance of a month at zero (its stock, its fiscal figures) says what no row says:
// the item nothing moved.
bool AtZero(const std::vector<DbValue>& row) {
    if (row.empty() || (row[0] != DbValue(std::string("ERP_ItemsStorageQty")) &&
                        row[0] != DbValue(std::string("ERP_ItemsFiscalData"))))
        return false;
    for (const DbValue& value : row)
        if (const double* quantity = std::get_if<double>(&value); quantity && *quantity != 0)
            return false;
    return true;
}

// What makes the company before A: its seed, its masters, what the change enters first.
std::vector<Command> Recipe(const Change& change) {
    std::vector<Command> steps = {{change.company->demo ? "demo --seed" : "init", ""}};
    steps.insert(steps.end(), change.company->masters.begin(), change.company->masters.end());
    steps.insert(steps.end(), change.before.begin(), change.before.end());
    return steps;
}
}  // namespace

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

// A column is left out when its value is a surrogate id ("...Id", "..._Id", "...ID": handed
// out by a counter, so A changed keeps ids B entered never had), a document number (drawn from
// a counter a deleted document does not give back), or the counters themselves (whole tables,
// made when a counter is first drawn from), or a sequence number a table hands out in the order
// rows are written. A balance row at zero is left out whole (AtZero).
bool LeftOut(const std::string& table, const std::string& column,
             const std::vector<Allowed>& allowed, Compared on) {
    static const std::regex id(R"(.*(Id|_Id|ID|_id))");
    static const std::regex number(
        R"(DocNo|ContractNo|OrderNo|QuotationNo|SaleOrdNo|CargoPlanNo|LastNumber)");
    if (std::regex_match(column, id) || std::regex_match(column, number)) return true;
    if (table == "sqlite_sequence" || table == "ERP_SalesNumbering") return true;
    // A branch's loan movements and interventions are numbered in the order they were written.
    if (column == "Line" && (table == "QV_BranchInterventions" || table == "QV_FreeLoanMoviments"))
        return true;
    for (const Allowed& a : allowed)
        if (a.on != Compared::Both && a.on != on)
            continue;
        else if (table == a.table && (!a.column || column == a.column))
            return true;
    return false;
}

std::vector<Allowed> Joined(std::initializer_list<std::vector<Allowed>> sets) {
    std::vector<Allowed> all;
    for (const auto& set : sets) all.insert(all.end(), set.begin(), set.end());
    return all;
}

// An item's last net costs are the costs the latest save of a purchase document wrote, and a
// deletion or an edit that takes a line's item, the supplier or the month away gives back the
// costs of the documents that remain: a deletion leaves them as never entered.
const std::vector<Allowed> kCostsOfTheLatestSave = {};
const std::vector<Allowed> kCostsKeptByTheChange = {};
// A purchase line keeps its number for the documents that name it (the invoice that summarises
// a bill's line, the return of it, its goods and excise lines): a removed line's number is not
// given to the lines after it, as B entered afresh numbers them.
const std::vector<Allowed> kPurchaseLineNumbers = {
    {"ERP_PurchaseDocDetail", "Line", "purchase lines keep their numbers", Compared::Change},
    {"ERP_InventoryEntriesDetail", "PurchaseDocLine", "purchase lines keep their numbers",
     Compared::Change},
    {"QV_InlandDutyDoc", "Line", "purchase lines keep their numbers", Compared::Change}};

// The test's folder, without a company of its own: each starts from a prepared one.
void EditRoads::SetUp() {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    folder = fs::temp_directory_path() / ("edit-roads-" + std::to_string(stamp));
    fs::create_directories(folder);
}

void EditRoads::Prepare(const Change& change) const {
    const std::vector<Command> recipe = Recipe(change);
    const fs::path prepared = PreparedCompany::Of(recipe, [&](const fs::path& db) {
        ASSERT_NO_FATAL_FAILURE(Enter(db, recipe));
        ASSERT_EQ(Next(db).exitCode, 0);
    });
    ASSERT_FALSE(prepared.empty()) << "the company before A of " << change.name;
    CompanyRows::Copy(prepared, File("before"));
    // The files a step writes beside the company are the test's own.
    for (const Command& step : recipe)
        if (step.args.rfind("write ", 0) == 0) Enter(File("before"), {step});
}

Rows EditRoads::RowsOf(const Change& change, const fs::path& db, Compared on) const {
    Rows rows = CompanyRows::Of(db, [&](const std::string& table, const std::string& column) {
        return LeftOut(table, column, change.allowed, on);
    });
    std::erase_if(rows, AtZero);
    return rows;
}

// The company before A, copied to `name`, with `json` entered and the roads after it run;
// the value of the key column its output names. B is entered once the parameter the change
// reads anew has changed.
std::string EditRoads::Entered(const Change& change, const std::string& name,
                               const std::string& json) const {
    CompanyRows::Copy(File("before"), File(name));
    if (name == "b") Enter(File(name), change.between);
    ProgramRun run = On(File(name), {change.enter, json});
    EXPECT_EQ(run.exitCode, 0) << change.enter << "\n" << run.output;
    Enter(File(name), name == "b" && !change.afterB.empty() ? change.afterB : change.after);
    EXPECT_EQ(Next(File(name)).exitCode, 0);
    if (name != "b") Enter(File(name), change.between);
    if (!change.found.empty()) {
        run = On(File(name), {change.found, ""});
        EXPECT_EQ(run.exitCode, 0) << change.found << "\n" << run.output;
    }
    // The stored record's own columns, where the output has them: a line's columns may
    // name other documents under the same name.
    const size_t record = run.output.find("\"record\"");
    const std::string printed = run.output.substr(record == std::string::npos ? 0 : record);
    std::smatch found;
    const std::regex key("\"" + change.key + "\": (\\d+)");
    if (!std::regex_search(printed, found, key)) {
        ADD_FAILURE() << "no " << change.key << " in what was printed:\n" << run.output;
        return "";
    }
    return found[1];
}

Command EditRoads::Edit(const Change& change, const std::string& id) const {
    return {"doc " + change.document + " --key " + change.key + "=" + id, change.edit};
}

Command EditRoads::Delete(const Change& change, const std::string& id) const {
    return {"doc " + change.document + " --key " + change.key + "=" + id + " --delete", ""};
}

// Allowed differences, said when the comparison fails.
std::string EditRoads::Why(const Change& change) {
    std::string text;
    for (const Allowed& a : change.allowed)
        text += std::string("left out") +
                (a.on == Compared::Change     ? " of changes: "
                 : a.on == Compared::Deletion ? " of deletions: "
                                              : ": ") +
                a.table + "." + (a.column ? a.column : "*") + " (" + a.why + ")\n";
    return text;
}

// A change refused as entering B is leaves A as it was; without a B, the change alone is
// refused (it would take away what another document carries).
void EditRoads::ChangeRefusedAsEnteringItSo(const Change& change) const {
    if (!change.b.empty()) {
        CompanyRows::Copy(File("before"), File("b"));
        ASSERT_NO_FATAL_FAILURE(Enter(File("b"), change.between));
        const ProgramRun refused = On(File("b"), {change.enter, change.b});
        EXPECT_NE(refused.exitCode, 0) << "B entered is refused\n" << refused.output;
    }
    const std::string id = Entered(change, "a", change.a);
    ASSERT_NE(id, "");
    const Rows a = RowsOf(change, File("a"), Compared::Change);
    const ProgramRun run = On(File("a"), Edit(change, id));
    EXPECT_NE(run.exitCode, 0) << "A changed into B is refused\n" << run.output;
    ASSERT_EQ(Next(File("a")).exitCode, 0);
    EXPECT_EQ(CompanyRows::Difference(RowsOf(change, File("a"), Compared::Change), a, 20), "")
        << "a refused change leaves A as it was\n"
        << Why(change);
}

void EditRoads::ChangeLeavesTheCompanyAsEnteringItSo(const Change& change) const {
    if (change.refused) return ChangeRefusedAsEnteringItSo(change);
    ASSERT_NE(Entered(change, "b", change.b), "");
    const std::string id = Entered(change, "a", change.a);
    ASSERT_NE(id, "");
    const ProgramRun run = On(File("a"), Edit(change, id));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(Next(File("a")).exitCode, 0);
    EXPECT_EQ(CompanyRows::Difference(RowsOf(change, File("a"), Compared::Change),
                                      RowsOf(change, File("b"), Compared::Change), 20),
              "")
        << "A changed (+) against B entered (-)\n"
        << Why(change);
}

void EditRoads::DeletionLeavesTheCompanyAsNeverEntered(const Change& change) const {
    const std::string id = Entered(change, "a", change.a);
    ASSERT_NE(id, "");
    const Rows entered = RowsOf(change, File("a"), Compared::Deletion);
    const ProgramRun run = On(File("a"), Delete(change, id));
    ASSERT_EQ(Next(File("a")).exitCode, 0);
    if (change.deletion == Deletion::Refused) {
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_EQ(
            CompanyRows::Difference(RowsOf(change, File("a"), Compared::Deletion), entered, 20), "")
            << "a refused deletion leaves A as it was\n"
            << Why(change);
        return;
    }
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Never entered, under the parameters A was deleted under.
    CompanyRows::Copy(File("before"), File("never"));
    Enter(File("never"), change.between);
    EXPECT_EQ(CompanyRows::Difference(RowsOf(change, File("a"), Compared::Deletion),
                                      RowsOf(change, File("never"), Compared::Deletion), 20),
              "")
        << "A entered and deleted (+) against never entered (-)\n"
        << Why(change);
}

// Killed before each of its commits in turn, the change leaves A or B once the next command
// has finished what it owes. B here is A changed uninterrupted, so that a change that drifts
// from entering B (seen by the walk above) is not told twice.
void EditRoads::ChangeKilledAtAnyCommitLeavesAOrB(const Change& change) const {
    // A refused change commits nothing.
    if (change.refused) return;
    const std::string id = Entered(change, "a", change.a);
    ASSERT_NE(id, "");
    const Rows a = RowsOf(change, File("a"), Compared::Change);
    CompanyRows::Copy(File("a"), File("changed"));
    ASSERT_EQ(On(File("changed"), Edit(change, id)).exitCode, 0);
    ASSERT_EQ(Next(File("changed")).exitCode, 0);
    const Rows b = RowsOf(change, File("changed"), Compared::Change);
    int killed = 0;
    for (int n = 1; n <= 12; ++n) {
        const std::string setting = "commit:" + std::to_string(n);
        SCOPED_TRACE(setting);
        CompanyRows::Copy(File("a"), File("killed"));
        const ProgramRun run = [&] {
            const TestKillSetting kill(setting);
            return On(File("killed"), Edit(change, id));
        }();
        if (run.exitCode == 0) break;
        ++killed;
        EXPECT_TRUE(TestKillSetting::Killed(run.exitCode)) << run.output;
        const ProgramRun next = Next(File("killed"));
        EXPECT_EQ(next.exitCode, 0) << next.output;
        const Rows after = RowsOf(change, File("killed"), Compared::Change);
        if (after == a || CompanyRows::Difference(after, a) == "") continue;
        EXPECT_EQ(CompanyRows::Difference(after, b, 20), "")
            << "neither A nor B (against B above); against A (-):\n"
            << CompanyRows::Difference(after, a, 20) << Why(change);
    }
    EXPECT_GE(killed, 1) << "the change commits";
}

}  // namespace edit_roads
