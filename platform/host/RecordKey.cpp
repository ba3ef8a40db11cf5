/*
 * Turns the text of a --key option into column and value pairs and brings the one stored record
 * they mean into the document. Parse splits the text, Type writes the values into the master
 * record and keeps copies of them, and Browse tries the document's own query first, then its find
 * mode. The master record is shared working space: reads, find mode and the search for sharing
 * records all overwrite it, so the typed copies are what results are checked against.
 * UsableColumns works out which columns can name a record and feeds the error texts.
 */
#include "host/RecordKey.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "host/TypedText.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"
#include "tboledb/SqlText.h"

namespace {

// "A=1&B=2" names two columns when every part names one; otherwise the text is one pair whose
// value holds the "&".
std::vector<std::string> KeyParts(const std::string& text) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at = text.find('&'); at != std::string::npos; at = text.find('&', from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.push_back(text.substr(from));
    // "Name=Smith & Sons" has a part without "=", so the whole text stays one pair. "Note=a&b=c"
    // does split, into the columns Note and b.
    const bool pairs = std::all_of(parts.begin(), parts.end(), [](const std::string& part) {
        const size_t equal = part.find('=');
        return equal != std::string::npos && !Trim(part.substr(0, equal)).empty();
    });
    return pairs ? parts : std::vector<std::string>{text};
}

// The filter of a query, as its SQL writes it.
std::string WherePart(const std::string& select) {
    const size_t where = select.find(" WHERE ");
    if (where == std::string::npos) return "";
    // A clause that is absent gives npos, the largest size, so the minimum passes over it and the
    // filter runs to the nearest clause present or to the end.
    size_t end = select.size();
    for (const char* next : {" GROUP BY ", " ORDER BY ", " LIMIT "})
        end = std::min(end, select.find(next, where));
    return select.substr(where, end - where);
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(),
                       [&name](const std::string& known) { return EqualNoCase(known, name); });
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

// Records that share a key are listed so far; more would not help the user choose.
constexpr int kMostSharing = 20;

// Three names read "A, B or C", two read "A or B", and one stands alone without a separator.
std::string Listed(const std::vector<std::string>& names, const char* last = " or ") {
    std::string listed;
    for (size_t i = 0; i < names.size(); ++i)
        listed += (i == 0 ? "" : i + 1 == names.size() ? last : ", ") + names[i];
    return listed;
}

}  // namespace

std::optional<RecordKey> RecordKey::Parse(const std::string& text) {
    RecordKey key;
    key.m_Text = text;
    for (const std::string& part : KeyParts(text)) {
        const size_t equal = part.find('=');
        // KeyParts gives back either well-formed pairs or the whole text, so these refusals
        // concern a text that is not a pair at all.
        if (equal == std::string::npos) return std::nullopt;
        std::string column = Trim(part.substr(0, equal));
        if (column.empty()) return std::nullopt;
        // The value is cut at the first "=" and not trimmed: "A=b=c" gives column A with "b=c",
        // and spaces typed in a value are kept.
        key.m_Pairs.emplace_back(std::move(column), part.substr(equal + 1));
    }
    return key;
}

RecordKey::Typed RecordKey::Type(CAbstractFormDoc& document) const {
    SqlRecord* record = document.GetMaster() ? document.GetMaster()->GetRecord() : nullptr;
    Typed typed;
    for (const auto& [name, value] : m_Pairs) {
        DataObj* column = record ? record->GetDataObjFromColumnName(name) : nullptr;
        if (!column) throw BadKey("the document has no column \"" + name + "\"");
        // The value is parsed straight into the master record, which is where the document's
        // browse and find mode take it from. A failure partway leaves the earlier columns already
        // written.
        if (!ParseTypedText(*column, value))
            throw BadKey("--key " + name + ": \"" + value + "\" is not a valid " +
                         TypeNameOf(*column));
        // The clone keeps the typed value after a read has overwritten the column. The name is
        // taken from the record, so messages and lookups no longer depend on the case the user
        // typed.
        typed.push_back({column, record->GetColumnName(column), column->Clone()});
    }
    return typed;
}

