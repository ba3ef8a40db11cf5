#pragma once
// What a group of stored rows held, folded into one number: rows holding the same values give
// the same number in any order, and a row changed, added or taken away gives another (but for
// a chance of one in 2^64). It lets a batch keep what a group of rows held when it read them
// without copying every column. Each row is hashed by the SQL function
// "calicore_row_digest"(value, ...) as it is read; the rows' hashes are added here, so that
// rows come in any order and no query has to sort whole rows to group them.
#include <cstdint>
#include <vector>

#include "tbgeneric/DbValue.h"

struct sqlite3;

class RowsDigest {
public:
    static constexpr const char* kRowName = "calicore_row_digest";
    // Makes the row's function known to the connection `db`; returns SQLite's result code.
    static int Register(sqlite3* db);

    // Adds a row, by the hash the row's function gave it.
    void Add(long long rowHash);
    // Adds a row the program read, by its values: a batch that reads the rows anyway keeps
    // their digest without reading them a second time. Digests made so compare with each other,
    // not with those of the row's function.
    void AddRow(const std::vector<DbValue>& values);
    long long Value() const;
    bool operator==(const RowsDigest& other) const { return Value() == other.Value(); }

private:
    std::uint64_t m_Sum = 0;
    std::uint64_t m_Rows = 0;
};
