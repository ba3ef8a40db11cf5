// What a person may type, as every library of the manifest declares it: each number, date and
// code of every document's header and grids carries a declared range (or says it takes any
// value, and why), and a value the range refuses is refused through calicore as it is typed,
// naming the range, with nothing stored.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PreparedCompany.h"
#include "ProgramRun.h"
#include "TempFolder.h"
#include "TestLibraries.h"
#include "ranges/FieldsNotYetDeclared.h"
#include "tboledb/SqlConnection.h"
#include "testing/CalicoreScenario.h"

// Named, not anonymous: the program's files are built together and have names of their own.
namespace declared_ranges {

using Json = nlohmann::ordered_json;

// A field or a grid's column of one document, as describe gives it.
struct Field {
    std::string document;
    std::string grid;  // empty for a header field
    Json described;

    std::string Name() const { return described["name"].get<std::string>(); }
    std::string Type() const { return described["type"].get<std::string>(); }
    std::string Stored() const { return described.value("stored", std::string()); }
    bool IsNumber() const {
        static const std::set<std::string> numbers = {"whole number", "number", "money", "quantity",
                                                      "percent"};
        return numbers.count(Type()) > 0;
    }
    bool IsDate() const { return Type() == "date"; }
    // A text naming a record: a lookup finds it.
    bool IsCode() const { return Type() == "text" && described.contains("lookup"); }
    // A code the lookup refuses when its table lacks it holds its own range.
    bool LookupHoldsIt() const { return IsCode() && described["lookup"].value("mustExist", false); }
    std::string Shown() const {
        return document + (grid.empty() ? " field " : " grid " + grid + " column ") + Name() +
               (Stored().empty() ? "" : " (" + Stored() + ")");
    }
};

// A value of the walk and whether the field's declared range refuses it.
struct Probe {
    std::string text;
    bool refused;
};

// What the walk types into a number: one below zero, a fraction, one past 32 bits, one past
// what an amount holds in a line's arithmetic.
std::vector<Probe> NumberProbes(const Json& range) {
    std::vector<Probe> probes;
    for (const double value : {-1.0, 2.5, 2147483648.0, 1e11}) {
        bool refused = false;
        if (range.contains("least") && value < range["least"].get<double>()) refused = true;
        if (range.contains("most") && value > range["most"].get<double>()) refused = true;
        if (range.value("whole", false) && value != std::floor(value)) refused = true;
        std::ostringstream text;
        text.precision(15);
        text << value;
        probes.push_back({text.str(), refused});
    }
    return probes;
}

// A code no range of characters takes, and one a character wider than the range's width.
std::vector<Probe> CodeProbes(const Json& range) {
    std::vector<Probe> probes;
    if (range.contains("characters")) probes.push_back({"A/B C", true});
    if (range.contains("width"))
        probes.push_back({std::string(range["width"].get<size_t>() + 1, 'Z'), true});
    return probes;
}

// Fields that hold one kind of value (an alcohol degree, a distance, a sequence number, a time
// of the day) take one range, whatever table keeps them: each meaning is described in one text,
// and each meaning is held by some field described.
void ExpectOneRangePerMeaning(const std::vector<Field>& fields) {
    std::map<std::string, std::map<std::string, std::string>> texts;  // meaning: text, a field
    for (const Field& field : fields) {
        if (!field.described.contains("range")) continue;
        const Json& range = field.described["range"];
        if (!range.contains("meaning")) continue;
        texts[range["meaning"].get<std::string>()].emplace(range["text"].get<std::string>(),
                                                           field.Shown());
    }
    for (const auto& [meaning, described] : texts) {
        std::string shown;
        for (const auto& [text, field] : described) shown += "\n  " + text + ": " + field;
        EXPECT_EQ(described.size(), 1u) << meaning << " is described otherwise:" << shown;
    }
    for (const char* meaning :
         {"an alcohol degree", "a distance", "a sequence number", "a time of the day"})
        EXPECT_EQ(texts.count(meaning), 1u) << meaning << " is held by no field described";
}

// The seeded company, made once per build.
const std::vector<CompanyFilesScenario::Command> kSeeded = {{"demo --seed", ""}};
// Its documents and what describe prints of each, asked once per build.
const std::vector<CompanyFilesScenario::Command> kDescribed = {{"demo --seed", ""},
                                                               {"describe every document", ""}};

class DeclaredRangesTest : public ::testing::Test {
protected:
    // One seeded company and every document's description, read once.
    static void SetUpTestSuite() {
        s_pSeeded = new TempFolder;
        s_pFields = new std::vector<Field>;
        const std::filesystem::path seeded =
            PreparedCompany::Of(kSeeded, [](const std::filesystem::path& db) {
                const ProgramRun seed = ProgramRun::Of(
                    Program(), {"demo", "--seed", "--db", db.string()}, s_pSeeded->Path());
                ASSERT_EQ(seed.exitCode, 0) << seed.err;
            });
        ASSERT_FALSE(seeded.empty());
        std::filesystem::copy_file(seeded, SeededDb());
        s_pSeededRows = new std::vector<std::vector<DbValue>>(Dump(SeededDb()));
        const std::filesystem::path described =
            PreparedCompany::Of(kDescribed, DescribeEveryDocument, ".json");
        ASSERT_FALSE(described.empty());
        for (const Json& document : Json::parse(std::ifstream(described))) {
            const std::string ns = document["namespace"].get<std::string>();
            for (const Json& field : document["described"]["fields"])
                s_pFields->push_back({ns, "", field});
            for (const Json& grid : document["described"]["grids"])
                for (const Json& column : grid["columns"])
                    s_pFields->push_back({ns, grid["name"].get<std::string>(), column});
        }
    }
    // Each document the seeded company lists, with what describe prints of it, into `file`.
    static void DescribeEveryDocument(const std::filesystem::path& file) {
        const ProgramRun list =
            ProgramRun::Of(Program(), {"list", "--db", SeededDb()}, s_pSeeded->Path());
        ASSERT_EQ(list.exitCode, 0) << list.err;
        std::vector<std::string> documents;
        for (const Json& entry : Json::parse(list.out))
            if (entry["kind"] == "document")
                documents.push_back(entry["namespace"].get<std::string>());
        // A few at once, each in a folder of its own: describe only reads the company.
        const auto describe = [](const std::string& ns, size_t at) {
            const auto folder = s_pSeeded->Path() / ("describe-" + std::to_string(at));
            std::filesystem::create_directories(folder);
            return ProgramRun::Of(Program(), {"describe", ns, "--db", SeededDb()}, folder);
        };
        Json all = Json::array();
        for (size_t first = 0; first < documents.size(); first += 4) {
            std::vector<std::future<ProgramRun>> runs;
            for (size_t i = first; i < std::min(first + 4, documents.size()); ++i)
                runs.push_back(std::async(std::launch::async, describe, documents[i], i));
            for (size_t i = first; i < first + runs.size(); ++i) {
                const ProgramRun run = runs[i - first].get();
                EXPECT_EQ(run.exitCode, 0) << documents[i] << ": " << run.err;
                all.push_back({{"namespace", documents[i]}, {"described", Json::parse(run.out)}});
            }
        }
        std::ofstream(file) << all.dump();
    }
    static void TearDownTestSuite() {
        delete s_pFields;
        s_pFields = nullptr;
        delete s_pSeededRows;
        s_pSeededRows = nullptr;
        delete s_pSeeded;
        s_pSeeded = nullptr;
    }
    static std::filesystem::path Program() {
        return TestLibraries::LibDir() / ".." / "bin" / "calicore";
    }
    static std::string SeededDb() { return (s_pSeeded->Path() / "company.db").string(); }
    // Every row of every table, in a stable order.
    static std::vector<std::vector<DbValue>> Dump(const std::filesystem::path& db) {
        SqlConnection company;
        company.Open(db.string(), false);
        return CalicoreScenario::Dump(company);
    }