bool RecordKey::Holds(const SqlRecord& record, const Typed& typed) {
    for (const TypedColumn& column : typed) {
        const DataObj* held = record.GetDataObjFromColumnName(column.name);
        // A column the record lacks counts as not held, so a mismatch of columns ends as "not
        // found" and not as a match.
        if (!held || !held->IsEqual(*column.value)) return false;
    }
    return true;
}

RecordKey::Usable RecordKey::UsableColumns(CAbstractFormDoc& document) {
    Usable usable;
    DBTMaster* master = document.GetMaster();
    SqlRecord* record = master ? master->GetRecord() : nullptr;
    if (!record) return usable;
    // The browse reads the columns its query's filter names, their values bound from the
    // record before each read (a kind, such as the document's type, is bound from the document
    // whatever the record holds). The query is defined by its first read.
    if (!master->GetTable()->HasFilters()) document.BrowseRecord();
    const std::string where = WherePart(master->GetTable()->GetSelectSql());
    for (const auto& column : record->GetColumns()) {
        if (column.local || !column.obj) continue;
        // Just the filter is searched: a column that the query selects without filtering on it
        // does not help to find a record.
        const bool read = where.find(QuoteSqlName(column.name)) != std::string::npos;
        const bool kind = column.obj->GetDataType() == DataType::Enum;
        if (read && kind) usable.kinds.push_back(column.name);
        // For a document of one record, the first stored column is taken even if the filter does
        // not read it, so that there is something to name the record by. The empty check stops
        // further columns from entering that way.
        if ((read && !kind) || (document.IsOnlyOneRecord() && usable.browse.empty()))
            usable.browse.push_back(column.name);
    }
    // Findable columns are collected while find mode is on, and Escape then leaves it. If the
    // document refuses the mode, the find list stays empty and the browse columns still serve.
    if (document.EnterFindMode()) {
        for (const auto& column : record->GetColumns())
            if (!column.local && column.obj && column.obj->IsFindable())
                usable.find.push_back(column.name);
        document.Escape();
    }
    return usable;
}

void RecordKey::Browse(CAbstractFormDoc& document, const std::string& documentNamespace) const {
    // This may read a record and switch modes, so it has to come before Type puts the user's
    // values in the master record.
    const Usable usable = UsableColumns(document);
    for (const auto& [name, value] : m_Pairs) {
        if (Contains(usable.browse, name) || Contains(usable.find, name) ||
            Contains(usable.kinds, name))
            continue;
        // Type throws its own, more exact error for an unknown column or a malformed value; the
        // refusal below is reached when the key is well typed but cannot name a record.
        Type(document);  // a column the record does not have, first
        throw BadKey("--key " + name + ": the column \"" + name + "\" names no record of " +
                     documentNamespace + "; " + UsableText(usable));
    }
    const Typed typed = Type(document);
    const auto notFound = [&] {
        return HostError("no record of " + documentNamespace + " with " + m_Text);
    };
    // The document finds its record by the columns its query reads (its id first): a record
    // found so must still hold every other value named, or it is not the record meant.
    SqlRecord* record = document.GetMaster()->GetRecord();
    if (document.BrowseRecord() && Holds(*record, typed)) {
        // Sharing writes its candidates into this same master record. The copy lets the record
        // found first be put back and read again, so the document ends up showing it and not the
        // last candidate.
        const std::unique_ptr<SqlRecord> shown = record->Clone();
        const std::vector<std::string> sharing = Sharing(document, typed);
        // None or one is fine: an empty list also comes back when the key names all the columns
        // the filter reads. The count in the message stops at kMostSharing.
        if (sharing.size() > 1)
            throw HostError(std::to_string(sharing.size()) + " records of " + documentNamespace +
                            " hold " + m_Text + ": " + Joined(sharing) + "; name one of them");
        record->Assign(*shown);
        if (document.BrowseRecord()) return;
        throw notFound();
    }
    // Else the find mode, when it searches every column named.
    const bool findable = std::all_of(m_Pairs.begin(), m_Pairs.end(), [&usable](const auto& pair) {
        return Contains(usable.find, pair.first);
    });
    if (!findable) {
        // Throws the more helpful error when the key is part of a longer one; if it returns, the
        // plain "no record" follows.
        RequireWholeKey(document, usable, typed);
        throw notFound();
    }
    std::vector<std::unique_ptr<SqlRecord>> found = Find(document);
    // Find mode matches text by prefix, so "Ros" would also bring "Rossi". A key means the exact
    // value, and the longer matches are dropped before counting.
    std::erase_if(found, [&typed](const auto& match) { return !Holds(*match, typed); });
    if (found.empty()) throw notFound();
    if (found.size() > 1) {
        std::vector<std::string> names;
        for (const auto& match : found) names.push_back(NameOf(*match));
        throw HostError(std::to_string(found.size()) + " records of " + documentNamespace +
                        " hold " + m_Text + ": " + Joined(names) + "; name one of them");
    }
    // The match supplies the values of the browse's own columns, so the document can now read the
    // record in its usual way.
    record->Assign(*found.front());
    if (!document.BrowseRecord()) throw notFound();
}

