// Every table that keeps one row per period, walked from what the libraries declare (PeriodRow):
// the same dated documents entered in order, entered late, changed and deleted in an earlier
// period, moved across a month end and the year end, saved before the new year is opened, with
// the period's closing run before and after the new year's documents, entered, changed, deleted
// and moved once the period is closed (where what the closing carries follows such a change),
// and with a kill at each commit, must leave the declared table's rows, and what the readings
// answer, as entering everything in order does. Each step is a run of the calicore program on a
// company seeded by "calicore demo --seed"; a declared table without a scenario below fails the
// walk.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "HostDocuments.h"
#include "PreparedCompany.h"
#include "ProgramRun.h"
#include "RoadCompanies.h"
#include "TempFolder.h"
#include "TestLibraries.h"
#include "host/LibraryLoader.h"
#include "host/LibraryManifest.h"
#include "tboledb/PeriodRow.h"
#include "tboledb/SqlConnection.h"

namespace {

namespace fs = std::filesystem;
using PeriodJson = nlohmann::ordered_json;
using PeriodRows = std::vector<std::vector<DbValue>>;
using namespace host_documents;

// One run of the program on its working date; "{folder}" in the json is the company's folder.
struct PeriodStep {
    std::string date;
    std::vector<std::string> args;
    PeriodJson json;
};

// A dated document of a scenario, and the change the walk makes to it and takes back.
struct PeriodDocument {
    std::string date;
    std::string ns;
    // Its header table, the id column that names it, and the header column of its date.
    std::string table;
    std::string id;
    std::string dateColumn;
    PeriodJson json;
    PeriodJson change;
    PeriodJson back;
};

// A run of the program that reads, on its working date: "call" or "show" and what follows it.
// Compared whole, or only the named fields of its answer.
struct PeriodReading {
    std::string date;
    std::vector<std::string> args;
    std::vector<std::string> fields;
};

struct PeriodScenario {
    // The declared table the scenario walks.
    std::string table;
    // Masters, made once in the prepared company.
    std::vector<PeriodStep> masters;
    // Run first on each copy of the company (what names its folder).
    std::vector<PeriodStep> onCopy;
    // Run once the new year is opened.
    std::vector<PeriodStep> newYear;
    // Documents of the old year, then of the new, each in date order.
    std::vector<PeriodDocument> oldYear;
    std::vector<PeriodDocument> newYearDocuments;
    // The run that closes the old year's period, made in the new year, and whether what it
    // carries follows a change of the old year made after it (else such a change wants the
    // closing run again, and is walked before it).
    std::vector<PeriodStep> closing;
    bool closingFollowed = false;
    // The scenario's rows of the table, and the columns compared beyond the declared ones.
    std::string rowsWhere;
    std::vector<std::string> figures;
    // Readings compared: queries, and runs of the program (functions called by name, documents
    // shown).
    std::vector<std::string> queries;
    std::vector<PeriodReading> readings;
};

PeriodJson SaleNote(const char* reason, int packs) {
    return {
        {"header", {{"ERP_SaleDoc_CustSupp", "BAR01"}, {"ERP_SaleDoc_InventoryReason", reason}}},
        {"lines", {{{"Item", "BIRRA66"}, {"Packs", packs}}}}};
}

PeriodDocument CratesDocument(const std::string& date, const char* ns, const char* reason,
                              int packs) {
    return {date,
            ns,
            "ERP_SaleDoc",
            "SaleDocId",
            "ERP_SaleDoc_DocumentDate",
            SaleNote(reason, packs),
            {{"lines", {{{"row", 1}, {"Packs", packs + 4}}}}},
            {{"lines", {{{"row", 1}, {"Packs", packs}}}}}};
}

PeriodDocument StampEntry(const std::string& date, int quantity, int from) {
    return {
        date,
        "ERP.Inventory.Documents.InventoryEntries",
        "ERP_InventoryEntries",
        "EntryId",
        "ERP_InventoryEntries_PostingDate",
        {{"header",
          {{"ERP_InventoryEntries_Reason", "STA"}, {"ERP_InventoryEntries_StoragePhase1", "SEDE"}}},
         {"lines",
          {{{"Item", "BIRRA66"},
            {"Qty", quantity},
            {"da contrassegno", from},
            {"serie contrassegno", "A"}}}}},
        {{"lines", {{{"row", 1}, {"Qty", quantity + 3}}}}},
        {{"lines", {{{"row", 1}, {"Qty", quantity}}}}}};
}

PeriodJson Protocol(int year, const char* number) {
    return {{"AnnoFiscale", std::to_string(year)}, {"NrProtocollo", number}, {"RigaRegistro", 0}};
}

// The stamp register the road companies share, and the month the customs runs send.
std::vector<PeriodStep> StampRegisterMasters() {
    std::vector<PeriodStep> steps;
    for (const RoadCompanies::Command& master : RoadCompanies::StampRegister())
        steps.push_back(
            {"2026-03-10", RoadCompanies::Words(master.args), PeriodJson::parse(master.json)});
    steps.push_back(
        {"2026-03-10",
         {"doc", "Calicore.QVTeleAccise.Documents.Periodi"},
         {{"header", {{"QV_Period_Period", "12"}, {"QV_Period_Description", "Dicembre"}}}}});
    return steps;
}

PeriodStep Supplier() {
    return {"2026-03-10",
            {"doc", "ERP.CustomersSuppliers.Documents.Suppliers"},
            {{"header", {{"ERP_CustSupp_CustSupp", "S2"}}}}};
}

// A bill of BIRRA66 from S2, who has no plan: a bottle's net net cost is its price. Changed to
// another price and back.
PeriodDocument BillDocument(const std::string& date, int bottles, double price, const char* lot) {
    PeriodJson line = {{"Item", "BIRRA66"},
                       {"UoM", "BT"},
                       {"NrColliAuto", false},
                       {"Qty", bottles},
                       {"UnitValue", price}};
    if (lot) line["Lot"] = lot;
    return {date,
            "ERP.Purchases.Documents.BillOfLading",
            "ERP_PurchaseDoc",
            "PurchaseDocId",
            "ERP_PurchaseDoc_DocumentDate",
            {{"header", {{"ERP_PurchaseDoc_Supplier", "S2"}, {"ERP_PurchaseDoc_Reason", "ACQ"}}},
             {"lines", {line}}},
            {{"lines", {{{"row", 1}, {"UnitValue", price + 0.5}}}}},
            {{"lines", {{{"row", 1}, {"UnitValue", price}}}}}};
}

// 100 bottles at 0.80 on 5 October and 50 at 1.00 on 20 November (of the lots given), and,
// with `sale`, 5 cases of 12 sold on 10 December: 90 on hand at the year's end.
std::vector<PeriodDocument> CostDocuments(bool sale, const char* october, const char* november) {
    std::vector<PeriodDocument> documents = {BillDocument("2026-10-05", 100, 0.8, october),
                                             BillDocument("2026-11-20", 50, 1.0, november)};
    if (sale) documents.push_back(CratesDocument("2026-12-10", kDeliveryNotes, "VEN", 5));
    return documents;
}

// The net net cost functions called by name and the item's net-cost tab, on dates of months
// with and without a row of their own.
std::vector<PeriodReading> CostReadings() {
    std::vector<PeriodReading> readings;
    for (const char* date : {"2026-12-15", "2027-01-15", "2027-03-15"}) {
        for (const char* function :
             {"__CommercialPlan_CalculateLastCost", "__CommercialPlan_CalculateAverageCost"})
            readings.push_back({date, {"call", function, "BIRRA66", date, "true"}, {}});
        readings.push_back({date,
                            {"show", "ERP.Items.Documents.Items", "--key", "Item=BIRRA66"},
                            {"LastCostNet", "NextLastCostNet", "AverageCostNet"}});
    }
    return readings;
}

// One entry per declared table: a new table is walked once its scenario is written here.
const std::vector<PeriodScenario>& Scenarios() {
    static const std::vector<PeriodScenario> scenarios = {
        // A customer's crates (and the goods he holds), per fiscal period.
        {.table = "ERP_ItemsStorageQty",
         .masters = {},
         .onCopy = {},
         .newYear = {},
         .oldYear = {CratesDocument("2026-10-15", kDeliveryNotes, "VEN", 4),
                     CratesDocument("2026-11-30", kReturns, "RESC", 2),
                     CratesDocument("2026-12-31", kDeliveryNotes, "VEN", 3)},
         .newYearDocuments = {CratesDocument("2027-01-04", kDeliveryNotes, "VEN", 1),
                              CratesDocument("2027-02-01", kReturns, "RESC", 1)},
         .closing = {},
         .rowsWhere = "Specificator = 'BAR01'",
         .figures = {"DeliveredQty", "ReturnedQty"},
         .queries = {},
         .readings = {{"2027-03-15",
                       {"call", "--state", "__VuotiStorageValuation_Create",
                        "__VuotiVenditeValuation_OnHandToDateByStorage", "2027-03-15", "0",
                        "CASSA12", "VUOTI", "103:0", "BAR01"},
                       {}}}},
        // The excise registers' numbering, per year: the stamp register here.
        {.table = "QV_RegisterProtocol",
         .masters = StampRegisterMasters(),
         .onCopy = {{"2026-03-10",
                     {"doc", "Calicore.QVTeleAccise.Documents.TeleAcciseDefault"},
                     {{"header",
                       {{"QV_TeleAcciseDefault_OfficeCode", "ITUF1234"},
                        {"QV_TeleAcciseDefault_CodeUA", "UA01"},
                        {"QV_TeleAcciseDefault_BranchProgressive", "1"},
                        {"QV_TeleAcciseDefault_DutyRepository", "IT00DEP00001"},
                        {"QV_TeleAcciseDefault_AnhydrousUM", "LA"},
                        {"QV_TeleAcciseDefault_HydrateUM", "LI"},
                        {"QV_TeleAcciseDefault_MonthlyExport", true},
                        {"QV_TeleAcciseDefault_PathFile", "{folder}"}}}}}},
         .newYear = {{"2027-01-02",
                      {"doc", "Calicore.QVTeleAccise.Documents.ProtocolliRegistri", "--key",
                       "RegisterType=X"},
                      {{"lines", {Protocol(2027, "P-27")}}}}},
         .oldYear = {StampEntry("2026-12-10", 4, 1001), StampEntry("2026-12-31", 12, 1005)},
         .newYearDocuments = {StampEntry("2027-01-02", 5, 1017)},
         .closing = {{"2027-01-05",
                      {"run", "Calicore.QVTeleAccise.BatchDocuments.ExportDogana"},
                      {{"header", {{"AnnoRif", 2026}, {"PeriodoRif", "12"}}}}}},
         .rowsWhere = "RegisterType = 'X'",
         .figures = {"ProtocolNo", "RegisterLine"},
         .queries = {"SELECT e.PostingDate, d.Qty, d.QV_RegisterLine FROM "
                     "ERP_InventoryEntriesDetail d JOIN ERP_InventoryEntries e ON e.EntryId = "
                     "d.EntryId WHERE e.Reason = 'STA' ORDER BY e.PostingDate, d.Qty"},
         .readings = {}},
        // An item's month costs, and its new year's opening from the inventory closing.
        {.table = "ERP_ItemsFiscalData",
         .masters = {Supplier()},
         .onCopy = {},
         .newYear = {},
         .oldYear = CostDocuments(true, nullptr, nullptr),
         .newYearDocuments = {BillDocument("2027-02-10", 30, 1.2, nullptr)},
         .closing = {{"2027-01-05",
                      {"run", "ERP.Inventory.BatchDocuments.InventoryClosing"},
                      {{"header", {{"FiscalYear", 2026}}}}}},
         .closingFollowed = true,
         .rowsWhere = "Item = 'BIRRA66' AND Storage = '-'",
         .figures = {"LastCost", "StandardCost"},
         .queries = {},
         .readings = CostReadings()},
        // A lot's costs, its latest bill's: L1 bought in October and again in February, L2 in
        // November.
        {.table = "ERP_Lots",
         .masters = {Supplier(),
                     {"2026-03-10",
                      {"doc", "ERP.Items.Documents.Items", "--key", "Item=BIRRA66"},
                      {{"header", {{"ERP_ItemsGoodsData_LotManaged", true}}}}},
                     {"2026-03-10",
                      {"doc", "ERP.Inventory.Documents.Lots", "--key", "Item=BIRRA66"},
                      {{"lines", {{{"Lot", "L1"}}, {{"Lot", "L2"}}}}}}},
         .onCopy = {},
         .newYear = {},
         .oldYear = CostDocuments(false, "L1", "L2"),
         .newYearDocuments = {BillDocument("2027-02-10", 30, 1.2, "L1")},
         .closing = {},
         .rowsWhere = "Item = 'BIRRA66'",
         .figures = {},
         .queries = {},
         .readings = {}},
    };
    return scenarios;
}

// The ways the same documents reach the company.
enum class Ordering {
    InOrder,
    Late,
    ChangedAndDeleted,
    ChangedAfterTheClosing,
    KilledAfterTheClosingAtFirstCommit,
    KilledAfterTheClosingAtSecondCommit,
    Moved,
    BeforeTheYearIsOpened,
    ClosingAfterTheNewYear,
    KilledAtFirstCommit,
    KilledAtSecondCommit,
};

const char* NameOf(Ordering ordering) {
    switch (ordering) {
        case Ordering::InOrder:
            return "InOrder";
        case Ordering::Late:
            return "Late";
        case Ordering::ChangedAndDeleted:
            return "ChangedAndDeleted";
        case Ordering::ChangedAfterTheClosing:
            return "ChangedAfterTheClosing";
        case Ordering::KilledAfterTheClosingAtFirstCommit:
            return "KilledAfterTheClosingAtFirstCommit";
        case Ordering::KilledAfterTheClosingAtSecondCommit:
            return "KilledAfterTheClosingAtSecondCommit";
        case Ordering::Moved:
            return "Moved";
        case Ordering::BeforeTheYearIsOpened:
            return "BeforeTheYearIsOpened";
        case Ordering::ClosingAfterTheNewYear:
            return "ClosingAfterTheNewYear";
        case Ordering::KilledAtFirstCommit:
            return "KilledAtFirstCommit";
        case Ordering::KilledAtSecondCommit:
            return "KilledAtSecondCommit";
    }
    return "";
}

// What the libraries declare.
std::vector<PeriodRow> DeclaredPeriods() {
    SqlConnection company;
    company.Open(":memory:", true);
    LibraryLoader loader;
    loader.LoadManifest(TestLibraries::LibDir() / LibraryManifest::kFileName, &company);
    return company.GetCatalog().GetPeriods();
}

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

// One company of a walk: its folder, the steps run on it, and what it reads.
class WalkedCompany {
public:
    WalkedCompany(const PeriodScenario& scenario, const fs::path& prepared) : m_Scenario(scenario) {
        fs::copy_file(prepared, Db());
    }