    // The fields a person types a number, a date or a code into, and that a table stores.
    static std::vector<Field> Walked() {
        std::vector<Field> walked;
        for (const Field& field : *s_pFields) {
            if (field.described.value("readOnly", false) || field.Stored().empty()) continue;
            if (field.IsNumber() || field.IsDate() || field.IsCode()) walked.push_back(field);
        }
        return walked;
    }

    // `field` given `value` in a new record of its document (after `before`, typed first in
    // the same header or line), through calicore on a copy of the seeded company.
    ProgramRun Type(const Field& field, const Json& before, const std::string& value, int index,
                    const std::string& key = "") const {
        const auto folder = m_Folder.Path() / std::to_string(index);
        std::filesystem::create_directories(folder);
        const auto db = folder / "company.db";
        std::filesystem::copy_file(SeededDb(), db);
        Json values = before;
        values[field.Name()] = value;
        Json description;
        if (field.grid.empty()) {
            description["header"] = values;
        } else {
            description["grid"] = field.grid;
            description["lines"] = Json::array({values});
        }
        std::ofstream(folder / "doc.json") << description.dump();
        std::vector<std::string> args = {
            "doc",    field.document, "--db", db.string(), "--json", (folder / "doc.json").string(),
            "--date", "2026-03-10"};
        if (!key.empty()) args.insert(args.end(), {"--key", key});
        return ProgramRun::Of(Program(), args, folder);
    }

