/*
 * Binds a record's data objects to named columns, then copies, compares, resets and looks them up
 * through that column list. The order matters: AddColumn takes the columns one after another, then
 * EndBindData appends the extra sets of the class and fixes the defaults that Init later restores.
 * Records of a class share their column names and, when the values are equal, their defaults
 * through a process-wide store guarded by a mutex. The column list holds plain pointers, so the
 * data objects must live as long as the record uses them.
 */
#include "tboledb/SqlRecord.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/AddOnFieldsCatalog.h"
#include "tboledb/SqlAddOnFieldsColumn.h"
#include "tboledb/SqlRecordView.h"

IMPLEMENT_DYNAMIC(SqlRecord, CObject)

// What the records of a class were last bound with: the next record of the class reserves
// as many columns, takes its names from here and shares the defaults when its constructor gave
// the same values. A class whose columns changed since (extra sets registered) is checked and
// kept again.
struct SqlRecordLayout {
    // Both lists run in column order with one entry per column. The names point into the pool of
    // BoundLayouts, so equal names have equal addresses.
    std::vector<const std::string*> names;
    std::vector<DbValue> defaults;
};

namespace {
class BoundLayouts {
public:
    // Hands out a shared pointer, so the caller can go on reading a layout after the lock is
    // released, even if Remember replaces it meanwhile.
    std::shared_ptr<const SqlRecordLayout> Known(const CRuntimeClass* recordClass) {
        const std::lock_guard lock(m_Mutex);
        const auto found = m_Layouts.find(recordClass);
        return found == m_Layouts.end() ? nullptr : found->second;
    }
    void Remember(const CRuntimeClass* recordClass, std::shared_ptr<const SqlRecordLayout> layout) {
        const std::lock_guard lock(m_Mutex);
        m_Layouts[recordClass] = std::move(layout);
    }
    // The one copy of a column name; never freed, as records of every class point at it.
    const std::string& Name(const std::string& name) {
        const std::lock_guard lock(m_Mutex);
        // Inserting a name already held gives back the existing element, and a growing
        // unordered_set does not move its elements, so the address stays good. The pool is
        // case-sensitive: "Code" and "CODE" are two entries.
        return *m_Names.insert(name).first;
    }

private:
    std::mutex m_Mutex;
    std::unordered_map<const CRuntimeClass*, std::shared_ptr<const SqlRecordLayout>> m_Layouts;
    std::unordered_set<std::string> m_Names;
};

BoundLayouts& Layouts() {
    static BoundLayouts layouts;
    return layouts;
}

const std::vector<DbValue>& NoDefaults() {
    static const std::vector<DbValue> none;
    return none;
}

bool SameValues(const std::vector<SqlRecord::Column>& columns,
                const std::vector<DbValue>& defaults) {
    if (columns.size() != defaults.size()) return false;
    DbValue value;
    for (size_t i = 0; i < columns.size(); ++i) {
        columns[i].obj->CopyDbValueTo(value);
        // The kind of value counts as well as the value: an integer 0 differs from a real 0.0.
        if (value != defaults[i]) return false;
    }
    return true;
}
}  // namespace
IMPLEMENT_DYNAMIC(SqlRecordView, SqlRecord)

SqlRecord::SqlRecord(const std::string& tableName, SqlConnection*, int type, bool)
    : m_TableName(tableName), m_nType(type) {}

SqlRecord::~SqlRecord() = default;

void SqlRecord::AddColumn(int index, const std::string& name, DataObj& obj, bool local,
                          int length) {
    // Paid on every record made: the assertions are called only when a check fails. While the
    // record binds, the names are checked once at the end (EndBindData): checked at each
    // column, a record's construction grew with the square of its columns.
    if (index != GetBindPosition()) TB_ASSERT(index == GetBindPosition(), "SqlRecord::BindDataObj");
    if (m_bBound && GetDataObjFromColumnName(name))
        TB_ASSERT(!GetDataObjFromColumnName(name), "SqlRecord::BindDataObj");
    // Only the first column looks the layout up. A second round of binding finds columns already
    // there and leaves m_pLayout empty, so its names come from the pool.
    if (m_Columns.empty()) {
        m_pLayout = Layouts().Known(GetRuntimeClass());
        if (m_pLayout) m_Columns.reserve(m_pLayout->names.size());
    }
    const size_t at = m_Columns.size();
    // With kept names Code, Qty, a second column called Qty takes the kept address without locking
    // the pool; another name or spelling goes through Name. Column::name is a reference, so it
    // must refer to the pooled string and not to the caller's argument, which may be a temporary.
    const bool known = m_pLayout && at < m_pLayout->names.size() && *m_pLayout->names[at] == name;
    m_Columns.push_back({known ? *m_pLayout->names[at] : Layouts().Name(name), &obj, local, length,
                         m_pBindingAddOn});
}