bool RecordKey::AnyHolds(CAbstractFormDoc& document, const Typed& typed) {
    const SqlRecord* record = document.GetMaster()->GetRecord();
    // The query reads into a clone, leaving the document's master record as it was.
    const std::unique_ptr<SqlRecord> found = record->Clone();
    SqlTable table(found.get(), document.GetReadOnlySqlSession());
    table.Open();
    table.SelectAll();
    for (const TypedColumn& column : typed) {
        DataObj* target = found->GetDataObjFromColumnName(column.name);
        if (!target) return false;
        const std::string param = "K" + column.name;
        table.AddFilterColumn(*target);
        table.AddParam(param, *target);
        table.SetParamValue(param, *column.value);
    }
    // Among the records of the document's own kind, as its find mode narrows its search.
    document.PrepareFindQuery(&table);
    // One row answers the question.
    table.SetMaxRows(1);
    table.Query();
    return !table.IsEOF();
}

// A record its browse finds by several columns together (an item and its supplier) is named by
// all of them: part of them, which a stored record holds, is the user's to complete.
void RecordKey::RequireWholeKey(CAbstractFormDoc& document, const Usable& usable,
                                const Typed& typed) const {
    std::vector<std::string> missing;
    for (const std::string& column : usable.browse)
        if (std::none_of(m_Pairs.begin(), m_Pairs.end(),
                         [&column](const auto& pair) { return EqualNoCase(pair.first, column); }))
            missing.push_back(column);
    // Nothing to complete when no column is missing, or when all are missing, since the key then
    // names no part of the browse key. AnyHolds comes last because it queries the database.
    if (missing.empty() || missing.size() == usable.browse.size() || !AnyHolds(document, typed))
        return;
    std::string whole = m_Text;
    // With browse columns Item and Supplier, the key "Item=A1" is suggested as
    // "Item=A1&Supplier=...".
    for (const std::string& column : missing) whole += "&" + column + "=...";
    throw BadKey("--key " + m_Text + ": a record of this document is named by " +
                 Listed(usable.browse, " and ") + " together (--key \"" + whole + "\")");
}

