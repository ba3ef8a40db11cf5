#pragma once
// What names what: the kinds of record that documents delete, and the columns of the
// catalogued tables that name a record of each kind. Each library declares them next to its
// tables when it registers them, so a record is kept while any loaded library still names it,
// without its own document knowing that library.
#include <string>
#include <utility>
#include <vector>

#include "tbgeneric/DbValue.h"

// A kind of record ("item") and where its records are stored: the rows of `table`, keyed by
// `keyColumns`; with `typeColumn`, only its rows whose type column holds `type` (customers and
// suppliers share one table). `labelColumn` names a record in messages instead of its key (a
// document's number).
struct RecordKind {
    std::string kind;
    std::string table;
    std::vector<std::string> keyColumns;
    std::string typeColumn = {};
    DbValue type = 0LL;
    std::string labelColumn = {};
};

// Columns of `table` that name a record of `kind`, holding its key's parts in order: `what`
// the rows are in messages ("lines of bills of containers"). With `typeColumn`, only the rows
// of that type name one (a customer's documents, not a supplier's of the same code), or with
// `otherTypes` the rows of every type but that one (the lines of every sales document but the
// returns to suppliers); with `selfColumn`, not the record's own rows (those whose
// `selfColumn` holds its key).
//
// A use keeps the record: its deletion is refused while any row names it. Rows that follow
// the record are its own data or links its document clears or deletes with it (an item's
// units of measure, the vehicle a deleted driver drove): they are declared so that every
// column naming a record is accounted for, and never refuse a deletion. Rows that belong to
// the record go with it as well, yet a row written for a record that is no longer stored (a
// plan line a batch writes for an item's supplier deleted meanwhile) is refused at the commit,
// as a use's is. Rows that hold a figure of every record of a wider kind (the stock of every
// item at a customer's) hold the records of the kind among them (a container's crates the
// customer still has): they keep such a record as a use does, yet a row of another record of
// the wider kind is no fault, so a written row is not checked at the commit to name one.
struct RecordReference {
    enum Role { USE, FOLLOWS, BELONGS, HOLDS };

    std::string kind;
    std::string table;
    std::vector<std::string> columns;
    std::string what;
    std::string typeColumn = {};
    DbValue type = 0LL;
    std::string selfColumn = {};
    Role role = USE;
    bool otherTypes = false;
    // With `through`, each row of `table` is read together with the row of `through` it belongs
    // to (the one whose `throughColumn` holds its own), and a column written "Table.Column" is
    // that row's: a note's shipping branch is named together with the note's customer. Written
    // "Own=Other", `throughColumn` is `table`'s column and the other's; several pairs are joined
    // by "&" ("Storage=BranchStorage&Specificator=CustSupp").
    std::string through = {};
    std::string throughColumn = {};
    // With `rowsWhere`, only the rows meeting this condition of SQL name a record (a crate
    // balance that is not zero); its columns are written "Table.Column".
    std::string rowsWhere = {};
    // With `labelColumn` (written "Table.Column" for the row read `through`), a refusal lists
    // that column's values of the naming rows after their count, `labelWhat` before them: "1
    // cargo plan line names it (cargo plan 7)".
    std::string labelColumn = {};
    std::string labelWhat = {};

    // Whether a row written must name a stored record when its transaction commits.
    bool IsCheckedAtCommit() const { return role == USE || role == BELONGS; }
    // Whether the rows keep the record they name: its deletion is refused while any stands.
    bool Keeps() const { return role == USE || role == HOLDS; }
};

// Rows of `table` that no two may share: the values of `columns` (one cargo plan line per
// order line). A row with any of them empty is bound by nothing. `what` says the rule to the
// user, each "%s" in it taking the value of the next column.
struct UniqueRule {
    std::string table;
    std::vector<std::string> columns;
    std::string what;
};

// A document that another stored document carries keeps what the carrier relies on: rows of
// `carrierLines` name the carried document (its `carriedId` in `carriedHeader`) by `naming`,
// and belong to the carrier's header (its `carrierId` in `carrierHeader`) by `linesId`. While
// any does, the two headers hold the same value in each pair of `same` (the carried header's
// column, the carrier's): a note an invoice collects keeps the invoice's customer, and the
// invoice the note's. Checked at every commit that wrote one of the three tables, whichever
// road wrote it; the refusal names both documents by their `...Number` columns and `...What`.
//
// A carrier that names no party of its own (a cargo plan loads the orders of many customers)
// relies on each carried document's as it stood when carried: the columns of `kept` keep, while
// any line carries the document, the value they had before the transaction. The pairs of
// `sameOnLines` hold the carried header's column and the carrying line's own alike (the order
// number a plan line shows). With `linesWhere` (SQL, the lines' columns written "l.Column"),
// only the lines meeting it carry: the cross references between sales documents, not those
// between purchase ones kept in the same table.
struct CarrierRule {
    std::string carriedHeader;
    std::string carriedId;
    std::string carriedNumber;
    std::string carriedWhat;
    std::string carrierLines;
    std::string naming;
    std::string linesId;
    std::string carrierHeader;
    std::string carrierId;
    std::string carrierNumber;
    std::string carrierWhat;
    std::vector<std::pair<std::string, std::string>> same;
    std::vector<std::string> kept = {};
    std::vector<std::pair<std::string, std::string>> sameOnLines = {};
    std::string linesWhere = {};
    // With `carriedLines`, each carrying line names a line of the carried document too: the
    // carried document's lines (their table, the column of their document's id, the column
    // that shows their number) and the pairs that name one (the carried line's column, the
    // carrying line's: an identity no renumbering reuses). While a line names it, the carried
    // line stays, and its columns of `keptOnLines` keep the value they had before the
    // transaction (the figures the carrier copied); a carrying line written names a line that
    // is stored. Removed lines are read from the transaction's deletions of their table.
    std::string carriedLines = {};
    std::string carriedLinesId = {};
    std::string carriedLineNumber = {};
    std::vector<std::pair<std::string, std::string>> lineNaming = {};
    std::vector<std::string> keptOnLines = {};
};
