// `calicore init` on a fresh database, as a company starts using the excise module.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "ExciseTablesFixture.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "tboledb/DatabaseRelease.h"
#include "tboledb/SqlConnection.h"

namespace {

using Names = std::vector<std::string>;

// A folder of its own, removed with everything in it.
class Scratch {
public:
    // Creates the folder under the system's temporary directory, with a unique name for each
    // object.
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "excise-XXXXXX").string();
        // mkdtemp replaces the six X characters inside the string's own buffer, so afterwards
        // pattern holds the real folder name.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
        m_Path = pattern;
    }
    ~Scratch() { std::filesystem::remove_all(m_Path); }
    // A copy would remove the folder while the other object still uses it.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

// Runs the program through the shell with both output streams sent to the log. The quotes keep a
// path with spaces in one piece.
int RunInit(const std::filesystem::path& db, const std::filesystem::path& log) {
    const std::string command = std::string("'") + CALICORE_PROGRAM + "' init --db '" +
                                db.string() + "' > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // The wait status is not the exit code itself, so it is unpacked; -1 stands for a program that
    // did not end by exiting, for example one killed by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Names Columns(SqlConnection& db, const std::string& table) {
    Names names;
    // cid is the column's position in the table, so the names can be compared with a record's bind
    // order.
    for (const auto& row : db.Query("SELECT name FROM pragma_table_info(?) ORDER BY cid", {table}))
        names.push_back(std::get<std::string>(row[0]));
    return names;
}

// The columns a record stores, in bind order.
Names StoredColumns(const SqlRecord& record) {
    Names names;
    // Local columns have no place in the table, and columns from an add-on set are checked
    // separately below.
    for (const auto& c : record.GetColumns())
        if (!c.local && !c.addOn) names.push_back(c.name);
    return names;
}

// The program does the work in its own process; the test then opens the file it left and compares
// the tables with the record classes.
TEST(ExciseInitTest, AFreshDatabaseGetsTheModulesTablesAtRelease9) {
    const Scratch scratch;
    const auto path = scratch.Path() / "company.db";
    ASSERT_EQ(RunInit(path, scratch.Path() / "init.log"), 0);

    SqlConnection db;
    db.Open(path.string(), false);
    EXPECT_EQ(DatabaseRelease(db).GetStored("Calicore", "QVTeleAccise").first, 9);

    // Collects the tables that own an index whose name starts with PK_; the table of each record
    // must be among them.
    std::set<std::string> keyed;
    for (const auto& row : db.Query("SELECT tbl_name FROM sqlite_master WHERE type = 'index' "
                                    "AND substr(name, 1, 3) = 'PK_'"))
        keyed.insert(std::get<std::string>(row[0]));
    for (const CRuntimeClass* cls : excisetest::AllRecords()) {
        const auto record = CreateRecord(cls);
        SCOPED_TRACE(record->GetTableName());
        EXPECT_EQ(Columns(db, record->GetTableName()), StoredColumns(*record));
        EXPECT_TRUE(keyed.count(record->GetTableName()));
    }
    // The local descriptions stay out of their tables; the certificates' own one is stored.
    for (const char* table : {"DAA_Dettaglio", "DAA_Trattamenti", "DAA_MotiviInsoddisfazione"}) {
        const Names columns = Columns(db, table);
        EXPECT_EQ(std::count(columns.begin(), columns.end(), "Descrizione"), 0) << table;
    }
    // Positions count from 0, so this is the third column; at() throws if the table has fewer,
    // which fails the test.
    const Names certificates = Columns(db, "DAA_Certificati");
    EXPECT_EQ(certificates.at(2), "Descrizione");
    EXPECT_TRUE(db.Query("SELECT name FROM sqlite_master WHERE name IN "
                         "('DAA_T006', 'DAA_T021', 'DAA_T022')")
                    .empty());

    const std::pair<const char*, Names> extra[] = {
        {erp::TInventoryEntries::GetStaticName(), {"QV_DocumentType"}},
        {erp::TInventoryEntriesDetail::GetStaticName(),
         {"QV_Rectification", "QV_RegisterLine", "QV_StripSeries", "QV_FromStrip", "QV_ToStrip"}},
        {erp::TCustSuppBranches::GetStaticName(), {"QV_AccisaCode"}},
    };
    for (const auto& [table, columns] : extra) {
        const Names all = Columns(db, table);
        // The set may start anywhere in the table, but from its first column on the listed names
        // must follow without a gap. Columns after the listed ones are not compared.
        const auto first = std::find(all.begin(), all.end(), columns.front());
        ASSERT_NE(first, all.end()) << table;
        EXPECT_EQ(Names(first, std::min(first + columns.size(), all.end())), columns) << table;
    }
}

}  // namespace
