/*
 * Describes functions as plain values: each parameter and any return value owns a cloned data
 * object, so a copied description can be filled in without touching its source. Copy assignment
 * makes the copy first and then moves it in. The methods that add parameters or set the return and
 * context return the description itself, so a declaration can be written as one chain.
 */
#include "tbwoormviewer/CFunctionDescription.h"

#include "tbgeneric/DataObj.h"
#include "tbgeneric/StrUtil.h"

CDataObjDescription::CDataObjDescription(const std::string& name, const DataObj& value,
                                         Direction direction)
    : m_Name(name), m_pValue(value.Clone()), m_Direction(direction) {}

// The source must still own its value: one that was moved from has nothing left to clone.
CDataObjDescription::CDataObjDescription(const CDataObjDescription& other)
    : m_Name(other.m_Name), m_pValue(other.m_pValue->Clone()), m_Direction(other.m_Direction) {}

CDataObjDescription& CDataObjDescription::operator=(const CDataObjDescription& other) {
    // The temporary selects the move assignment, so this does not call itself. If a clone throws,
    // the target is still unchanged.
    if (this != &other) *this = CDataObjDescription(other);
    return *this;
}

CDataObjDescription::~CDataObjDescription() = default;

CFunctionDescription::CFunctionDescription(const std::string& name) : m_Name(name) {}

CFunctionDescription::CFunctionDescription(const std::string& name, const DataObj& returnPrototype)
    : m_Name(name), m_pReturnValue(returnPrototype.Clone()) {}

CFunctionDescription::CFunctionDescription(const CFunctionDescription& other)
    : m_Name(other.m_Name),
      m_Library(other.m_Library),
      m_Params(other.m_Params),
      m_pReturnValue(other.m_pReturnValue ? other.m_pReturnValue->Clone() : nullptr),
      m_bReturnsHandle(other.m_bReturnsHandle),
      m_bContext(other.m_bContext) {}

CFunctionDescription& CFunctionDescription::operator=(const CFunctionDescription& other) {
    if (this != &other) *this = CFunctionDescription(other);
    return *this;
}

CFunctionDescription::CFunctionDescription(CFunctionDescription&&) noexcept = default;
CFunctionDescription& CFunctionDescription::operator=(CFunctionDescription&&) noexcept = default;
CFunctionDescription::~CFunctionDescription() = default;

CFunctionDescription& CFunctionDescription::AddParam(const std::string& name, const DataObj& value,
                                                     CDataObjDescription::Direction direction) {
    // Growing the vector can move its elements, so pointers from GetParam or FindParam end here.
    // Names are not compared: of two equal ones FindParam finds the first.
    m_Params.emplace_back(name, value, direction);
    return *this;
}

CDataObjDescription* CFunctionDescription::GetParam(int index) {
    return index >= 0 && index < GetParamCount() ? &m_Params[static_cast<size_t>(index)] : nullptr;
}

const CDataObjDescription* CFunctionDescription::GetParam(int index) const {
    // The cast is harmless because the other overload only reads, and the result is const again.
    return const_cast<CFunctionDescription*>(this)->GetParam(index);
}

CDataObjDescription* CFunctionDescription::FindParam(const std::string& name) {
    for (auto& param : m_Params)
        if (EqualNoCase(param.GetName(), name)) return &param;
    return nullptr;
}

const CDataObjDescription* CFunctionDescription::FindParam(const std::string& name) const {
    return const_cast<CFunctionDescription*>(this)->FindParam(name);
}

CFunctionDescription& CFunctionDescription::SetReturnValue(const DataObj& prototype) {
    m_pReturnValue = prototype.Clone();
    // A value and a handle exclude each other: this clears the flag, and SetReturnsHandle(true)
    // drops the value. SetReturnsHandle(false) does not bring it back.
    m_bReturnsHandle = false;
    return *this;
}

CFunctionDescription& CFunctionDescription::SetReturnsHandle(bool returnsHandle) {
    m_bReturnsHandle = returnsHandle;
    if (returnsHandle) m_pReturnValue.reset();
    return *this;
}

CFunctionDescription& CFunctionDescription::SetContext(bool hasContext) {
    m_bContext = hasContext;
    return *this;
}