    ProgramRun Run(const PeriodStep& step, const char* kill = nullptr) const {
        std::vector<std::string> args = step.args;
        args.insert(args.end(), {"--db", Db(), "--date", step.date});
        if (!step.json.is_null()) {
            std::string text = step.json.dump();
            for (std::size_t at; (at = text.find("{folder}")) != std::string::npos;)
                text.replace(at, 8, m_Folder.Path().string());
            std::ofstream(m_Folder.Path() / "step.json") << text;
            args.insert(args.end(), {"--json", (m_Folder.Path() / "step.json").string()});
        }
        if (kill) setenv("CALICORE_TEST_KILL", kill, 1);
        ProgramRun run = ProgramRun::Of(Program(), args, m_Folder.Path());
        if (kill) unsetenv("CALICORE_TEST_KILL");
        return run;
    }
    // A step that must succeed; with a kill point, first killed there and then completed: the
    // next program completes what a killed save owes, and a step killed before its first
    // commit is run again.
    void Step(const PeriodStep& step, const char* kill = nullptr) const {
        if (kill) {
            const ProgramRun killed = Run(step, kill);
            if (killed.exitCode != -1) {
                ASSERT_EQ(killed.exitCode, 0) << Joined(step.args) << "\n" << killed.err;
                return;
            }
            const ProgramRun next = Run({step.date, {"init"}, nullptr});
            ASSERT_EQ(next.exitCode, 0) << next.err;
            if (std::string(kill) != "commit:1") return;
        }
        const ProgramRun run = Run(step);
        ASSERT_EQ(run.exitCode, 0) << Joined(step.args) << " on " << step.date << "\n"
                                   << run.err << run.out;
    }
    void Steps(const std::vector<PeriodStep>& steps, const char* kill = nullptr) const {
        for (const PeriodStep& step : steps) ASSERT_NO_FATAL_FAILURE(Step(step, kill));
    }
    // The document entered on `working`, dated `date`; its id.
    long long Enter(const PeriodDocument& document, const std::string& working,
                    const std::string& date, const char* kill = nullptr) const {
        PeriodJson json = document.json;
        json["header"][document.dateColumn] = date;
        const long long before = LastId(document);
        Step({working, {"doc", document.ns}, json}, kill);
        const long long id = LastId(document);
        EXPECT_GT(id, before) << document.ns << " on " << date;
        return id;
    }
    void Edit(const PeriodDocument& document, long long id, const std::string& working,
              const PeriodJson& json, const char* kill = nullptr) const {
        Step({working, {"doc", document.ns, "--key", document.id + "=" + std::to_string(id)}, json},
             kill);
    }
    void Delete(const PeriodDocument& document, long long id, const std::string& working,
                const char* kill = nullptr) const {
        Step({working,
              {"doc", document.ns, "--key", document.id + "=" + std::to_string(id), "--delete"},
              nullptr},
             kill);
    }
    void OpenYear(const std::string& working, const char* kill = nullptr) const {
        Step({working,
              {"doc", "ERP.Company.Documents.FiscalYears"},
              {{"header", {{"ERP_CompanyFiscalYears_FiscalYear", 2027}}}}},
             kill);
        Steps(m_Scenario.newYear, kill);
    }

