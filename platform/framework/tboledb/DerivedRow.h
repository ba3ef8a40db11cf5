#pragma once
// A table whose rows a document's save derives and people then work on, declared once next to
// its table: the columns that name a row as the program gave it (its identity: the document,
// the good, the plan row, never a value a person may change), the columns a person may set
// (every other stored column is the program's), the acts a person may do on a row, and what a
// save does with a row the document no longer gives once a person acted on it.
//
// What a person does is recorded when it is done, never inferred: the save of the row's own
// window (`window`) calls RecordSave with its rows as read and as saved, inside its transaction,
// and every act found is kept in the company ("TB_PersonActs": the table, the row's identity,
// the act, the column) until the row's source goes (Forget). Every later derivation reads them
// (ActsOn): a typed column keeps the person's value, a row a person deleted is not given again
// (Deleted), a row whose type a person changed is the person's whole (Retyped). A value counts
// as the person's only by that record, whatever today's masters would give.
//
// A save that posts the document again matches each stored row to the one the document now
// gives by its identity, rewrites the program's columns and keeps the person's (Rewrite); a
// stored row the document no longer gives goes when nobody acted on it, otherwise the save keeps
// it and says so (Gone::Kept) or is refused naming it (Gone::Refused). A row made by hand (the
// `handMade` column set) is the person's whole: only the document's deletion takes it.
//
// How to declare: a table library lists them in its registration
// (TableLibraryInterface::Lists::derived):
//
//     DerivedRow::Of("QV_BranchInterventions", "Calicore.Rizezudu.Documents.ImpiantiSede")
//         .Identity({"SourceId", "Item", "IdNumber", "PlanLine", "GoodLineId"})
//         .OwnId("InterventionId")
//         .Typed({"Technician", "StartingHour", "EndingHour", "Notes", "IsCancelled"})
//         .Does(DerivedRow::Act::Deleted)
//         .Does(DerivedRow::Act::Retyped, "Intervention")
//         .Reads({"QV_InterventionItems"})
//
// An identity column holding a number holds 0 on a row the program did not derive (made by
// hand, scheduled by another row): such a row has no identity and nothing is recorded on it.
#include <set>
#include <string>
#include <utility>
#include <vector>

class SqlConnection;
class SqlRecord;

struct DerivedRow {
    enum class Gone { Kept, Refused };
    // What a person may do on a derived row. Typed: set a typed column (the column is
    // recorded); Deleted: took the row away; Retyped: changed the row's kind (its `column`);
    // Cancelled, Returned: set the flag `column` that says so; Kept: saved the row in its own
    // window, which makes it the person's whole (kept by hand: no later save of its document
    // rebuilds it unasked; the table's `handMade` mark, where it has one, follows this record).
    enum class Act { Typed, Deleted, Retyped, Cancelled, Returned, Kept };

    // The acts recorded on one row.
    struct Acts {
        std::set<std::pair<Act, std::string>> done;
        bool Any() const { return !done.empty(); }
        bool Did(Act act) const;
        bool TypedColumn(const std::string& column) const;
    };

    std::string table;
    // The document whose window a person acts in.
    std::string window;
    std::vector<std::string> identity;
    std::vector<std::string> typed;
    Gone gone = Gone::Kept;
    // A column that marks a row made or kept by hand; empty when the table has none.
    std::string handMade;
    // The row's own number, which pairs a window's rows as read with its rows as saved; empty
    // for a table whose window holds one row.
    std::string ownId;
    // The acts a person may do besides typing, each with its column (empty for Deleted).
    std::vector<std::pair<Act, std::string>> acts;
    // The masters (tables) the derivation reads besides its document: a change of any of them
    // between two saves must leave the person's acts as they were, so the walks change each.
    std::vector<std::string> reads;

    static DerivedRow Of(std::string table, std::string window);
    // The declaration of `table` the company's loaded libraries made; one with nothing typed
    // when none did.
    static DerivedRow DeclaredFor(const std::string& table);
    DerivedRow& Identity(std::vector<std::string> columns);
    DerivedRow& Typed(std::vector<std::string> columns);
    DerivedRow& WhenGone(Gone what);
    DerivedRow& HandMade(std::string column);
    DerivedRow& OwnId(std::string column);
    DerivedRow& Does(Act act, std::string column = {});
    DerivedRow& Reads(std::vector<std::string> masters);

    // Whether the declaration lets a person do `act` besides typing.
    bool Allows(Act act) const;
    // Whether a person may set `column` (its case aside).
    bool IsTyped(const std::string& column) const;
    // Every act a person may do on the table's rows: Typed when a column may be typed.
    std::vector<Act> ActsAPersonMayDo() const;
    static const char* NameOf(Act act);

    // The row's identity as one text; empty when the program gave the row none.
    std::string KeyOf(const SqlRecord& row) const;

    // What a person did in the window's save: `before` the rows as read, `after` as saved
    // (paired by `ownId`). Each act the declaration allows is recorded on the row's identity;
    // Kept on every row saved, and a row saved under another identity than it was read with
    // takes its acts along (Move).
    void RecordSave(SqlConnection& company, const std::vector<const SqlRecord*>& before,
                    const std::vector<const SqlRecord*>& after) const;
    void Record(SqlConnection& company, const std::string& key, Act act,
                const std::string& column = {}) const;
    Acts ActsOn(SqlConnection& company, const std::string& key) const;
    // The acts on `from` now belong to `to` (the program renumbered the row's identity).
    void Move(SqlConnection& company, const std::string& from, const std::string& to) const;
    // Forgets the acts on every row whose identity starts with `leading` (its first identity
    // values): the source of the rows went.
    void Forget(SqlConnection& company, const std::vector<std::string>& leading) const;
    // The key that `leading` identity values start.
    static std::string LeadingKey(const std::vector<std::string>& leading);

    // `stored` takes the program's columns of `now`, the row the document gives now, and each
    // typed column a person did not type; a person's value stays. The `kept` columns (the row's
    // key, its number) stay.
    void Rewrite(SqlRecord& stored, const SqlRecord& now, const Acts& acts,
                 const std::vector<std::string>& kept) const;
};
