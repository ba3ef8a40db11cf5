#pragma once
// A table whose rows a document's save derives and people then work on, declared once next to
// its table: the columns that name a row against what the document gives (its identity: the
// good, the plan row, the document line, never a value a person may change), the columns a
// person may set (every other stored column is the program's), and what a save does with a
// row the document no longer gives once a person has set something on it.
//
// A save that posts the document again matches each stored row to the one the document now
// gives by its identity, rewrites the program's columns and keeps the person's; a stored row
// the document no longer gives goes when nobody set anything on it, otherwise the save keeps it
// and says so (Gone::Kept) or is refused naming it (Gone::Refused). A row made by hand (the
// `handMade` column set) is the person's whole: only the document's deletion takes it.
//
// How to declare: a table library lists them in its registration
// (TableLibraryInterface::Lists::derived):
//
//     DerivedRow::Of("QV_BranchInterventions", "Calicore.Rizezudu.Documents.ImpiantiSede")
//         .Identity({"EntryId", "InvEntryLine", "Item", "IdNumber", "Intervention"})
//         .Typed({"Technician", "StartingHour", "EndingHour", "Notes", "IsCancelled"})
#include <string>
#include <vector>

class SqlRecord;

struct DerivedRow {
    enum class Gone { Kept, Refused };

    std::string table;
    // The document whose window a person sets the typed columns in.
    std::string window;
    std::vector<std::string> identity;
    std::vector<std::string> typed;
    Gone gone = Gone::Kept;
    // A column that marks a row made or kept by hand; empty when the table has none.
    std::string handMade;

    static DerivedRow Of(std::string table, std::string window);
    // The declaration of `table` the company's loaded libraries made; one with nothing typed
    // when none did.
    static DerivedRow DeclaredFor(const std::string& table);
    DerivedRow& Identity(std::vector<std::string> columns);
    DerivedRow& Typed(std::vector<std::string> columns);
    DerivedRow& WhenGone(Gone what);
    DerivedRow& HandMade(std::string column);

    // Whether a person may set `column` (its case aside).
    bool IsTyped(const std::string& column) const;

    // Whether a person set something on `stored`: a typed column differs from `given`, the row
    // as the program gave it.
    bool IsTypedOn(const SqlRecord& stored, const SqlRecord& given) const;
    // `stored` takes the program's columns of `now`, the row the document gives now, and each
    // typed column nobody set (the same in `given`; every one when `given` is null, as nobody
    // can tell); a person's value stays. The `kept` columns (the row's key, its number) stay.
    void Rewrite(SqlRecord& stored, const SqlRecord& now, const SqlRecord* given,
                 const std::vector<std::string>& kept) const;
};
