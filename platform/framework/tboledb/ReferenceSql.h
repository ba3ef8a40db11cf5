#pragma once
// The SQL of the declared uses and kinds: the rows a use reads (its table, joined to the row
// each is read through, its columns qualified where another table is read with it) and whether
// a kind's record is stored. Deletions count the rows naming a record with it, and commits
// check that the records their written rows name exist.
#include <string>
#include <vector>

#include "tbgeneric/DbValue.h"

class SqlConnection;
struct RecordKind;
struct RecordReference;

class ReferenceSql {
public:
    // A column of `use`: "Table.Column" names the row it is read through; a column of its own
    // table is qualified when another is read with it.
    static std::string Column(const RecordReference& use, const std::string& column);
    // The rows `use` reads: its table, with the row each is read through, linked by every pair
    // of columns of its `throughColumn` ("&" between pairs).
    static std::string Rows(const RecordReference& use);
    // The condition, in parentheses, that a row of `use` meets to name anything ("" when every
    // row may).
    static std::string Condition(const RecordReference& use);
    // Whether the table of `kind` holds a record keyed `key`.
    static bool IsStored(SqlConnection& connection, const RecordKind& kind,
                         const std::vector<DbValue>& key);
};
