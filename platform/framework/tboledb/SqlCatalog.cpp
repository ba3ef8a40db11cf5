/*
 * Keeps what the libraries declare in lists searched from the start, and the field ranges in a map
 * by key. Each declaring method first looks for an equal entry and leaves the earlier one in
 * place, so the order in which libraries declare decides which version counts. Nothing is ever
 * removed, and RuledColumns::Refresh relies on that when it compares only the number of
 * declarations. RangeRefusal applies the kept ranges to the columns of a record.
 */
#include "tboledb/SqlCatalog.h"

#include <memory>

#include "tbgeneric/StrUtil.h"
#include "tboledb/FieldRangeError.h"
#include "tboledb/SqlRecord.h"

bool SqlCatalog::Register(const std::string& text, const CTBNamespace& ns,
                          const CRuntimeClass* recordClass, int kind) {
    if (!recordClass || !recordClass->IsDynamic() ||
        !recordClass->IsDerivedFrom(RUNTIME_CLASS(SqlRecord)))
        return false;
    if (kind != TABLE && kind != VIEW) return false;
    // The class does not tell its table, so a throwaway record is made and asked. A class that
    // cannot create one gives null, which the cast passes on and the next test refuses.
    const std::unique_ptr<CObject> object(recordClass->CreateObject());
    const auto* record = dynamic_cast<const SqlRecord*>(object.get());
    if (!record || record->GetTableName().empty()) return false;
    const std::string name = record->GetTableName();
    // A namespace of another type is not held to the table's name.
    if (ns.GetType() == CTBNamespace::TABLE && !EqualNoCase(ns.GetObjectName(), name)) return false;
    // Entering the same class again succeeds but changes nothing: the first kind, namespace and
    // text stay.
    if (const Entry* existing = Find(name)) return existing->recordClass == recordClass;
    m_Entries.push_back({name, recordClass, kind, ns, text});
    return true;
}

// The pointer leads into m_Entries and may dangle once another table is registered.
const SqlCatalog::Entry* SqlCatalog::Find(const std::string& tableName) const {
    for (const Entry& e : m_Entries)
        if (EqualNoCase(e.tableName, tableName)) return &e;
    return nullptr;
}

void SqlCatalog::DeclareKind(const RecordKind& kind, const std::string& library) {
    for (const RecordKind& k : m_Kinds)
        if (k.kind == kind.kind && EqualNoCase(k.table, kind.table)) return;
    m_Kinds.push_back(kind);
    // Added in step with m_Kinds, so that one index serves both lists; a repeated kind must return
    // before either grows.
    m_KindLibraries.push_back(library);
}

// Table names match in any case, column names only letter for letter: "Code" and "code" make two
// references.
void SqlCatalog::DeclareReference(const RecordReference& reference, const std::string& library) {
    for (const RecordReference& r : m_References)
        if (r.kind == reference.kind && EqualNoCase(r.table, reference.table) &&
            r.columns == reference.columns && r.typeColumn == reference.typeColumn &&
            r.type == reference.type && r.otherTypes == reference.otherTypes &&
            EqualNoCase(r.through, reference.through) && r.rowsWhere == reference.rowsWhere)
            return;
    m_References.push_back(reference);
    m_ReferenceLibraries.push_back(library);
}

void SqlCatalog::HoldTable(const std::string& tableName) {
    // A table already catalogued is not listed again.
    if (!Holds(tableName)) m_HeldTables.push_back(tableName);
}

bool SqlCatalog::Holds(const std::string& tableName) const {
    if (Find(tableName)) return true;
    for (const std::string& held : m_HeldTables)
        if (EqualNoCase(held, tableName)) return true;
    return false;
}

void SqlCatalog::DeclareDerived(const DerivedRow& row) {
    if (!FindDerived(row.table)) m_Derived.push_back(row);
}

const DerivedRow* SqlCatalog::FindDerived(const std::string& table) const {
    for (const DerivedRow& row : m_Derived)
        if (EqualNoCase(row.table, table)) return &row;
    return nullptr;
}

void SqlCatalog::DeclarePeriod(const PeriodRow& row) {
    if (!FindPeriod(row.table)) m_Periods.push_back(row);
}

const PeriodRow* SqlCatalog::FindPeriod(const std::string& table) const {
    for (const PeriodRow& row : m_Periods)
        if (EqualNoCase(row.table, table)) return &row;
    return nullptr;
}

void SqlCatalog::DeclareRange(const FieldRange& range) {
    // emplace does nothing when the key is there, which is what keeps the first range.
    m_Ranges.emplace(range.Key(), range);
}

const FieldRange* SqlCatalog::FindRange(const std::string& table, const std::string& column) const {
    // Spares building a key for each column when no range is declared.
    if (m_Ranges.empty()) return nullptr;
    const auto found = m_Ranges.find(FieldRange::KeyOf(table, column));
    return found == m_Ranges.end() ? nullptr : &found->second;
}

std::string SqlCatalog::RangeRefusal(const SqlRecord& record, int row) const {
    if (m_Ranges.empty()) return "";
    for (const SqlRecord::Column& column : record.GetColumns()) {
        // A local column is never stored, so no range applies to it.
        if (column.local) continue;
        const FieldRange* range = FindRange(record.GetTableName(), column.name);
        // An empty refusal stands both for a value in range and for a column with no range, and
        // the walk goes on to the next column.
        const std::string refusal = range ? range->Refusal(*column.obj, &record) : "";
        if (!refusal.empty())
            return FieldRangeError::Text(record.GetTableName(), column.name,
                                         column.obj->FormatData(), refusal, row);
    }
    return "";
}

void SqlCatalog::DeclareUnique(const UniqueRule& rule) {
    // The order of the columns counts: (A, B) and (B, A) are kept as two rules.
    for (const UniqueRule& r : m_Uniques)
        if (EqualNoCase(r.table, rule.table) && r.columns == rule.columns) return;
    m_Uniques.push_back(rule);
}

void SqlCatalog::DeclareCarrier(const CarrierRule& rule) {
    // One table of lines may have several rules, each for a different naming column.
    for (const CarrierRule& r : m_Carriers)
        if (EqualNoCase(r.carrierLines, rule.carrierLines) && EqualNoCase(r.naming, rule.naming))
            return;
    m_Carriers.push_back(rule);
}
