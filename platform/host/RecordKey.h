#pragma once
// "--key COLUMN=VALUE": the stored record a command works on, by a column of the document's
// master record (its id, or any column its browse query reads, such as a sales document's
// number) and the value typed for it; "COLUMN=VALUE&COLUMN=VALUE" for a record of two keys.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/HostError.h"

class CAbstractFormDoc;
class DataObj;
class SqlRecord;

class RecordKey {
public:
    // A column or value that does not fit the document: the user's to mend.
    class BadKey : public HostError {
    public:
        using HostError::HostError;
    };

    // Empty when the text has no "=" or no column.
    static std::optional<RecordKey> Parse(const std::string& text);

    // Shows the record in browse mode. Throws BadKey for a column the master record does not
    // have, one that cannot name a record (naming those that can; see UsableColumns) or a
    // value not of its type, HostError when no record has the key. Columns the
    // document's browse does not read (a correction's period) find the record as the find
    // mode does, when they are findable: one record must hold every value named (several
    // are listed in the error).
    void Browse(CAbstractFormDoc& document, const std::string& documentNamespace) const;

    // The find mode: the values typed into the findable columns named, every stored record
    // that holds them (text as a prefix, or the user's own '%' pattern). Throws BadKey for a
    // column the master record does not have, that the find mode does not search (naming those
    // it does) or a value not of its type.
    std::vector<std::unique_ptr<SqlRecord>> Find(CAbstractFormDoc& document) const;

    // "IdReformation=1": a record by its first column, as the user names it with --key.
    static std::string NameOf(const SqlRecord& record);

    // The columns of the master record that name a stored record: those the document's browse
    // finds it by (its id, a number; a document of one record, the first), then those its
    // find mode searches (a number, the customer or supplier, a description), each naming a
    // record when one alone holds the value. The document is left in browse mode, without a
    // record.
    struct Usable {
        std::vector<std::string> browse;
        std::vector<std::string> find;
        // The kinds the browse also reads (a category's type): a key may name them beside the
        // columns above, to tell apart records that share the others.
        std::vector<std::string> kinds;
    };
    static Usable UsableColumns(CAbstractFormDoc& document);

    const std::string& GetText() const { return m_Text; }

private:
    struct TypedColumn {
        const DataObj* column;  // of the document's master record
        std::string name;
        std::unique_ptr<DataObj> value;
    };
    using Typed = std::vector<TypedColumn>;
    // The values typed into the master record's columns; throws BadKey as Browse.
    Typed Type(CAbstractFormDoc& document) const;
    static bool Holds(const SqlRecord& record, const Typed& typed);
    // Whether a stored record holds every value typed.
    static bool AnyHolds(CAbstractFormDoc& document, const Typed& typed);
    // Throws BadKey when the values name part of a key of several columns that a stored record
    // holds.
    void RequireWholeKey(CAbstractFormDoc& document, const Usable& usable,
                         const Typed& typed) const;
    // The records the browse finds by the values typed and each value stored in the columns
    // its query reads that the key leaves out ("CatType=7012:1&Category=FR"): two name the
    // same code under two kinds, and the key must say which. The document is left showing
    // none of them.
    std::vector<std::string> Sharing(CAbstractFormDoc& document, const Typed& typed) const;
    // "--key names one by SaleDocId or DocNo; or by DocNo or CustSupp when ...".
    static std::string UsableText(const Usable& usable);

    // Column and value typed, in order.
    std::vector<std::pair<std::string, std::string>> m_Pairs;
    std::string m_Text;
};
