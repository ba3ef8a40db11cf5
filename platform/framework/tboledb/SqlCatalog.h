#pragma once
// The tables and views that the loaded libraries have entered, with the record class
// that binds each one.
#include <string>
#include <vector>

#include "tbgeneric/CTBNamespace.h"
#include "tbgeneric/RuntimeClass.h"
#include "tboledb/RecordReference.h"

class SqlCatalog {
public:
    enum Kind { TABLE = 1, VIEW = 2 };

    struct Entry {
        std::string tableName;
        const CRuntimeClass* recordClass;
        int kind;
        CTBNamespace ns;  // the table's namespace inside its library
        std::string text;
    };

    // False for a class that is not a dynamically creatable record, a name that differs
    // from the record's table, or a table already entered with another class.
    bool Register(const std::string& text, const CTBNamespace& ns, const CRuntimeClass* recordClass,
                  int kind);
    const Entry* Find(const std::string& tableName) const;
    const std::vector<Entry>& GetEntries() const { return m_Entries; }

    // What names what, as the loaded libraries declare it. A kind or a reference declared
    // twice is kept once.
    void DeclareKind(const RecordKind& kind);
    void DeclareReference(const RecordReference& reference);
    const std::vector<RecordKind>& GetKinds() const { return m_Kinds; }
    const std::vector<RecordReference>& GetReferences() const { return m_References; }
    // Rules held by every commit of a transaction that wrote the table (CommitRules).
    void DeclareUnique(const UniqueRule& rule);
    const std::vector<UniqueRule>& GetUniques() const { return m_Uniques; }

private:
    std::vector<Entry> m_Entries;
    std::vector<RecordKind> m_Kinds;
    std::vector<RecordReference> m_References;
    std::vector<UniqueRule> m_Uniques;
};