    static TempFolder* s_pSeeded;
    static std::vector<Field>* s_pFields;
    static std::vector<std::vector<DbValue>>* s_pSeededRows;
    TempFolder m_Folder;
};

TempFolder* DeclaredRangesTest::s_pSeeded = nullptr;
std::vector<Field>* DeclaredRangesTest::s_pFields = nullptr;
std::vector<std::vector<DbValue>>* DeclaredRangesTest::s_pSeededRows = nullptr;

// Each stored number, date and code a document lets a person type says what it holds: a range,
// or any value and why. A code whose lookup refuses one its table lacks holds its own. Fields of
// one meaning take one range.
TEST_F(DeclaredRangesTest, EveryNumberDateAndCodeFieldDeclaresWhatItHolds) {
    const std::set<std::string>& notYet = FieldsNotYetDeclared();
    std::map<std::string, std::string> undeclared;
    std::set<std::string> declaredSince;
    for (const Field& field : Walked()) {
        const bool declared = field.described.contains("range") || field.LookupHoldsIt();
        if (declared && notYet.count(field.Stored())) declaredSince.insert(field.Stored());
        if (declared || notYet.count(field.Stored())) continue;
        undeclared.emplace(field.Stored(), field.Shown());
    }
    std::string listed;
    for (const auto& [stored, shown] : undeclared) listed += "\n  " + shown;
    EXPECT_TRUE(undeclared.empty())
        << undeclared.size() << " fields declare no range nor any value:" << listed;
    for (const std::string& stored : declaredSince)
        std::cout << stored << " is declared now: take it off FieldsNotYetDeclared\n";
    ExpectOneRangePerMeaning(*s_pFields);
}

// The walk below in parts that run side by side, each a test of its own: every case is a
// process on a company of its own, and the whole walk in one test would outlast the others.
constexpr int kWalkParts = 12;

class DeclaredRangesWalkTest : public DeclaredRangesTest,
                               public ::testing::WithParamInterface<int> {};

// Walked through calicore with the values no field of its kind should take: each value the
// declared range refuses is refused as it is typed, the range named, and nothing stored. A
// field a fresh record does not let a person type yet is held at the save instead.
TEST_P(DeclaredRangesWalkTest, AValueOutOfItsDeclaredRangeIsRefusedAsItIsTyped) {
    struct Case {
        Field field;
        Json before;
        Probe probe;
    };
    std::vector<Case> cases;
    std::set<std::string> seen;
    const std::vector<Field> walked = Walked();
    for (const Field& field : walked) {
        if (!field.described.contains("range") || !seen.insert(field.Stored()).second) continue;
        const Json& range = field.described["range"];
        if (range.contains("anyValue")) continue;
        // Only the values the range refuses: what it takes is the field's to store.
        if (field.IsNumber())
            for (const Probe& probe : NumberProbes(range))
                if (probe.refused) cases.push_back({field, {}, probe});
        if (field.IsCode())
            for (const Probe& probe : CodeProbes(range)) cases.push_back({field, {}, probe});
        if (!field.IsDate() || !range.contains("notBefore")) continue;
        // A date before its pair, the pair typed first in the same header or line.
        const std::string table = field.Stored().substr(0, field.Stored().find('.'));
        for (const Field& pair : walked)
            if (pair.document == field.document && pair.grid == field.grid &&
                pair.Stored() == table + "." + range["notBefore"].get<std::string>()) {
                cases.push_back({field, {{pair.Name(), "2026-03-10"}}, {"2026-03-01", true}});
                break;
            }
    }
    ASSERT_FALSE(cases.empty());
    // This part's cases: every kWalkParts-th from its own.
    std::vector<Case> part;
    for (size_t i = static_cast<size_t>(GetParam()); i < cases.size(); i += kWalkParts)
        part.push_back(cases[i]);
    int index = 0;
    std::vector<std::future<void>> runs;
    const auto check = [this](const Case& c, int at) {
        ProgramRun run = Type(c.field, c.before, c.probe.text, at);
        // A document of one record, stored already, is typed into as it stands.
        const size_t stored = run.err.find("which is stored already: change it with");
        const size_t keyAt = stored == std::string::npos ? stored : run.err.find(" --key ", stored);
        if (keyAt != std::string::npos) {
            std::string key = run.err.substr(keyAt + std::string(" --key ").size());
            key = key.substr(0, key.find_first_of(" \n"));
            std::filesystem::remove_all(m_Folder.Path() / std::to_string(at));
            run = Type(c.field, c.before, c.probe.text, at, key);
        }
        const std::string shown = c.field.Shown() + " = " + c.probe.text;
        // Not typeable in a fresh record (a locked field, a disabled tab, a grid whose rows the
        // document makes): held at the save, which the document's own tests walk.
        if (run.err.find("cannot be changed now") != std::string::npos ||
            run.err.find("takes no new row") != std::string::npos)
            return;
        // The customer's container values sit on a tab that a hook of the container library
        // adds once the record's item is a container, which a fresh record's is not; the
        // item-customers tests type them out of range on such a record.
        static const std::set<std::string> onAContainersTab = {"QV_EmptyCustomer.DepositValue",
                                                               "QV_EmptyCustomer.MarketListValue",
                                                               "QV_EmptyCustomer.MaxQtaEmpty"};
        if (onAContainersTab.count(c.field.Stored())) return;
        EXPECT_NE(run.exitCode, 0) << shown << " is stored: " << run.out;
        EXPECT_EQ(Dump(m_Folder.Path() / std::to_string(at) / "company.db"), *s_pSeededRows)
            << shown << ": a refused value leaves the company as it was";
        const std::string range = c.field.described["range"]["text"].get<std::string>();
        // A whole number's own type refuses a fraction or one past 32 bits before its range.
        const bool byType =
            c.field.Type() == "whole number" &&
            run.err.find("it takes a whole number from -2147483648") != std::string::npos;
        EXPECT_TRUE(byType || run.err.find("it takes " + range) != std::string::npos)
            << shown << " is not refused by its range (" << range << "): " << run.err;
    };
    // A few at once: every run is a process of its own on a company of its own.
    for (const Case& c : part) {
        runs.push_back(std::async(std::launch::async, check, c, ++index));
        if (runs.size() < 4) continue;
        for (auto& run : runs) run.get();
        runs.clear();
    }
    for (auto& run : runs) run.get();
}

INSTANTIATE_TEST_SUITE_P(Parts, DeclaredRangesWalkTest, ::testing::Range(0, kWalkParts));

}  // namespace declared_ranges
