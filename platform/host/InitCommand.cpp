/*
 * Reads an init command's options, then opens the company database through a CompanySession and
 * reports on the output stream what came of it. Run does its work in a callback handed to the
 * session, and a std::exception from either the opening or the callback ends as one line on the
 * error stream and a false result. PrintLibraries joins the loader's libraries with the session's
 * modules and their results, and PrintTable aligns the rows.
 */
#include "host/InitCommand.h"

#include <algorithm>
#include <array>
#include <iomanip>

#include "host/CommandOptions.h"
#include "host/CompanySession.h"
#include "host/HostError.h"
#include "host/LibraryLoader.h"

namespace {
using Row = std::array<std::string, 5>;

void PrintTable(std::ostream& out, const std::vector<Row>& rows) {
    constexpr size_t columns = std::tuple_size_v<Row>;
    std::array<size_t, columns> widths{};
    // Widths are settled over all rows, heading included, before anything is written. If the
    // longest cell of a column has 12 bytes, each cell there is padded to 14, which leaves at
    // least two spaces.
    for (const Row& row : rows)
        for (size_t c = 0; c < columns; ++c) widths[c] = std::max(widths[c], row[c].size());
    for (const Row& row : rows) {
        // The last column is left out of the padding, so its cells add no trailing spaces.
        for (size_t c = 0; c + 1 < columns; ++c)
            out << std::left << std::setw(widths[c] + 2) << row[c];
        out << row.back() << '\n';
    }
}
}  // namespace

std::optional<InitCommand::Options> InitCommand::Parse(const std::vector<std::string>& args,
                                                       std::string* problem) {
    // Another command's line returns empty with `problem` untouched; only a malformed init fills
    // it.
    if (args.empty() || args[0] != "init") return std::nullopt;
    std::string wrong;
    const auto options = CommandOptions::Parse(args, 1, {"--db", "--manifest"}, {}, &wrong);
    if (!options) return CommandOptions::Refuse<Options>(problem, "init: " + wrong);
    if (options->Get("--db").empty())
        return CommandOptions::Refuse<Options>(problem, "init: --db FILE is missing");
    return Options{options->Get("--db"), options->Get("--manifest")};
}

bool InitCommand::Run(const Options& options) {
    try {
        CompanySession company(options.database, options.manifest, CompanySession::Missing::Create);
        return company.Run([&] {
            m_Out << "database " << company.GetConnection().GetPath() << '\n';
            // Nothing is printed when no index had to be restored.
            if (const int restored = company.RestoreIndexes())
                m_Out << restored << (restored == 1 ? " index" : " indexes") << " restored\n";
            PrintLibraries(company);
            return true;
        });
    } catch (const std::exception& e) {
        m_Err << "calicore init: " << HostError::Describe(e) << '\n';
        return false;
    }
}

void InitCommand::PrintLibraries(const CompanySession& company) const {
    const auto& modules = company.GetModules();
    const auto& results = company.GetResults();
    const LibraryLoader& loader = company.GetLoader();
    std::vector<Row> rows{{"library", "namespace", "release", "revision", "upgraded"}};
    for (const auto& library : loader.GetLibraries()) {
        Row row{library->GetName(), library->GetNamespaceText(), "-", "-", "-"};
        // results[i] belongs to modules[i], so the index must stay within both lists. A library
        // that matches no module keeps its dashes.
        for (size_t i = 0; i < modules.size() && i < results.size(); ++i) {
            if (modules[i].library != library->GetNamespace()) continue;
            row[2] = std::to_string(results[i].release);
            row[3] = std::to_string(results[i].revision);
            row[4] = results[i].upgraded ? "yes" : "no";
        }
        rows.push_back(row);
    }
    PrintTable(m_Out, rows);
    m_Out << loader.GetLibraries().size() << " libraries loaded\n";
}
