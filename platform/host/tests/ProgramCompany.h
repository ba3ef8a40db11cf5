#pragma once
// A company of its own made by `calicore init` in a temporary folder, driven through the host
// program as a user's script drives it, and read back with SQL.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/tests/ProgramRun.h"
#include "host/tests/TempFolder.h"
#include "tboledb/SqlConnection.h"

class ProgramCompany {
public:
    using Rows = std::vector<std::vector<DbValue>>;

    // False when `calicore init` failed.
    bool Init() const { return Calicore({"init", "--db", Db()}).exitCode == 0; }

    ProgramRun Calicore(const std::vector<std::string>& args) const {
        const char* lib = std::getenv("CALICORE_LIB_DIR");
        const std::filesystem::path program =
            std::filesystem::path(lib ? lib : "lib") / ".." / "bin" / "calicore";
        return ProgramRun::Of(program, args, m_Folder.Path());
    }
    // `calicore doc` of `ns` with the JSON text on the application date; with a key, the stored
    // record changed.
    ProgramRun Doc(const std::string& ns, const std::string& date, const std::string& json,
                   const std::string& key = "") const {
        std::vector<std::string> args{"doc",          ns,       "--db", Db(), "--json",
                                      JsonFile(json), "--date", date};
        if (!key.empty()) args.insert(args.end(), {"--key", key});
        return Calicore(args);
    }
    // `calicore run` of the batch procedure `ns` with the JSON text on the application date.
    ProgramRun Run(const std::string& ns, const std::string& date, const std::string& json) const {
        return Calicore({"run", ns, "--db", Db(), "--json", JsonFile(json), "--date", date});
    }
    std::string JsonFile(const std::string& json) const {
        const auto file = m_Folder.Path() / "input.json";
        std::ofstream(file) << json;
        return file.string();
    }
    std::string Db() const { return (m_Folder.Path() / "company.db").string(); }
    Rows Query(const std::string& sql) const {
        SqlConnection company;
        company.Open(Db(), false);
        return company.Query(sql);
    }
    void Execute(const std::string& sql, const std::vector<DbValue>& params = {}) const {
        SqlConnection company;
        company.Open(Db(), false);
        company.Execute(sql, params);
    }

private:
    TempFolder m_Folder;
};
