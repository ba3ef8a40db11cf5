// Every example of the manuals run as written, in order, on a fresh company made by
// "calicore demo", so that a manual never drifts from the program: each `sh` block is one
// shell script run with "set -e" in the company's folder, with the build's calicore on the
// PATH. A block exits 0 unless the line before it says otherwise (<!-- exit 1 -->); a `json`
// block right after it shows what its last command prints (every key it names, "..." aside,
// with the value shown, "..." standing for any; of an array, the elements shown). After it,
// <!-- stored: QUERY => ROWS --> lines read back what it stored (sqlite3 on the company: rows
// joined by "; ", columns by "|"), and <!-- stores nothing --> marks an example that only reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TempFolder.h"
#include "TestLibraries.h"

namespace {

using Json = nlohmann::json;

struct Example {
    int line = 0;  // of its opening fence
    std::string script;
    int exitCode = 0;
    std::string shownOutput;  // the json block that follows it, when there is one
    // What it stores, read back from the company: each query with the rows it must answer.
    std::vector<std::pair<std::string, std::string>> stored;
    bool storesNothing = false;
};

// The examples of a markdown file, in order.
std::vector<Example> ExamplesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<Example> examples;
    std::string line, previous;
    int number = 0;
    static const std::regex exitMark(R"(<!--\s*exit\s+(\d+)\s*-->)");
    static const std::regex storedMark(R"(<!--\s*stored:\s*(.*?)\s*=>\s*(.*?)\s*-->)");
    static const std::regex nothingMark(R"(<!--\s*stores nothing\s*-->)");
    bool afterExample = false;
    while (std::getline(in, line)) {
        ++number;
        const bool sh = line == "```sh";
        const bool json = line == "```json";
        if (sh || json) {
            std::string body, inner;
            while (std::getline(in, inner) && inner.rfind("```", 0) != 0) {
                ++number;
                body += inner + "\n";
            }
            ++number;
            if (sh) {
                Example example;
                example.line = number;
                example.script = body;
                std::smatch mark;
                if (std::regex_search(previous, mark, exitMark))
                    example.exitCode = std::stoi(mark[1]);
                examples.push_back(example);
                afterExample = true;
            } else if (afterExample && !examples.empty()) {
                examples.back().shownOutput = body;
                afterExample = false;
            }
            previous.clear();
            continue;
        }
        std::smatch check;
        if (!examples.empty() && std::regex_search(line, check, storedMark))
            examples.back().stored.emplace_back(check[1], check[2]);
        if (!examples.empty() && std::regex_search(line, nothingMark))
            examples.back().storesNothing = true;
        if (!line.empty()) {
            afterExample = false;
            previous = line;
        }
    }
    return examples;
}

const char* KindOf(const Json& value) {
    if (value.is_object()) return "object";
    if (value.is_array()) return "array";
    if (value.is_number()) return "number";
    if (value.is_string()) return "text";
    if (value.is_boolean()) return "true or false";
    return "null";
}

// Empty when `printed` is what `shown` shows: every key it names, "..." aside, with the value
// shown (a value "..." stands for any; numbers compare as numbers), and of an array the
// elements shown, first to last; otherwise where it differs.
std::string ValueDiffers(const Json& shown, const Json& printed, const std::string& where) {
    if (shown.is_string() && shown.get<std::string>() == "...") return "";
    if (std::string(KindOf(shown)) != KindOf(printed))
        return where + ": shown " + KindOf(shown) + ", printed " + KindOf(printed);
    if (shown.is_object()) {
        for (const auto& [key, value] : shown.items()) {
            if (key == "...") continue;
            if (!printed.contains(key)) return where + "." + key + ": not printed";
            std::string differs = ValueDiffers(value, printed[key], where + "." + key);
            if (!differs.empty()) return differs;
        }
        return "";
    }
    if (shown.is_array()) {
        for (size_t i = 0; i < shown.size(); ++i) {
            if (shown[i].is_string() && shown[i].get<std::string>() == "...") break;
            const std::string at = where + "[" + std::to_string(i) + "]";
            if (i >= printed.size()) return at + ": not printed";
            std::string differs = ValueDiffers(shown[i], printed[i], at);
            if (!differs.empty()) return differs;
        }
        return "";
    }
    if (shown.is_number()) {
        const double a = shown.get<double>();
        const double b = printed.get<double>();
        if (std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a))) return "";
    } else if (shown == printed) {
        return "";
    }
    return where + ": shown " + shown.dump() + ", printed " + printed.dump();
}

// The last JSON document of what a script printed: each starts with "{" alone on its line.
Json LastDocument(const std::string& out) {
    size_t at = out.rfind("\n{\n");
    at = at == std::string::npos ? 0 : at + 1;
    return Json::parse(out.substr(at), nullptr, false);
}

