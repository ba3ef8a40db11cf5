#pragma once
// The tables and views that the loaded libraries have entered, with the record class
// that binds each one.
#include <map>
#include <string>
#include <vector>

#include "tbgeneric/CTBNamespace.h"
#include "tbgeneric/RuntimeClass.h"
#include "tboledb/DerivedRow.h"
#include "tboledb/FieldRange.h"
#include "tboledb/PeriodRow.h"
#include "tboledb/RecordReference.h"

class SqlRecord;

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

    // What names what, as the loaded libraries declare it (`library`: the namespace of the one
    // that declares it). A kind or a reference declared twice is kept once.
    void DeclareKind(const RecordKind& kind, const std::string& library = "");
    void DeclareReference(const RecordReference& reference, const std::string& library = "");
    const std::vector<RecordKind>& GetKinds() const { return m_Kinds; }
    const std::vector<RecordReference>& GetReferences() const { return m_References; }
    // The library that declared each kind and reference, in the same order.
    const std::vector<std::string>& GetKindLibraries() const { return m_KindLibraries; }
    const std::vector<std::string>& GetReferenceLibraries() const { return m_ReferenceLibraries; }

    // A table of a library not loaded that the company holds: the declarations that library
    // stored name its rows all the same.
    void HoldTable(const std::string& tableName);
    // Catalogued, or held so.
    bool Holds(const std::string& tableName) const;

    // What each field may hold (FieldRange). A field declared again keeps its first range.
    void DeclareRange(const FieldRange& range);
    // Null for a field with no declared range.
    const FieldRange* FindRange(const std::string& table, const std::string& column) const;
    // Empty when every stored column of `record` lies in its declared range; otherwise the
    // refusal of the first that does not, as FieldRangeError words it (`row` from 1 names a
    // grid's line). For a check ahead of the write, where a save must refuse before its
    // calculations take the value.
    std::string RangeRefusal(const SqlRecord& record, int row = 0) const;
    // Keyed by FieldRange::Key; the entries stay where they are as others are declared.
    const std::map<std::string, FieldRange>& GetRanges() const { return m_Ranges; }

    // Rules held by every commit of a transaction that wrote the table (CommitRules).
    void DeclareUnique(const UniqueRule& rule);
    const std::vector<UniqueRule>& GetUniques() const { return m_Uniques; }
    // What documents that carry others rely on (CarrierRule), held by every commit likewise.
    void DeclareCarrier(const CarrierRule& rule);
    const std::vector<CarrierRule>& GetCarriers() const { return m_Carriers; }

    // Which columns of a derived table are the program's and which a person's (DerivedRow). A
    // table declared again keeps its first declaration.
    void DeclareDerived(const DerivedRow& row);
    // Null for a table with no declaration.
    const DerivedRow* FindDerived(const std::string& table) const;
    const std::vector<DerivedRow>& GetDerived() const { return m_Derived; }

    // The tables that keep one row per period (PeriodRow). A table declared again keeps its
    // first declaration.
    void DeclarePeriod(const PeriodRow& row);
    // Null for a table with no declaration.
    const PeriodRow* FindPeriod(const std::string& table) const;
    const std::vector<PeriodRow>& GetPeriods() const { return m_Periods; }

private:
    std::vector<Entry> m_Entries;
    std::vector<RecordKind> m_Kinds;
    std::vector<RecordReference> m_References;
    std::map<std::string, FieldRange> m_Ranges;
    std::vector<std::string> m_KindLibraries;
    std::vector<std::string> m_ReferenceLibraries;
    std::vector<std::string> m_HeldTables;
    std::vector<UniqueRule> m_Uniques;
    std::vector<CarrierRule> m_Carriers;
    std::vector<DerivedRow> m_Derived;
    std::vector<PeriodRow> m_Periods;
};
