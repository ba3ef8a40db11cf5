#include "host/InitCommand.h"

#include <algorithm>
#include <array>
#include <iomanip>

#include "host/HostError.h"
#include "host/LibraryLoader.h"
#include "host/LibraryManifest.h"
#include "tboledb/SqlConnection.h"

namespace {
using Row = std::array<std::string, 5>;

void PrintTable(std::ostream& out, const std::vector<Row>& rows) {
    constexpr size_t columns = std::tuple_size_v<Row>;
    std::array<size_t, columns> widths{};
    for (const Row& row : rows)
        for (size_t c = 0; c < columns; ++c) widths[c] = std::max(widths[c], row[c].size());
    for (const Row& row : rows) {
        for (size_t c = 0; c + 1 < columns; ++c)
            out << std::left << std::setw(widths[c] + 2) << row[c];
        out << row.back() << '\n';
    }
}
}  // namespace

std::optional<InitCommand::Options> InitCommand::Parse(const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "init") return std::nullopt;
    Options options;
    for (size_t i = 1; i < args.size(); i += 2) {
        if (i + 1 >= args.size() || args[i + 1].empty()) return std::nullopt;
        std::filesystem::path* target = args[i] == "--db"         ? &options.database
                                        : args[i] == "--manifest" ? &options.manifest
                                                                  : nullptr;
        // An unknown option, or one given twice.
        if (!target || !target->empty()) return std::nullopt;
        *target = args[i + 1];
    }
    if (options.database.empty()) return std::nullopt;
    return options;
}

bool InitCommand::Run(const Options& options) {
    SqlConnection connection;
    try {
        OpenDatabase(connection, options.database);
    } catch (const std::exception& e) {
        return Fail("cannot open the company database " + options.database.string() + ": ", e);
    }
    AfxSetDefaultSqlConnection(&connection);
    // Declared after the connection: the libraries go before the company they registered in.
    LibraryLoader loader;
    try {
        loader.LoadManifest(
            options.manifest.empty() ? LibraryManifest::DefaultPath() : options.manifest,
            &connection);
    } catch (const std::exception& e) {
        return Fail("", e);
    }
    const auto modules = loader.GetDatabaseModules();
    std::vector<DatabaseRelease::Result> results;
    try {
        results = DatabaseRelease(connection).Run(modules);
    } catch (const std::exception& e) {
        return Fail("cannot bring the database to the modules' releases: ", e);
    }
    m_Out << "database " << connection.GetPath() << '\n';
    PrintLibraries(loader, modules, results);
    return true;
}

void InitCommand::OpenDatabase(SqlConnection& connection, const std::filesystem::path& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) throw HostError("it is a folder");
    const auto folder = std::filesystem::absolute(path).parent_path();
    if (!std::filesystem::is_directory(folder, ignored))
        throw HostError("its folder " + folder.string() + " does not exist");
    connection.Open(path.string());
}

void InitCommand::PrintLibraries(const LibraryLoader& loader,
                                 const std::vector<DatabaseRelease::Module>& modules,
                                 const std::vector<DatabaseRelease::Result>& results) const {
    std::vector<Row> rows{{"library", "namespace", "release", "revision", "upgraded"}};
    for (const auto& library : loader.GetLibraries()) {
        Row row{library->GetName(), library->GetNamespaceText(), "-", "-", "-"};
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

bool InitCommand::Fail(const std::string& context, const std::exception& error) const {
    m_Err << "calicore init: " << context << error.what() << '\n';
    return false;
}
