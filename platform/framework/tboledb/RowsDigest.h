#pragma once
// An SQL aggregate, "calicore_rows_digest"(value, ...), that folds the values of every row it is
// given into one number: rows holding the same values give the same number in any order, and
// a row changed, added or taken away gives another (but for a chance of one in 2^64). It lets
// a batch keep what a group of rows held when it read them without copying every column.
struct sqlite3;

class RowsDigest {
public:
    static constexpr const char* kName = "calicore_rows_digest";
    // Makes the aggregate known to the connection `db`; returns SQLite's result code.
    static int Register(sqlite3* db);
};