void SqlRecord::BindDataObj(int index, const std::string& name, DataObj& obj) {
    AddColumn(index, name, obj, false, 0);
}

void SqlRecord::BindLocalDataObj(int index, const std::string& name, DataObj& obj, int length,
                                 bool) {
    AddColumn(index, name, obj, true, length);
}

void SqlRecord::EndBindData(int index) {
    TB_ASSERT(index == GetBindPosition(), "SqlRecord::EndBindData");
    if (!IsView()) {
        const CRTAddOnNewFieldsArray& sets = AddOnFieldsCatalog::For(GetRuntimeClass());
        for (int i = 0; i < sets.GetSize(); ++i) {
            const CRuntimeClass* setClass = sets.GetAt(i)->GetAddOnFieldsClass();
            auto* set = dynamic_cast<SqlAddOnFieldsColumn*>(setClass->CreateObject());
            if (!TB_ASSERT(set, "SqlRecord::EndBindData")) continue;
            // The set gets its record before it binds, and the record owns the set from here on
            // because its columns point at the set's data objects.
            set->m_pRecord = this;
            m_AddOnFields.emplace_back(set);
            // While this is set, AddColumn marks each new column as bound by the set; it is
            // cleared afterwards so that later columns count as the record's own.
            m_pBindingAddOn = set;
            set->BindAddOnFields(GetBindPosition());
            m_pBindingAddOn = nullptr;
        }
    }
    m_bBound = true;
    std::shared_ptr<const SqlRecordLayout> layout = std::move(m_pLayout);
    // A record that extends another binds twice: its base's columns, then its own after them.
    if (!layout) layout = Layouts().Known(GetRuntimeClass());
    if (layout && SameValues(m_Columns, layout->defaults) && SameNames(*layout)) {
        // This pointer counts a reference to the whole layout but points at its defaults, so they
        // stay alive after the class is remembered with another layout.
        m_pDefaults = std::shared_ptr<const std::vector<DbValue>>(layout, &layout->defaults);
        return;
    }
    auto bound = std::make_shared<SqlRecordLayout>();
    bound->names.reserve(m_Columns.size());
    bound->defaults.reserve(m_Columns.size());
    for (const Column& c : m_Columns) {
        bound->names.push_back(&c.name);
        bound->defaults.push_back(c.obj->GetDbValue());
    }
    // Names are checked only when they differ from the kept ones. If just a default changed, the
    // same list has passed here before and the sort is spared.
    if (!layout || !SameNames(*layout)) TB_ASSERT(HasUniqueColumnNames(), "SqlRecord::BindDataObj");
    m_pDefaults = std::shared_ptr<const std::vector<DbValue>>(bound, &bound->defaults);
    Layouts().Remember(GetRuntimeClass(), std::move(bound));
}

// Comparing addresses is enough, since each name comes from the pool. The same names in another
// order do not match.
bool SqlRecord::SameNames(const SqlRecordLayout& layout) const {
    if (layout.names.size() != m_Columns.size()) return false;
    for (size_t i = 0; i < m_Columns.size(); ++i)
        if (layout.names[i] != &m_Columns[i].name) return false;
    return true;
}

// Empty until EndBindData has run, so an Init before that resets no column.
const std::vector<DbValue>& SqlRecord::GetDefaults() const {
    return m_pDefaults ? *m_pDefaults : NoDefaults();
}

bool SqlRecord::HasUniqueColumnNames() const {
    std::vector<const std::string*> names;
    names.reserve(m_Columns.size());
    for (const Column& c : m_Columns) names.push_back(&c.name);
    // Sorting without regard to case brings duplicates together: Code, Name, CODE becomes Code and
    // CODE side by side, then Name, and the neighbours match.
    std::sort(names.begin(), names.end(),
              [](const std::string* a, const std::string* b) { return CompareNoCase(*a, *b) < 0; });
    return std::adjacent_find(names.begin(), names.end(),
                              [](const std::string* a, const std::string* b) {
                                  return EqualNoCase(*a, *b);
                              }) == names.end();
}

