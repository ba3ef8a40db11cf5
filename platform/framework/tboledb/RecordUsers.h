#pragma once
// The stored rows that name a record of a kind, as the loaded libraries declared them
// (RecordReference.h), counted and worded for the user: a deletion is refused with them, and so
// is a commit that takes a record out of its kind (a container's flag switched off) while rows
// still name it.
#include <string>
#include <vector>

#include "tbgeneric/DbValue.h"

class SqlConnection;
struct RecordKind;
struct RecordReference;

class RecordUsers {
public:
    // Which uses count: every one, or only those whose rows are read through another table (a
    // crate balance read through the branch it is at), or only the others.
    enum class Read { EVERY, THROUGH, OWN };

    // Every use of `kind` that names the record keyed `key`, each once, so that the user sees
    // all that must go first ("2 sales documents name it; 1 bill of containers names it"),
    // with the labels of the naming rows where the use declares one ("(cargo plan 26/00001)");
    // empty when none does.
    static std::string Naming(SqlConnection& connection, const RecordKind& kind,
                              const std::vector<DbValue>& key, Read read = Read::EVERY);
    // Why the record `subject` ("item BOTT") may not go, of `uses` (Naming).
    static std::string Refusal(const std::string& subject, const std::string& uses);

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
