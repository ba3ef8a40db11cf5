#pragma once
// What names what, kept in the company as each library last declared it ("TB_RecordUses"). A
// command run with part of the libraries (`--manifest`) still holds the rows of the others'
// tables: a deletion must read their uses too, or it deletes a record those rows name.
#include <optional>
#include <set>
#include <string>
#include <vector>

class SqlConnection;

class StoredRecordUses {
public:
    explicit StoredRecordUses(SqlConnection& connection) : m_Connection(connection) {}

    // Whether the company keeps the loaded libraries' declarations as the catalog holds them.
    bool IsCurrent();
    // Keeps them, each library's in place of what it declared before; inside the caller's
    // transaction. The declarations of libraries not loaded stay.
    void Store();
    // Adds to the catalog the declarations the company keeps for libraries not loaded, and
    // holds the tables of theirs that the company has.
    void DeclareLeftOut();

private:
    // One line per kind and per reference of the catalog, each with its library.
    struct Line {
        std::string library;
        std::string text;
    };
    std::vector<Line> Loaded() const;
    // The libraries that declared a kind or a reference.
    std::set<std::string> LoadedLibraries() const;
    // Read once, until Store changes them.
    const std::vector<Line>& Kept();
    bool HasTable(const std::string& name);

    SqlConnection& m_Connection;
    std::optional<std::vector<Line>> m_Kept;
};