    // The declared table's rows of the scenario, and each reading.
    std::vector<std::string> Figures(const PeriodRow& declared) const {
        std::vector<std::string> columns = declared.keys;
        for (const auto* list : {&declared.periods, &declared.carried, &m_Scenario.figures})
            columns.insert(columns.end(), list->begin(), list->end());
        std::string select;
        for (const std::string& column : columns) select += (select.empty() ? "" : ", ") + column;
        std::string order;
        for (const auto* list : {&declared.keys, &declared.periods})
            for (const std::string& column : *list) order += (order.empty() ? "" : ", ") + column;
        std::vector<std::string> figures = {
            Text(Query("SELECT " + select + " FROM " + declared.table + " WHERE " +
                       m_Scenario.rowsWhere + " ORDER BY " + order))};
        for (const std::string& query : m_Scenario.queries) figures.push_back(Text(Query(query)));
        for (const PeriodReading& reading : m_Scenario.readings)
            figures.push_back(Joined(reading.args) + " on " + reading.date + " => " +
                              Read(reading));
        return figures;
    }
    // A reading's answer, or its fields. The options go before what a call calls, and after
    // the document shown.
    std::string Read(const PeriodReading& reading) const {
        std::vector<std::string> args = reading.args;
        args.insert(args.begin() + (args[0] == "call" ? 1 : 2),
                    {"--db", Db(), "--date", reading.date});
        const ProgramRun run = ProgramRun::Of(Program(), args, m_Folder.Path());
        EXPECT_EQ(run.exitCode, 0) << Joined(reading.args) << "\n" << run.err;
        if (reading.fields.empty()) return run.out;
        std::string fields;
        for (const std::string& field : reading.fields) {
            const std::string name = "\"" + field + "\"";
            const std::size_t at = run.out.find(name);
            fields += at == std::string::npos
                          ? name + ": none; "
                          : run.out.substr(at, run.out.find_first_of(",}", at) - at) + "; ";
        }
        return fields;
    }

