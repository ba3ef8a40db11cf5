#include "tboledb/SqlCatalog.h"

#include <memory>

#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlRecord.h"

bool SqlCatalog::Register(const std::string& text, const CTBNamespace& ns,
                          const CRuntimeClass* recordClass, int kind) {
    if (!recordClass || !recordClass->IsDynamic() ||
        !recordClass->IsDerivedFrom(RUNTIME_CLASS(SqlRecord)))
        return false;
    if (kind != TABLE && kind != VIEW) return false;
    const std::unique_ptr<CObject> object(recordClass->CreateObject());
    const auto* record = dynamic_cast<const SqlRecord*>(object.get());
    if (!record || record->GetTableName().empty()) return false;
    const std::string name = record->GetTableName();
    if (ns.GetType() == CTBNamespace::TABLE && !EqualNoCase(ns.GetObjectName(), name)) return false;
    if (const Entry* existing = Find(name)) return existing->recordClass == recordClass;
    m_Entries.push_back({name, recordClass, kind, ns, text});
    return true;
}

const SqlCatalog::Entry* SqlCatalog::Find(const std::string& tableName) const {
    for (const Entry& e : m_Entries)
        if (EqualNoCase(e.tableName, tableName)) return &e;
    return nullptr;
}

void SqlCatalog::DeclareKind(const RecordKind& kind) {
    for (const RecordKind& k : m_Kinds)
        if (k.kind == kind.kind && EqualNoCase(k.table, kind.table)) return;
    m_Kinds.push_back(kind);
}

void SqlCatalog::DeclareReference(const RecordReference& reference) {
    for (const RecordReference& r : m_References)
        if (r.kind == reference.kind && EqualNoCase(r.table, reference.table) &&
            r.columns == reference.columns && r.typeColumn == reference.typeColumn &&
            r.type == reference.type && r.otherTypes == reference.otherTypes)
            return;
    m_References.push_back(reference);
}

void SqlCatalog::DeclareUnique(const UniqueRule& rule) {
    for (const UniqueRule& r : m_Uniques)
        if (EqualNoCase(r.table, rule.table) && r.columns == rule.columns) return;
    m_Uniques.push_back(rule);
}