// The rows a query answers on the company, one a line, columns joined by "|".
std::string Answer(const std::filesystem::path& folder, const std::string& query) {
    const ProgramRun run = ProgramRun::Of(
        "/usr/bin/env", {"sqlite3", (folder / "company.db").string(), query}, folder);
    std::string out = run.exitCode == 0 ? run.out : "sqlite3 failed: " + run.err;
    while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back()))) out.pop_back();
    for (size_t at = out.find('\n'); at != std::string::npos; at = out.find('\n', at))
        out.replace(at, 1, "; ");
    return out;
}

// The manual proper: every example says what it stores, or that it stores nothing, so that an
// example that silently does nothing fails.
bool EveryExampleChecksWhatItStores(const std::string& manual) {
    return manual == "docs/manual.md";
}

class ManualExamplesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ManualExamplesTest, EveryExampleRunsAsWrittenOnTheDemoCompany) {
    const std::filesystem::path manual = std::filesystem::path(CALICORE_SOURCE_ROOT) / GetParam();
    const std::vector<Example> examples = ExamplesOf(manual);
    ASSERT_FALSE(examples.empty()) << manual;

    TempFolder folder;
    const std::filesystem::path bin =
        std::filesystem::canonical(TestLibraries::LibDir() / ".." / "bin");
    const std::string path = bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "");
    const ProgramRun demo = ProgramRun::Of(
        bin / "calicore", {"demo", "--db", (folder.Path() / "company.db").string()}, folder.Path());
    ASSERT_EQ(demo.exitCode, 0) << demo.err;

    int index = 0;
    for (const Example& example : examples) {
        SCOPED_TRACE(GetParam() + std::string(":") + std::to_string(example.line) + "\n" +
                     example.script);
        const auto script = folder.Path() / ("example-" + std::to_string(++index) + ".sh");
        std::ofstream(script) << "cd '" << folder.Path().string() << "'\nexport PATH='" << path
                              << "'\nset -eo pipefail\n"
                              << example.script;
        const ProgramRun run = ProgramRun::Of("/bin/bash", {script.string()}, folder.Path());
        ASSERT_EQ(run.exitCode, example.exitCode) << run.err << run.out;
        if (EveryExampleChecksWhatItStores(GetParam())) {
            EXPECT_TRUE(example.storesNothing || !example.stored.empty())
                << "the example says neither what it stores nor that it stores nothing";
        }
        for (const auto& [query, rows] : example.stored)
            EXPECT_EQ(Answer(folder.Path(), query), rows) << query << "\n" << run.out;
        if (example.shownOutput.empty()) continue;
        const Json shown = Json::parse(example.shownOutput, nullptr, false);
        ASSERT_FALSE(shown.is_discarded()) << "the output shown is no JSON";
        const Json printed = LastDocument(run.out);
        ASSERT_FALSE(printed.is_discarded()) << run.out;
        EXPECT_EQ(ValueDiffers(shown, printed, "output"), "") << run.out;
    }
}

std::string TextOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Whatever a user can open is told of somewhere: every document, batch and wizard that list
// prints is named (its namespace, without "Document.") in the manual or the program's README.
TEST(ManualNamesTest, EveryDocumentAndBatchListedIsNamedInTheManualOrTheHostReadme) {
    const std::filesystem::path root(CALICORE_SOURCE_ROOT);
    const std::string told =
        TextOf(root / "docs/manual.md") + TextOf(root / "platform/host/README.md");
    TempFolder folder;
    const std::filesystem::path calicore = TestLibraries::LibDir() / ".." / "bin" / "calicore";
    const std::string db = (folder.Path() / "company.db").string();
    ASSERT_EQ(ProgramRun::Of(calicore, {"init", "--db", db}, folder.Path()).exitCode, 0);
    const ProgramRun list = ProgramRun::Of(calicore, {"list", "--db", db}, folder.Path());
    ASSERT_EQ(list.exitCode, 0) << list.err;
    const Json listed = Json::parse(list.out.substr(list.out.find('[')), nullptr, false);
    ASSERT_TRUE(listed.is_array() && !listed.empty()) << list.out;
    for (const Json& entry : listed) {
        std::string name = entry["namespace"].get<std::string>();
        if (name.rfind("Document.", 0) == 0) name.erase(0, 9);
        EXPECT_NE(told.find(name), std::string::npos)
            << name << " (" << entry["kind"].get<std::string>() << ") is named in no document";
    }
}

INSTANTIATE_TEST_SUITE_P(Manuals, ManualExamplesTest,
                         ::testing::Values("README.md", "platform/host/README.md",
                                           "docs/manual.md"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
