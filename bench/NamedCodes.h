#pragma once
// The records a benchmark company's rows name, entered as a company enters them through their
// documents before it writes what names them: a code's record, keyed by the code and empty
// otherwise. The benchmarks write their data straight into the tables; the saves they time
// check at the commit that every code their rows name is stored.
#include <string>
#include <vector>

#include "tbgeneric/DbValue.h"
#include "tboledb/RecordReference.h"
#include "tboledb/ReferenceSql.h"
#include "tboledb/SqlCatalog.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlText.h"

namespace benchcodes {

inline const RecordKind* KindOf(const SqlCatalog& catalog, const RecordReference& use) {
    for (const RecordKind& kind : catalog.GetKinds())
        if (kind.kind == use.kind && kind.keyColumns.size() == use.columns.size() &&
            catalog.Find(kind.table))
            return &kind;
    return nullptr;
}

// One pass over the declared uses; a record entered may name another (an item's unit row its
// unit), so a second pass follows.
inline void EnterNamedCodesOnce(SqlConnection& db) {
    const SqlCatalog& catalog = db.GetCatalog();
    for (const RecordReference& use : catalog.GetReferences()) {
        if (use.role != RecordReference::USE || !catalog.Find(use.table) ||
            (!use.through.empty() && !catalog.Find(use.through)))
            continue;
        const RecordKind* kind = KindOf(catalog, use);
        if (!kind) continue;
        std::string columns, values, where, same;
        std::vector<DbValue> params;
        for (size_t i = 0; i < use.columns.size(); ++i) {
            const std::string named = ReferenceSql::Column(use, use.columns[i]);
            const std::string key = QuoteSqlName(kind->keyColumns[i]);
            columns += (i ? ", " : "") + key;
            values += (i ? ", " : "") + named;
            where += " AND " + named + " IS NOT NULL AND " + named + " <> '' AND " + named + " <> 0";
            same += " AND k." + key + " = " + named;
        }
        if (!kind->typeColumn.empty()) {
            columns += ", " + QuoteSqlName(kind->typeColumn);
            values += ", ?";
            params.push_back(kind->type);
        }
        if (!use.typeColumn.empty()) {
            where += " AND " + ReferenceSql::Column(use, use.typeColumn) +
                     (use.otherTypes ? " <> ?" : " = ?");
            params.push_back(use.type);
        }
        if (!use.rowsWhere.empty()) where += " AND " + ReferenceSql::Condition(use);
        if (!kind->typeColumn.empty()) {
            same += " AND k." + QuoteSqlName(kind->typeColumn) + " = ?";
            params.push_back(kind->type);
        }
        db.Execute("INSERT OR IGNORE INTO " + QuoteSqlName(kind->table) + " (" + columns +
                       ") SELECT DISTINCT " + values + " FROM " + ReferenceSql::Rows(use) +
                       " WHERE 1" + where + " AND NOT EXISTS (SELECT 1 FROM " +
                       QuoteSqlName(kind->table) + " k WHERE 1" + same + ")",
                   params);
    }
}

inline void EnterNamedCodes(SqlConnection& db) {
    EnterNamedCodesOnce(db);
    EnterNamedCodesOnce(db);
}

}  // namespace benchcodes