    std::string Db() const { return (m_Folder.Path() / "company.db").string(); }

private:
    static fs::path Program() { return TestLibraries::LibDir() / ".." / "bin" / "calicore"; }
    PeriodRows Query(const std::string& sql) const {
        SqlConnection company;
        company.Open(Db(), false);
        return company.Query(sql);
    }
    static std::string Text(const PeriodRows& rows) {
        std::ostringstream text;
        for (const auto& row : rows) {
            for (const DbValue& value : row) {
                if (const auto* number = std::get_if<double>(&value))
                    text << (std::abs(*number) < 1e-9 ? 0.0 : *number);
                else if (const auto* integer = std::get_if<long long>(&value))
                    text << *integer;
                else if (const auto* word = std::get_if<std::string>(&value))
                    text << *word;
                text << '|';
            }
            text << '\n';
        }
        return text.str();
    }
    long long LastId(const PeriodDocument& document) const {
        const PeriodRows rows =
            Query("SELECT COALESCE(MAX(" + document.id + "), 0) FROM " + document.table);
        return std::get<long long>(rows[0][0]);
    }

    const PeriodScenario& m_Scenario;
    TempFolder m_Folder;
};

// All a scenario enters, so that a changed scenario is walked in order again.
std::string Text(const PeriodScenario& s) {
    PeriodJson text = PeriodJson::array();
    for (const auto* steps : {&s.masters, &s.onCopy, &s.newYear, &s.closing})
        for (const PeriodStep& step : *steps) text.push_back({step.date, step.args, step.json});
    for (const auto* documents : {&s.oldYear, &s.newYearDocuments})
        for (const PeriodDocument& d : *documents)
            text.push_back({d.date, d.ns, d.json, d.change, d.back});
    return text.dump();
}

// The seeded company with the scenario's masters, made once per build.
fs::path Prepared(const PeriodScenario& scenario) {
    std::vector<CompanyFilesScenario::Command> recipe = {
        {"period walk: demo --seed --date 2026-03-10", ""}};
    for (const PeriodStep& step : scenario.masters)
        recipe.push_back({step.date + " " + Joined(step.args), step.json.dump()});
    return PreparedCompany::Of(recipe, [&](const fs::path& db) {
        const TempFolder folder;
        const ProgramRun seed = ProgramRun::Of(
            TestLibraries::LibDir() / ".." / "bin" / "calicore",
            {"demo", "--seed", "--db", db.string(), "--date", "2026-03-10"}, folder.Path());
        ASSERT_EQ(seed.exitCode, 0) << seed.err;
        for (const PeriodStep& step : scenario.masters) {
            std::vector<std::string> args = step.args;
            args.insert(args.end(), {"--db", db.string(), "--date", step.date});
            std::ofstream(folder.Path() / "step.json") << step.json.dump();
            args.insert(args.end(), {"--json", (folder.Path() / "step.json").string()});
            const ProgramRun run = ProgramRun::Of(
                TestLibraries::LibDir() / ".." / "bin" / "calicore", args, folder.Path());
            ASSERT_EQ(run.exitCode, 0) << Joined(step.args) << "\n" << run.err;
        }
    });
}

// The last day of the month before a date's (YYYY-MM-DD).
std::string LastDayOfMonthBefore(const std::string& date) {
    int year = std::stoi(date.substr(0, 4));
    int month = std::stoi(date.substr(5, 2)) - 1;
    if (month == 0) {
        month = 12;
        --year;
    }
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = days[month - 1] + (month == 2 && leap ? 1 : 0);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, last);
    return text;
}