std::vector<std::string> RecordKey::Sharing(CAbstractFormDoc& document,
                                            const Typed& typed) const {
    SqlRecord* record = document.GetMaster()->GetRecord();
    const std::string where = WherePart(document.GetMaster()->GetTable()->GetSelectSql());
    // The columns the browse reads that the key leaves out, with their values as stored beside
    // the values typed, each set once.
    const std::unique_ptr<SqlRecord> probe = record->Clone();
    SqlTable table(probe.get(), document.GetReadOnlySqlSession());
    table.Open();
    std::vector<std::pair<std::string, DataObj*>> left;
    for (const auto& column : probe->GetColumns()) {
        if (column.local || !column.obj || where.find(QuoteSqlName(column.name)) == std::string::npos)
            continue;
        const bool named = std::any_of(typed.begin(), typed.end(), [&column](const auto& key) {
            return EqualNoCase(key.name, column.name);
        });
        if (named) continue;
        left.emplace_back(column.name, column.obj);
        // Selecting and grouping by the same columns yields one row per distinct set of values,
        // however many stored rows repeat it.
        table.Select(*column.obj);
        table.AddGroupByColumn(*column.obj);
    }
    // The key already fixes all the columns the filter reads, so there is no other value to try.
    if (left.empty()) return {};
    for (size_t i = 0; i < typed.size(); ++i)
        table.AddFilterKey(*probe->GetDataObjFromColumnName(typed[i].name),
                           "K" + std::to_string(i), *typed[i].value);
    table.SetMaxRows(kMostSharing);
    table.Query();
    // The document reads each in turn: a column it binds itself (a document's own type) finds
    // the one record whatever the key, which is no second record.
    std::vector<std::string> sharing;
    for (; !table.IsEOF(); table.MoveNext()) {
        std::string name;
        for (const auto& [column, value] : left) {
            record->GetDataObjFromColumnName(column)->Assign(*value);
            name += column + "=" + TypedTextOf(*value) + "&";
        }
        // The typed values are written again on each turn, because the previous BrowseRecord may
        // have changed the record.
        for (const TypedColumn& key : typed)
            record->GetDataObjFromColumnName(key.name)->Assign(*key.value);
        if (!document.BrowseRecord() || !Holds(*record, typed)) continue;
        // If the browse replaced a value with one of its own, the record read is not this
        // candidate and must not be counted as a second one.
        const bool same = std::all_of(left.begin(), left.end(), [&](const auto& column) {
            return record->GetDataObjFromColumnName(column.first)->IsEqual(*column.second);
        });
        if (!same) continue;
        for (const TypedColumn& key : typed) name += key.name + "=" + TypedTextOf(*key.value) + "&";
        // Each pair was added with a trailing "&", and the last one is removed here:
        // "CatType=7012:1&Category=FR". The name cannot be empty, as at least one column was left
        // out.
        name.pop_back();
        sharing.push_back(name);
    }
    return sharing;
}

std::vector<std::unique_ptr<SqlRecord>> RecordKey::Find(CAbstractFormDoc& document) const {
    SqlRecord* record = document.GetMaster() ? document.GetMaster()->GetRecord() : nullptr;
    if (!record || !document.EnterFindMode()) throw BadKey("the document cannot find records now");
    std::vector<std::string> findable;
    for (const auto& column : record->GetColumns())
        if (!column.local && column.obj && column.obj->IsFindable())
            findable.push_back(column.name);
    // Typing follows the change to find mode because FindMatches takes no arguments: it searches
    // by what the master record holds at that point.
    const Typed typed = Type(document);
    for (const TypedColumn& column : typed)
        if (!column.column->IsFindable())
            throw BadKey("the document does not find records by \"" + column.name + "\"" +
                         (findable.empty() ? std::string("; its find mode searches no column: name "
                                                         "one record by its key with --key "
                                                         "(calicore describe lists the key)")
                                           : "; it finds them by " + Listed(findable)));
    return document.FindMatches();
}

std::string RecordKey::UsableText(const Usable& usable) {
    std::string text;
    if (!usable.browse.empty()) text = "--key names one by " + Listed(usable.browse);
    // The find part either opens the sentence or continues it after "; or by", depending on
    // whether the browse columns wrote anything.
    if (!usable.find.empty())
        text += (text.empty() ? "--key names one by " : "; or by ") + Listed(usable.find) +
                " when one record alone holds the value (calicore find lists those that do)";
    return text.empty() ? "the document names its records by no column" : text;
}

std::string RecordKey::NameOf(const SqlRecord& record) {
    // Returns at the first stored column, so the order of the record's columns decides which one
    // names it.
    for (const auto& column : record.GetColumns())
        if (!column.local && column.obj) return column.name + "=" + column.obj->FormatData();
    return "";
}
