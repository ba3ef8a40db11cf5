#include "tboledb/SqlRecord.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/AddOnFieldsCatalog.h"
#include "tboledb/SqlAddOnFieldsColumn.h"
#include "tboledb/SqlRecordView.h"

IMPLEMENT_DYNAMIC(SqlRecord, CObject)

namespace {
// The number of columns each record class was last bound with, its names found unique: the
// next record of the class reserves that many and skips the check. A class whose columns
// changed since (extra sets registered) is checked again.
class BoundLayouts {
public:
    size_t Known(const CRuntimeClass* recordClass) {
        const std::lock_guard lock(m_Mutex);
        const auto found = m_Columns.find(recordClass);
        return found == m_Columns.end() ? 0 : found->second;
    }
    void Remember(const CRuntimeClass* recordClass, size_t columns) {
        const std::lock_guard lock(m_Mutex);
        m_Columns[recordClass] = columns;
    }

private:
    std::mutex m_Mutex;
    std::unordered_map<const CRuntimeClass*, size_t> m_Columns;
};

BoundLayouts& Layouts() {
    static BoundLayouts layouts;
    return layouts;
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
    if (m_Columns.empty()) m_Columns.reserve(Layouts().Known(GetRuntimeClass()));
    m_Columns.push_back({name, &obj, local, length, m_pBindingAddOn});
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
            set->m_pRecord = this;
            m_AddOnFields.emplace_back(set);
            m_pBindingAddOn = set;
            set->BindAddOnFields(GetBindPosition());
            m_pBindingAddOn = nullptr;
        }
    }
    m_bBound = true;
    if (Layouts().Known(GetRuntimeClass()) != m_Columns.size()) {
        TB_ASSERT(HasUniqueColumnNames(), "SqlRecord::BindDataObj");
        Layouts().Remember(GetRuntimeClass(), m_Columns.size());
    }
    m_Defaults.clear();
    m_Defaults.reserve(m_Columns.size());
    for (const Column& c : m_Columns) m_Defaults.push_back(c.obj->GetDbValue());
}

bool SqlRecord::HasUniqueColumnNames() const {
    std::vector<const std::string*> names;
    names.reserve(m_Columns.size());
    for (const Column& c : m_Columns) names.push_back(&c.name);
    std::sort(names.begin(), names.end(),
              [](const std::string* a, const std::string* b) { return CompareNoCase(*a, *b) < 0; });
    return std::adjacent_find(names.begin(), names.end(),
                              [](const std::string* a, const std::string* b) {
                                  return EqualNoCase(*a, *b);
                              }) == names.end();
}

void SqlRecord::Init() {
    for (size_t i = 0; i < m_Columns.size() && i < m_Defaults.size(); ++i) {
        m_Columns[i].obj->SetDbValue(m_Defaults[i]);
        m_Columns[i].obj->SetModified(false);
    }
    for (auto& set : m_AddOnFields) set->InitAddOnFields();
    m_nRowId = 0;
    m_bStorable = true;
}

void SqlRecord::Assign(const SqlRecord& other) {
    if (this == &other) return;
    if (other.GetRuntimeClass() == GetRuntimeClass() && other.GetSize() == GetSize()) {
        for (size_t i = 0; i < m_Columns.size(); ++i)
            m_Columns[i].obj->Assign(*other.m_Columns[i].obj);
    } else {
        for (const Column& c : m_Columns)
            if (const DataObj* source = other.GetDataObjFromColumnName(c.name))
                c.obj->Assign(*source);
    }
    m_nRowId = other.m_nRowId;
    m_bStorable = other.m_bStorable;
}

std::unique_ptr<SqlRecord> SqlRecord::Clone() const {
    std::unique_ptr<SqlRecord> copy(dynamic_cast<SqlRecord*>(GetRuntimeClass()->CreateObject()));
    if (copy) copy->Assign(*this);
    return copy;
}

bool SqlRecord::IsEqual(const SqlRecord& other) const {
    if (other.GetSize() != GetSize()) return false;
    for (size_t i = 0; i < m_Columns.size(); ++i)
        if (!m_Columns[i].obj->IsEqual(*other.m_Columns[i].obj)) return false;
    return true;
}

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
    for (const Column& c : m_Columns)
        if (c.name.size() == name.size() && EqualNoCase(c.name, name)) return c.obj;
    return nullptr;
}

int SqlRecord::GetIndexFromDataObj(const DataObj* obj) const {
    for (size_t i = 0; i < m_Columns.size(); ++i)
        if (m_Columns[i].obj == obj) return static_cast<int>(i);
    return -1;
}

void SqlRecord::ModifyAddOnFieldsValue(const SqlRecord& other) {
    for (const auto& set : m_AddOnFields) set->ModifyAddOnFieldsValue(other);
}

SqlAddOnFieldsColumn* SqlRecord::GetAddOnFields(const CRuntimeClass* setClass) const {
    for (const auto& set : m_AddOnFields)
        if (set->GetRuntimeClass() == setClass) return set.get();
    // A set asked for by a base class that several records' sets share.
    for (const auto& set : m_AddOnFields)
        if (set->GetRuntimeClass()->IsDerivedFrom(setClass)) return set.get();
    return nullptr;
}
