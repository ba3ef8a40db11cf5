#pragma once
// The columns of each table that the commit rules read (CommitRules): the codes a row names, the
// columns that link it to the row it is read through, and those no two rows may share. A row
// updated without a change to any of them cannot break a rule the commit would check (what it
// named was checked when it was written, and its deletion reads every row naming it), so it
// needs no check: the customs run numbering a year of excise lines writes back only their
// numbers.
#include <string>
#include <unordered_map>
#include <vector>

class SqlCatalog;
struct sqlite3;

class RuledColumns {
public:
    // Reads the tables' columns again when the schema or the catalog's declarations changed
    // since the last time. Runs outside any statement (as a transaction begins).
    void Refresh(sqlite3* db, const SqlCatalog& catalog);

    // Whether no rule reads any table's rows.
    bool IsEmpty() const { return m_Tables.empty(); }
    // Whether any rule reads the rows of `table`: a row written to a table that none reads
    // needs no check at the commit.
    bool Reads(const char* table) { return &Find(table) != &m_None; }
    // Within SQLite's pre-update hook of an update of `table`: whether a column a rule reads
    // changes (a table no rule reads never does).
    bool Changes(sqlite3* db, const char* table);
    // Within SQLite's pre-update hook of a deletion from `table`: the id of the document whose
    // line goes, for a table of lines a carrier may name (CarrierRule::carriedLines); false for
    // any other table.
    bool RemovedDocument(sqlite3* db, const char* table, long long& id);

private:
    struct Table {
        bool everyChange = false;  // a rule reads its rows by a condition of SQL
        std::vector<int> columns;  // positions in the stored row
        int documentId = -1;       // a carried line's document id, when it is one
    };

    void Build(sqlite3* db, const SqlCatalog& catalog);
    const Table& Find(const char* table);
    static bool Differs(sqlite3* db, int column);

    // By table name in lower case.
    std::unordered_map<std::string, Table> m_Tables;
    long long m_nSchemaVersion = -1;
    size_t m_nDeclarations = 0;
    // The table of the row before, the likely one: a statement writes its rows to one table.
    std::string m_LastName;
    const Table* m_pLast = nullptr;
    const Table m_None;
};