void SqlRecord::Init() {
    const std::vector<DbValue>& defaults = GetDefaults();
    // The second bound matters for columns bound after the defaults were fixed: they have none and
    // keep their value.
    for (size_t i = 0; i < m_Columns.size() && i < defaults.size(); ++i) {
        m_Columns[i].obj->SetDbValue(defaults[i]);
        m_Columns[i].obj->SetModified(false);
    }
    // Runs after the loop because the sets' columns are in m_Columns too: the other way round, the
    // defaults would overwrite the sets' starting values.
    for (auto& set : m_AddOnFields) set->InitAddOnFields();
    m_nRowId = 0;
    m_bStorable = true;
}

void SqlRecord::Assign(const SqlRecord& other) {
    if (this == &other) return;
    // The size is compared as well because two records of one class can differ in columns when a
    // set was registered between their constructions.
    if (other.GetRuntimeClass() == GetRuntimeClass() && other.GetSize() == GetSize()) {
        for (size_t i = 0; i < m_Columns.size(); ++i)
            m_Columns[i].obj->Assign(*other.m_Columns[i].obj);
    } else {
        // A column the source lacks keeps its value: from Code, Qty into Code, Note only Code is
        // copied.
        for (const Column& c : m_Columns)
            if (const DataObj* source = other.GetDataObjFromColumnName(c.name))
                c.obj->Assign(*source);
    }
    m_nRowId = other.m_nRowId;
    m_bStorable = other.m_bStorable;
}

// Gives null when the runtime class creates no record, so callers must check the result.
std::unique_ptr<SqlRecord> SqlRecord::Clone() const {
    std::unique_ptr<SqlRecord> copy(dynamic_cast<SqlRecord*>(GetRuntimeClass()->CreateObject()));
    if (copy) copy->Assign(*this);
    return copy;
}

// Compares by position and includes local columns; class, column names, row id and the storable
// mark play no part.
bool SqlRecord::IsEqual(const SqlRecord& other) const {
    if (other.GetSize() != GetSize()) return false;
    for (size_t i = 0; i < m_Columns.size(); ++i)
        if (!m_Columns[i].obj->IsEqual(*other.m_Columns[i].obj)) return false;
    return true;
}

// Local columns are passed over, so a record with nothing but local columns counts as empty.
bool SqlRecord::IsEmpty() const {
    for (const Column& c : m_Columns)
        if (!c.local && !c.obj->IsEmpty()) return false;
    return true;
}

std::string SqlRecord::GetColumnName(const DataObj* obj) const {
    const int i = GetIndexFromDataObj(obj);
    return i < 0 ? std::string() : m_Columns[static_cast<size_t>(i)].name;
}

DataObj* SqlRecord::GetDataObjFromColumnName(const std::string& name) const {
    // The length test spares the slower comparison for most names.
    for (const Column& c : m_Columns)
        if (c.name.size() == name.size() && EqualNoCase(c.name, name)) return c.obj;
    return nullptr;
}

// Looks for the object itself, by address, not for an equal value.
int SqlRecord::GetIndexFromDataObj(const DataObj* obj) const {
    for (size_t i = 0; i < m_Columns.size(); ++i)
        if (m_Columns[i].obj == obj) return static_cast<int>(i);
    return -1;
}

void SqlRecord::ModifyAddOnFieldsValue(const SqlRecord& other) {
    for (const auto& set : m_AddOnFields) set->ModifyAddOnFieldsValue(other);
}

// An exact class match wins over a derived one, whatever the binding order; among derived sets the
// first one bound is returned.
SqlAddOnFieldsColumn* SqlRecord::GetAddOnFields(const CRuntimeClass* setClass) const {
    for (const auto& set : m_AddOnFields)
        if (set->GetRuntimeClass() == setClass) return set.get();
    // A set asked for by a base class that several records' sets share.
    for (const auto& set : m_AddOnFields)
        if (set->GetRuntimeClass()->IsDerivedFrom(setClass)) return set.get();
    return nullptr;
}
