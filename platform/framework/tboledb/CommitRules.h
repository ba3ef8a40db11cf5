#pragma once
// What the rows a transaction wrote must hold when it commits, whoever wrote them (a document's
// save, a function called by name, a batch): each code they name still names a stored record of
// its kind, and no rule of uniqueness is broken against the rows other processes committed.
// Checked last, inside the transaction that holds the write lock, so that no other process
// can delete the record or add the twin row between the check and the commit. What names
// what and the rules are the catalog's declarations (RecordReference.h).
#include <map>
#include <set>
#include <string>

class SqlConnection;

class CommitRules {
public:
    // The rows written, by table and row id.
    using Written = std::map<std::string, std::set<long long>>;

    // The documents whose lines the transaction deleted, by the lines' table and document id
    // (the rows are gone: what they named is read from their document).
    using Removed = std::map<std::string, std::set<long long>>;

    // Why the transaction may not commit; empty when every rule holds.
    static std::string Broken(SqlConnection& connection, const Written& written,
                              const Removed& removed = {});
};
