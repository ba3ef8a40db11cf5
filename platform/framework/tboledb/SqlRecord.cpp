#include "tboledb/SqlRecord.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/AddOnFieldsCatalog.h"
#include "tboledb/SqlAddOnFieldsColumn.h"
#include "tboledb/SqlRecordView.h"

IMPLEMENT_DYNAMIC(SqlRecord, CObject)
IMPLEMENT_DYNAMIC(SqlRecordView, SqlRecord)

SqlRecord::SqlRecord(const std::string& tableName, SqlConnection*, int type, bool)
    : m_TableName(tableName), m_nType(type) {}

SqlRecord::~SqlRecord() = default;

void SqlRecord::AddColumn(int index, const std::string& name, DataObj& obj, bool local,
                          int length) {
    TB_ASSERT(index == GetBindPosition(), "SqlRecord::BindDataObj");
    TB_ASSERT(!GetDataObjFromColumnName(name), "SqlRecord::BindDataObj");
    // Records are made by the thousand (rows of documents, their copies): room for the
    // columns of most tables at once.
    if (m_Columns.empty()) m_Columns.reserve(kColumnsReserved);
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
    m_Defaults.clear();
    m_Defaults.reserve(m_Columns.size());
    for (const Column& c : m_Columns) m_Defaults.push_back(c.obj->GetDbValue());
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
    return nullptr;
}
