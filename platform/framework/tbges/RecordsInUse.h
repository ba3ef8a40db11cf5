#pragma once
// A record that the company's stored rows still name is not deleted: a document or master
// record would be left naming one that is gone (an invoice's lines pointing at a note deleted
// under them, a bill of containers holding an item nobody can look up). What names what is
// what the loaded libraries declared in the catalog (tboledb/RecordReference.h); a library
// not loaded names nothing.
#include <string>
#include <vector>

#include "tbgeneric/DbValue.h"

class CBaseDocument;
class SqlConnection;
class SqlRecord;
struct RecordReference;

class RecordsInUse {
public:
    // Why the stored `record` (a document's master record) cannot be deleted: each use declared
    // for a kind it is of that names it, with how many rows do ("customer BAR01 is in use and
    // cannot be deleted: 2 sales documents name it"); empty when nothing names it.
    static std::string Reason(const CBaseDocument& document, const SqlRecord& record);
    // The same for a grid row of a master (a customer's branch, an item's unit) as it was read,
    // asked before the save writes the grid back, so that a use read through the master's own
    // rows still finds them (a crate balance at the branch's storage): empty when a row of
    // `kept`, the rows the grid holds now, holds its key again (a part not typed yet counts as
    // the same).
    // With `readThroughOnly`, only the uses whose rows are read through another table count.
    static std::string LeavingRowReason(const CBaseDocument& document, const SqlRecord& row,
                                        const std::vector<const SqlRecord*>& kept,
                                        bool readThroughOnly = false);
    // Once the save wrote its grids back, why the row read, whose key a kind holds no more,
    // could not go: the uses read in their own table that still name it (the same save may have
    // taken them away too: an e-AD's body line with its packages). Empty when none does.
    static std::string GoneRowReason(const CBaseDocument& document, const SqlRecord& row);
    // Whether, once the save wrote the grid back, a kind of `row` holds its key no more.
    static bool RowKeyGone(const CBaseDocument& document, const SqlRecord& row);

    // How many rows `use` holds that name the record keyed `key`.
    static long long RowsNaming(SqlConnection& connection, const RecordReference& use,
                                const std::vector<DbValue>& key);
    // What one of the rows `what` names is called in a reason: "inventory entries" ->
    // "inventory entry", "lines of other sales documents" -> "line of other sales documents",
    // "salespeople" -> "salesperson", "items' supplier rows" -> "item's supplier row".
    static std::string OneUserOf(const std::string& what);
    // "entries" -> "entry", "branches" -> "branch", "salespeople" -> "salesperson".
    static std::string Singular(std::string word);
};
