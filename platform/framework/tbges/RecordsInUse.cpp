#include "tbges/RecordsInUse.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tbgeneric/DataObj.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CBaseDocument.h"
#include "tboledb/RecordReference.h"
#include "tboledb/RecordUsers.h"
#include "tboledb/ReferenceSql.h"
#include "tboledb/SqlCatalog.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlRecord.h"
#include "tboledb/SqlSession.h"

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

}  // namespace

long long RecordsInUse::RowsNaming(SqlConnection& connection, const RecordReference& use,
                                   const std::vector<DbValue>& key) {
    return RecordUsers::RowsNaming(connection, use, key);
}

std::string RecordsInUse::OneUserOf(const std::string& what) {
    return RecordUsers::OneUserOf(what);
}

std::string RecordsInUse::Singular(std::string word) {
    return RecordUsers::Singular(std::move(word));
}

namespace {

SqlConnection* ConnectionOf(const CBaseDocument& document) {
    SqlSession* session = document.GetReadOnlySqlSession();
    SqlConnection* connection = session ? session->GetSqlConnection() : nullptr;
    return connection && connection->IsValid() ? connection : nullptr;
}

// Whether one of `kept` holds `key` of `kind` in its key columns; an empty part (a row not yet
// given its master's code) is taken as the same.
bool KeyKept(const RecordKind& kind, const std::vector<DbValue>& key,
             const std::vector<const SqlRecord*>& kept) {
    return std::any_of(kept.begin(), kept.end(), [&](const SqlRecord* row) {
        if (!row || !EqualNoCase(kind.table, row->GetTableName())) return false;
        for (size_t i = 0; i < kind.keyColumns.size(); ++i) {
            const DataObj* part = row->GetDataObjFromColumnName(kind.keyColumns[i]);
            if (!part) return false;
            const DbValue value = part->GetDbValue();
            if (value != key[i] && value != DbValue(std::string()) && value != DbValue(0LL))
                return false;
        }
        return true;
    });
}

// Why `record` cannot go; with `kept`, only for a kind whose key none of them holds again (a
// grid row written back under the same key stays the same record).
// With `goneOnly`, only for a kind that no longer stores the key.
std::string ReasonFor(SqlConnection& connection, const SqlRecord& record,
                      const std::vector<const SqlRecord*>* kept,
                      RecordUsers::Read read = RecordUsers::Read::EVERY, bool goneOnly = false) {
    const SqlCatalog& catalog = connection.GetCatalog();
    for (const RecordKind& kind : catalog.GetKinds()) {
        const std::vector<DbValue> key = KeyOfKind(record, kind);
        if (key.empty()) continue;
        if (kept && KeyKept(kind, key, *kept)) continue;
        if (goneOnly && ReferenceSql::IsStored(connection, kind, key)) continue;
        const std::string uses = RecordUsers::Naming(connection, kind, key, read);
        if (!uses.empty()) return RecordUsers::Refusal(Subject(record, kind), uses);
    }
    return "";
}

}  // namespace

std::string RecordsInUse::Reason(const CBaseDocument& document, const SqlRecord& record) {
    SqlConnection* connection = ConnectionOf(document);
    return connection ? ReasonFor(*connection, record, nullptr) : "";
}

std::string RecordsInUse::LeavingRowReason(const CBaseDocument& document, const SqlRecord& row,
                                           const std::vector<const SqlRecord*>& kept,
                                           bool readThroughOnly) {
    SqlConnection* connection = ConnectionOf(document);
    return connection
               ? ReasonFor(*connection, row, &kept,
                           readThroughOnly ? RecordUsers::Read::THROUGH : RecordUsers::Read::EVERY)
               : "";
}

std::string RecordsInUse::GoneRowReason(const CBaseDocument& document, const SqlRecord& row) {
    SqlConnection* connection = ConnectionOf(document);
    return connection ? ReasonFor(*connection, row, nullptr, RecordUsers::Read::OWN, true) : "";
}

bool RecordsInUse::RowKeyGone(const CBaseDocument& document, const SqlRecord& row) {
    SqlConnection* connection = ConnectionOf(document);
    if (!connection) return false;
    for (const RecordKind& kind : connection->GetCatalog().GetKinds()) {
        const std::vector<DbValue> key = KeyOfKind(row, kind);
        if (!key.empty() && !ReferenceSql::IsStored(*connection, kind, key)) return true;
    }
    return false;
}
