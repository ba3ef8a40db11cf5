#pragma once
// Brings a company database to the releases of the loaded modules: the catalogued tables
// and the tables a module owns outside the catalog are created from their records (with
// the extra columns of the sets attached to them),
// each module's scripts run when its release or schema revision changed, and both are
// recorded per module in "TB_DBMark".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tbgeneric/CTBNamespace.h"
#include "tboledb/SqlRecord.h"

class SqlConnection;

class DatabaseRelease {
public:
    struct Module {
        CTBNamespace library;
        int release;
    };
    struct Result {
        std::string application;
        std::string module;
        int release;
        int revision;
        bool upgraded;
    };

    explicit DatabaseRelease(SqlConnection& connection) : m_Connection(connection) {}

    // One transaction: on an error nothing changes and a SqlException is thrown. A database
    // already at every release, with every table and column, is only read: no write lock.
    std::vector<Result> Run(const std::vector<Module>& modules);
    // Runs again, in one transaction, each module's statements that create an index if it does
    // not exist, so a key dropped by hand comes back. The number of indexes restored.
    int RestoreIndexes(const std::vector<Module>& modules);
    // Creates the record's table, or adds the columns it lacks.
    void EnsureTable(const SqlRecord& record);
    // Stored release and revision of a module; -1 and -1 when it was never recorded.
    std::pair<int, int> GetStored(const std::string& application, const std::string& module);

    static std::string ColumnDefinition(const SqlRecord::Column& column,
                                        const DbValue& defaultValue);

private:
    // The results when nothing is to be done; empty when something is.
    std::optional<std::vector<Result>> CurrentResults(const std::vector<Module>& modules);
    // Whether the table of each record has every column the record stores.
    bool HasEveryColumn(const std::vector<std::unique_ptr<SqlRecord>>& tables);
    // Each catalogued table and each table a module owns.
    std::vector<std::unique_ptr<SqlRecord>> Tables(const std::vector<Module>& modules) const;
    void EnsureMarkTable();
    Result BringUp(const Module& module);

    SqlConnection& m_Connection;
};
