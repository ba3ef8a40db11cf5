#include "tbges/RecordsInUse.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tbgeneric/DataObj.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CBaseDocument.h"
#include "tboledb/SqlCatalog.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlRecord.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlText.h"

namespace {

// The record's key for `kind`: empty when the record is not of the kind, or a part of its key
// is empty (a row whose column is empty names no record).
std::vector<DbValue> KeyOfKind(const SqlRecord& record, const RecordKind& kind) {
    if (!EqualNoCase(kind.table, record.GetTableName())) return {};
    if (!kind.typeColumn.empty()) {
        const DataObj* type = record.GetDataObjFromColumnName(kind.typeColumn);
        if (!type || type->GetDbValue() != kind.type) return {};
    }
    std::vector<DbValue> key;
    for (const std::string& column : kind.keyColumns) {
        const DataObj* part = record.GetDataObjFromColumnName(column);
        if (!part) return {};
        const DbValue value = part->GetDbValue();
        if (value == DbValue(std::string()) || value == DbValue(0LL)) return {};
        key.push_back(value);
    }
    return key;
}

std::string Subject(const SqlRecord& record, const RecordKind& kind) {
    std::string subject = kind.kind;
    if (!kind.labelColumn.empty())
        if (const DataObj* label = record.GetDataObjFromColumnName(kind.labelColumn))
            return subject + " " + label->FormatData();
    for (const std::string& column : kind.keyColumns)
        subject += " " + record.GetDataObjFromColumnName(column)->FormatData();
    return subject;
}

// What a row of `use` holds when it names the record keyed `key`, its values added to
// `params`; empty when the use's columns cannot hold that key.
std::string NamingCondition(const RecordReference& use, const std::vector<DbValue>& key,
                            std::vector<DbValue>& params) {
    if (use.columns.size() != key.size()) return "";
    std::string condition;
    for (size_t i = 0; i < key.size(); ++i) {
        condition += (i ? " AND " : "") + QuoteSqlName(use.columns[i]) + " = ?";
        params.push_back(key[i]);
    }
    if (!use.typeColumn.empty()) {
        condition += " AND " + QuoteSqlName(use.typeColumn) + " = ?";
        params.push_back(use.type);
    }
    if (!use.selfColumn.empty()) {
        condition += " AND " + QuoteSqlName(use.selfColumn) + " <> ?";
        params.push_back(key.front());
    }
    return condition;
}

// How many rows of `table` name the record through any of `uses` (all on that table): a row
// that names it in several columns (an entry's storage and its phase-1 storage) counts once.
long long RowsOfTableNaming(SqlConnection& connection, const std::string& table,
                            const std::vector<const RecordReference*>& uses,
                            const std::vector<DbValue>& key) {
    std::string where;
    std::vector<DbValue> params;
    for (const RecordReference* use : uses) {
        const std::string condition = NamingCondition(*use, key, params);
        if (!condition.empty()) where += (where.empty() ? "(" : " OR (") + condition + ")";
    }
    if (where.empty()) return 0;
    const auto rows =
        connection.Query("SELECT COUNT(*) FROM " + QuoteSqlName(table) + " WHERE " + where, params);
    return rows.empty() ? 0 : std::get<long long>(rows.front().front());
}

// How many rows the uses of `kind` that are `what` hold that name the record, table by table.
long long RowsOfUsesNaming(SqlConnection& connection, const SqlCatalog& catalog,
                           const std::string& kind, const std::string& what,
                           const std::vector<DbValue>& key) {
    std::vector<std::pair<std::string, std::vector<const RecordReference*>>> tables;
    for (const RecordReference& use : catalog.GetReferences()) {
        if (use.role != RecordReference::USE || use.kind != kind || use.what != what) continue;
        if (!catalog.Find(use.table)) continue;
        const auto table = std::find_if(tables.begin(), tables.end(), [&](const auto& t) {
            return EqualNoCase(t.first, use.table);
        });
        if (table == tables.end())
            tables.push_back({use.table, {&use}});
        else
            table->second.push_back(&use);
    }
    long long count = 0;
    for (const auto& [table, uses] : tables)
        count += RowsOfTableNaming(connection, table, uses, key);
    return count;
}

}  // namespace

long long RecordsInUse::RowsNaming(SqlConnection& connection, const RecordReference& use,
                                   const std::vector<DbValue>& key) {
    return RowsOfTableNaming(connection, use.table, {&use}, key);
}

std::string RecordsInUse::OneUserOf(const std::string& what) {
    const size_t of = what.find(" of ");
    const size_t end = of == std::string::npos ? what.size() : of;
    const size_t space = end == 0 ? std::string::npos : what.rfind(' ', end - 1);
    const size_t start = space == std::string::npos ? 0 : space + 1;
    std::string word = what.substr(start, end - start);
    if (word.size() > 3 && word.compare(word.size() - 3, 3, "ies") == 0)
        word = word.substr(0, word.size() - 3) + "y";
    else if (word.size() > 4 && (word.compare(word.size() - 4, 4, "ches") == 0 ||
                                 word.compare(word.size() - 4, 4, "shes") == 0))
        word.resize(word.size() - 2);
    else if (!word.empty() && word.back() == 's')
        word.pop_back();
    return what.substr(0, start) + word + what.substr(end);
}

namespace {

std::string UsersNaming(long long count, const std::string& what) {
    if (count == 1) return "1 " + RecordsInUse::OneUserOf(what) + " names it";
    return std::to_string(count) + " " + what + " name it";
}

}  // namespace

std::string RecordsInUse::Reason(const CBaseDocument& document, const SqlRecord& record) {
    SqlSession* session = document.GetReadOnlySqlSession();
    SqlConnection* connection = session ? session->GetSqlConnection() : nullptr;
    if (!connection || !connection->IsValid()) return "";
    const SqlCatalog& catalog = connection->GetCatalog();
    for (const RecordKind& kind : catalog.GetKinds()) {
        const std::vector<DbValue> key = KeyOfKind(record, kind);
        if (key.empty()) continue;
        // Every use is named, each once, so the user sees all that must go first; the rows
        // of the columns that share what they are in messages are counted together.
        std::string uses;
        std::vector<std::string> named;
        for (const RecordReference& use : catalog.GetReferences()) {
            if (use.role != RecordReference::USE || use.kind != kind.kind) continue;
            if (std::find(named.begin(), named.end(), use.what) != named.end()) continue;
            named.push_back(use.what);
            const long long count =
                RowsOfUsesNaming(*connection, catalog, kind.kind, use.what, key);
            if (count == 0) continue;
            uses += (uses.empty() ? "" : "; ") + UsersNaming(count, use.what);
        }
        if (!uses.empty())
            return Subject(record, kind) + " is in use and cannot be deleted: " + uses;
    }
    return "";
}
