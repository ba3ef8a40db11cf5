#pragma once
// The records a benchmark company's rows name, entered as a company enters them through their
// documents before it writes what names them: a code's record, keyed by the code and empty
// otherwise. The benchmarks write their data straight into the tables; the saves they time
// check at the commit that every code their rows name is stored.
#include <string>
#include <vector>

#include "tbgeneric/DbValue.h"
#include "tboledb/RecordReference.h"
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

// One pass over the declared uses read straight from their own rows; a record entered may
// name another (an item's unit row its unit), so a second pass follows.
inline void EnterNamedCodesOnce(SqlConnection& db) {
    const SqlCatalog& catalog = db.GetCatalog();
    for (const RecordReference& use : catalog.GetReferences()) {
        if (use.role != RecordReference::USE || !use.through.empty() || !use.rowsWhere.empty() ||
            !catalog.Find(use.table))
            continue;
        const RecordKind* kind = KindOf(catalog, use);
        if (!kind) continue;
        std::string columns, values, where, differs;
        std::vector<DbValue> params;
        for (size_t i = 0; i < use.columns.size(); ++i) {
            const std::string named = "u." + QuoteSqlName(use.columns[i]);
            const std::string key = QuoteSqlName(kind->keyColumns[i]);
            columns += (i ? ", " : "") + key;
            values += (i ? ", " : "") + named;
            where += " AND " + named + " IS NOT NULL AND " + named + " <> '' AND " + named + " <> 0";
            differs += (i ? " AND " : "") + std::string("k.") + key + " = " + named;
        }
        if (!use.typeColumn.empty()) {
            where += " AND u." + QuoteSqlName(use.typeColumn) + (use.otherTypes ? " <> ?" : " = ?");
            params.push_back(use.type);
        }
        if (!kind->typeColumn.empty()) {
            columns += ", " + QuoteSqlName(kind->typeColumn);
            values += ", ?";
            differs += " AND k." + QuoteSqlName(kind->typeColumn) + " = ?";
        }
        std::vector<DbValue> all;
        if (!kind->typeColumn.empty()) all.push_back(kind->type);
        all.insert(all.end(), params.begin(), params.end());
        if (!kind->typeColumn.empty()) all.push_back(kind->type);
        db.Execute("INSERT OR IGNORE INTO " + QuoteSqlName(kind->table) + " (" + columns +
                       ") SELECT DISTINCT " + values + " FROM " + QuoteSqlName(use.table) +
                       " u WHERE 1" + where + " AND NOT EXISTS (SELECT 1 FROM " +
                       QuoteSqlName(kind->table) + " k WHERE " + differs + ")",
                   all);
    }
}

inline void EnterNamedCodes(SqlConnection& db) {
    EnterNamedCodesOnce(db);
    EnterNamedCodesOnce(db);
}

}  // namespace benchcodes
