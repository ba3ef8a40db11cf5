#pragma once
// The second write of a document, walked through calicore with every library loaded: a
// document entered as A and then changed into B leaves the whole company as entering B would
// have, and A entered and deleted as if it had never been; the change killed just before any
// of its commits leaves, once the next command has run, the company of A or the company of B,
// nothing in between.
//
// Companies are compared table by table, each table's rows as a multiset, without the
// columns that say nothing of what a document gives (see LeftOut): a surrogate id is handed
// out by a counter that a changed or deleted row has moved on; a document number is drawn from
// a counter that a deleted document does not give back; and a run's clock stamps its time of
// day on the rows it writes (the date alone is compared).
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "testing/CompanyFilesScenario.h"
#include "testing/CompanyRows.h"

namespace edit_roads {

using Command = CompanyFilesScenario::Command;

// Which comparison an intended difference applies to.
enum class Compared { Change, Deletion, Both };

// A difference a case intends: `column` of `table` (every column of it when null) is left out
// of the comparison `on`, for the reason `why` gives.
struct Allowed {
    const char* table;
    const char* column;
    const char* why;
    Compared on = Compared::Both;
};

// What the deletion of A is expected to do.
enum class Deletion { Removes, Refused };

// A company: seeded by "calicore demo --seed" or made with init, then given its master data.
struct Company {
    bool demo;
    std::vector<Command> masters;
};

struct Change {
    std::string name;
    const Company* company;
    // Entered on the company before A (or B), on both sides.
    std::vector<Command> before;
    // The command that enters A or B ("doc NS" or another road that stores one record), and
    // the document (NS) that changes and deletes it.
    std::string enter;
    std::string document;
    // The column of the stored record that names it; its value is read from A's output.
    std::string key;
    std::string a;
    // Typed on the stored A to make it B.
    std::string edit;
    std::string b;
    // Run after A or B is entered, before the change: a road that carries the document on.
    std::vector<Command> after = {};
    std::vector<Allowed> allowed = {};
    Deletion deletion = Deletion::Removes;
    // Run on the company once A is entered, before it is changed, and on the company before B
    // is entered: a parameter the change is to read anew.
    std::vector<Command> between = {};
    // The change is refused, as entering B is: it fails and leaves A as it was. Without a B
    // (empty), only the change is refused: it would take away what another document carries.
    bool refused = false;
    // Run after B in place of `after`, when B is carried on otherwise: a plan carries only a
    // line B has.
    std::vector<Command> afterB = {};
    // When `enter` is a batch that stores the record among others and prints none: the command
    // (find) that lists it, whose output names its key.
    std::string found = {};
};

// gtest names a case by its name (listed and run alone with --gtest_filter=*/NAME).
void PrintTo(const Change& change, std::ostream* out);

// A column is left out when its value is a surrogate id, a document number, a counter or a
// sequence number a table hands out in the order rows are written, or when `allowed` lets it
// differ on the comparison `on`.
bool LeftOut(const std::string& table, const std::string& column,
             const std::vector<Allowed>& allowed, Compared on);

std::vector<Allowed> Joined(std::initializer_list<std::vector<Allowed>> sets);

// The intended differences of the purchase documents: an item's last net costs are the costs
// the latest save wrote, and a purchase line keeps its number (see EditRoads.cpp).
extern const std::vector<Allowed> kCostsOfTheLatestSave;
extern const std::vector<Allowed> kCostsKeptByTheChange;
extern const std::vector<Allowed> kPurchaseLineNumbers;

// The three walks of one change, each on copies of the company before A, which is made once
// per build by the first test that needs it (see PreparedCompany) and copied into the test's
// folder.
class EditRoads : public CompanyFilesScenario {
protected:
    EditRoads() : CompanyFilesScenario("edit-roads-") {}

    void SetUp() override;
    // The company before A of `change`, as File("before").
    void Prepare(const Change& change) const;

    void ChangeLeavesTheCompanyAsEnteringItSo(const Change& change) const;
    void DeletionLeavesTheCompanyAsNeverEntered(const Change& change) const;
    void ChangeKilledAtAnyCommitLeavesAOrB(const Change& change) const;
    void ChangeRefusedAsEnteringItSo(const Change& change) const;

    // The company before A copied to `name`, with `json` entered and the roads after it run;
    // the value of its key column.
    std::string Entered(const Change& change, const std::string& name,
                        const std::string& json) const;
    Command Edit(const Change& change, const std::string& id) const;
    // The company's rows as the walks compare them.
    CompanyRows::Rows RowsOf(const Change& change, const std::filesystem::path& db,
                             Compared on) const;

private:
    Command Delete(const Change& change, const std::string& id) const;
    static std::string Why(const Change& change);
};

}  // namespace edit_roads