// The documents reach the company the ordering's way.
void Walk(const WalkedCompany& company, const PeriodScenario& s, Ordering ordering) {
    const std::string lastOld = s.oldYear.back().date;
    const bool afterTheClosing = ordering == Ordering::ChangedAfterTheClosing ||
                                 ordering == Ordering::KilledAfterTheClosingAtFirstCommit ||
                                 ordering == Ordering::KilledAfterTheClosingAtSecondCommit;
    const char* killed = ordering == Ordering::KilledAtFirstCommit ||
                                 ordering == Ordering::KilledAfterTheClosingAtFirstCommit
                             ? "commit:1"
                         : ordering == Ordering::KilledAtSecondCommit ||
                                 ordering == Ordering::KilledAfterTheClosingAtSecondCommit
                             ? "commit:2"
                             : nullptr;
    // Killed at each step entering in order, or at each step made once the year is closed.
    const char* kill = afterTheClosing ? nullptr : killed;
    const char* lateKill = afterTheClosing ? killed : nullptr;
    ASSERT_NO_FATAL_FAILURE(company.Steps(s.onCopy));
    std::vector<long long> ids;
    switch (ordering) {
        case Ordering::Late:
            // Every old-year document entered on the old year's last day, latest first.
            for (auto it = s.oldYear.rbegin(); it != s.oldYear.rend(); ++it)
                company.Enter(*it, lastOld, it->date);
            break;
        case Ordering::BeforeTheYearIsOpened: {
            // The last entered in January, before the new year is opened, and every one saved
            // again there unchanged.
            for (const PeriodDocument& d : s.oldYear)
                ids.push_back(
                    company.Enter(d, &d == &s.oldYear.back() ? "2027-01-05" : d.date, d.date));
            for (std::size_t i = 0; i < ids.size(); ++i)
                company.Edit(s.oldYear[i], ids[i], "2027-01-06", PeriodJson::object());
            ids.clear();
            break;
        }
        case Ordering::Moved:
            // The first entered on the last day of the month before and moved forward across
            // the month end; the last entered in the new year and moved back across the year end.
            ASSERT_NO_FATAL_FAILURE(company.OpenYear("2026-12-31"));
            for (std::size_t i = 0; i < s.oldYear.size(); ++i) {
                const PeriodDocument& d = s.oldYear[i];
                const bool last = i + 1 == s.oldYear.size();
                const std::string first = i == 0 ? LastDayOfMonthBefore(d.date)
                                          : last ? "2027-01-02"
                                                 : d.date;
                const long long id = company.Enter(d, first, first);
                if (first != d.date)
                    company.Edit(d, id, last ? first : d.date,
                                 {{"header", {{d.dateColumn, d.date}}}});
            }
            break;
        case Ordering::ChangedAfterTheClosing:
        case Ordering::KilledAfterTheClosingAtFirstCommit:
        case Ordering::KilledAfterTheClosingAtSecondCommit:
            // The first and the last are entered only once the year is closed; those between
            // entered changed, to be corrected then.
            ids.assign(s.oldYear.size(), 0);
            for (std::size_t i = 1; i + 1 < s.oldYear.size(); ++i) {
                const PeriodDocument& d = s.oldYear[i];
                ids[i] = company.Enter(d, d.date, d.date);
                company.Edit(d, ids[i], d.date, d.change);
            }
            break;
        default:
            for (const PeriodDocument& d : s.oldYear)
                ids.push_back(company.Enter(d, d.date, d.date, kill));
    }
    if (::testing::Test::HasFatalFailure()) return;
    if (ordering != Ordering::Moved) {
        ASSERT_NO_FATAL_FAILURE(company.OpenYear("2026-12-31", kill));
    }
    const bool closingLast =
        ordering == Ordering::ClosingAfterTheNewYear || ordering == Ordering::ChangedAndDeleted;
    if (!closingLast) {
        ASSERT_NO_FATAL_FAILURE(company.Steps(s.closing, kill));
    }
    for (const PeriodDocument& d : s.newYearDocuments) company.Enter(d, d.date, d.date, kill);
    if (afterTheClosing) {
        const std::string late = s.newYearDocuments.back().date;
        for (std::size_t i = 1; i + 1 < ids.size(); ++i)
            company.Edit(s.oldYear[i], ids[i], late, s.oldYear[i].back, lateKill);
        for (const std::size_t i : {std::size_t{0}, ids.size() - 1})
            ids[i] = company.Enter(s.oldYear[i], late, s.oldYear[i].date, lateKill);
    }
    if (ordering == Ordering::ChangedAndDeleted || afterTheClosing) {
        // Once the new year holds its documents: a copy of the first entered in the old year
        // and deleted, and each old-year document changed and changed back.
        const std::string late = s.newYearDocuments.back().date;
        const PeriodDocument& first = s.oldYear.front();
        company.Delete(first, company.Enter(first, late, first.date, lateKill), late, lateKill);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            company.Edit(s.oldYear[i], ids[i], late, s.oldYear[i].change, lateKill);
            company.Edit(s.oldYear[i], ids[i], late, s.oldYear[i].back, lateKill);
        }
    }
    if (afterTheClosing) {
        // The old year's last document moved into the new year and back.
        const std::string late = s.newYearDocuments.back().date;
        const PeriodDocument& last = s.oldYear.back();
        company.Edit(last, ids.back(), late, {{"header", {{last.dateColumn, "2027-01-04"}}}},
                     lateKill);
        company.Edit(last, ids.back(), late, {{"header", {{last.dateColumn, last.date}}}},
                     lateKill);
    }
    if (closingLast) {
        ASSERT_NO_FATAL_FAILURE(company.Steps(s.closing));
    }
}

