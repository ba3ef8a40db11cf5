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
    size_t end = select.size();
    for (const char* next : {" GROUP BY ", " ORDER BY ", " LIMIT "})
        end = std::min(end, select.find(next, where));
    return select.substr(where, end - where);
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(),
                       [&name](const std::string& known) { return EqualNoCase(known, name); });
}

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
        if (equal == std::string::npos) return std::nullopt;
        std::string column = Trim(part.substr(0, equal));
        if (column.empty()) return std::nullopt;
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
        if (!ParseTypedText(*column, value))
            throw BadKey("--key " + name + ": \"" + value + "\" is not a valid " +
                         TypeNameOf(*column));
        typed.push_back({column, record->GetColumnName(column), column->Clone()});
    }
    return typed;
}

bool RecordKey::Holds(const SqlRecord& record, const Typed& typed) {
    for (const TypedColumn& column : typed) {
        const DataObj* held = record.GetDataObjFromColumnName(column.name);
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
        const bool named = column.obj->GetDataType() != DataType::Enum &&
                           where.find(QuoteSqlName(column.name)) != std::string::npos;
        if (named || (document.IsOnlyOneRecord() && usable.browse.empty()))
            usable.browse.push_back(column.name);
    }
    if (document.EnterFindMode()) {
        for (const auto& column : record->GetColumns())
            if (!column.local && column.obj && column.obj->IsFindable())
                usable.find.push_back(column.name);
        document.Escape();
    }
    return usable;
}

void RecordKey::Browse(CAbstractFormDoc& document, const std::string& documentNamespace) const {
    const Usable usable = UsableColumns(document);
    for (const auto& [name, value] : m_Pairs) {
        if (Contains(usable.browse, name) || Contains(usable.find, name)) continue;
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
    if (document.BrowseRecord() && Holds(*record, typed)) return;
    // Else the find mode, when it searches every column named.
    const bool findable = std::all_of(m_Pairs.begin(), m_Pairs.end(), [&usable](const auto& pair) {
        return Contains(usable.find, pair.first);
    });
    if (!findable) {
        RequireWholeKey(document, usable, typed);
        throw notFound();
    }
    std::vector<std::unique_ptr<SqlRecord>> found = Find(document);
    std::erase_if(found, [&typed](const auto& match) { return !Holds(*match, typed); });
    if (found.empty()) throw notFound();
    if (found.size() > 1) {
        std::string names;
        for (const auto& match : found) names += (names.empty() ? "" : ", ") + NameOf(*match);
        throw HostError(std::to_string(found.size()) + " records of " + documentNamespace +
                        " hold " + m_Text + ": " + names + "; name one of them");
    }
    record->Assign(*found.front());
    if (!document.BrowseRecord()) throw notFound();
}

bool RecordKey::AnyHolds(CAbstractFormDoc& document, const Typed& typed) {
    const SqlRecord* record = document.GetMaster()->GetRecord();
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
    if (missing.empty() || missing.size() == usable.browse.size() || !AnyHolds(document, typed))
        return;
    std::string whole = m_Text;
    for (const std::string& column : missing) whole += "&" + column + "=...";
    throw BadKey("--key " + m_Text + ": a record of this document is named by " +
                 Listed(usable.browse, " and ") + " together (--key \"" + whole + "\")");
}

std::vector<std::unique_ptr<SqlRecord>> RecordKey::Find(CAbstractFormDoc& document) const {
    SqlRecord* record = document.GetMaster() ? document.GetMaster()->GetRecord() : nullptr;
    if (!record || !document.EnterFindMode()) throw BadKey("the document cannot find records now");
    std::vector<std::string> findable;
    for (const auto& column : record->GetColumns())
        if (!column.local && column.obj && column.obj->IsFindable())
            findable.push_back(column.name);
    const Typed typed = Type(document);
    for (const TypedColumn& column : typed)
        if (!column.column->IsFindable())
            throw BadKey("the document does not find records by \"" + column.name + "\"" +
                         (findable.empty() ? std::string("; it finds them by no column")
                                           : "; it finds them by " + Listed(findable)));
    return document.FindMatches();
}

std::string RecordKey::UsableText(const Usable& usable) {
    std::string text;
    if (!usable.browse.empty()) text = "--key names one by " + Listed(usable.browse);
    if (!usable.find.empty())
        text += (text.empty() ? "--key names one by " : "; or by ") + Listed(usable.find) +
                " when one record alone holds the value (calicore find lists those that do)";
    return text.empty() ? "the document names its records by no column" : text;
}

std::string RecordKey::NameOf(const SqlRecord& record) {
    for (const auto& column : record.GetColumns())
        if (!column.local && column.obj) return column.name + "=" + column.obj->FormatData();
    return "";
}