class PeriodWalk : public ::testing::TestWithParam<std::tuple<std::size_t, Ordering>> {};

TEST(PeriodWalkDeclarations, EveryDeclaredTableHasAScenario) {
    const std::vector<PeriodRow> declared = DeclaredPeriods();
    ASSERT_FALSE(declared.empty());
    for (const PeriodRow& row : declared) {
        bool walked = false;
        for (const PeriodScenario& scenario : Scenarios()) walked |= scenario.table == row.table;
        EXPECT_TRUE(walked) << row.table << " keeps one row per " << PeriodRow::NameOf(row.period)
                            << " and has no scenario in the period walk";
    }
}

TEST_P(PeriodWalk, GivesTheRowsOfEnteringInOrder) {
    const PeriodScenario& scenario = Scenarios()[std::get<0>(GetParam())];
    const Ordering ordering = std::get<1>(GetParam());
    const bool afterTheClosing = ordering == Ordering::ChangedAfterTheClosing ||
                                 ordering == Ordering::KilledAfterTheClosingAtFirstCommit ||
                                 ordering == Ordering::KilledAfterTheClosingAtSecondCommit;
    if (afterTheClosing && !scenario.closingFollowed)
        GTEST_SKIP() << scenario.table << ": no closing that a change after it follows";
    const std::vector<PeriodRow> declared = DeclaredPeriods();
    const PeriodRow* row = nullptr;
    for (const PeriodRow& each : declared)
        if (each.table == scenario.table) row = &each;
    ASSERT_NE(row, nullptr) << scenario.table << " is no longer declared";
    const fs::path prepared = Prepared(scenario);
    ASSERT_FALSE(prepared.empty());

    // Entering everything in order, made once per build.
    const fs::path inOrder = PreparedCompany::Of(
        {{"period walk in order: " + scenario.table, Text(scenario)}}, [&](const fs::path& db) {
            const WalkedCompany company(scenario, prepared);
            ASSERT_NO_FATAL_FAILURE(Walk(company, scenario, Ordering::InOrder));
            fs::copy_file(company.Db(), db);
        });
    ASSERT_FALSE(inOrder.empty());
    const WalkedCompany baseline(scenario, inOrder);
    const WalkedCompany walked(scenario, prepared);
    ASSERT_NO_FATAL_FAILURE(Walk(walked, scenario, ordering));
    EXPECT_EQ(walked.Figures(*row), baseline.Figures(*row)) << NameOf(ordering);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, PeriodWalk,
    ::testing::Combine(::testing::Range<std::size_t>(0, Scenarios().size()),
                       ::testing::Values(Ordering::Late, Ordering::ChangedAndDeleted,
                                         Ordering::ChangedAfterTheClosing,
                                         Ordering::KilledAfterTheClosingAtFirstCommit,
                                         Ordering::KilledAfterTheClosingAtSecondCommit,
                                         Ordering::Moved, Ordering::BeforeTheYearIsOpened,
                                         Ordering::ClosingAfterTheNewYear,
                                         Ordering::KilledAtFirstCommit,
                                         Ordering::KilledAtSecondCommit)),
    [](const auto& info) {
        return Scenarios()[std::get<0>(info.param)].table + "_" + NameOf(std::get<1>(info.param));
    });

}  // namespace
