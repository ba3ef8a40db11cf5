#include "tbgeneric/RuntimeClass.h"

#include <map>
#include <mutex>

#include "tbgeneric/StrUtil.h"

namespace {

class ClassRegistry {
public:
    static ClassRegistry& Get() {
        static ClassRegistry registry;
        return registry;
    }

    void Add(const CRuntimeClass* cls) {
        std::lock_guard lock(m_mutex);
        m_byName[cls->m_lpszClassName].push_back(cls);
    }

    void Remove(const CRuntimeClass* cls) {
        std::lock_guard lock(m_mutex);
        auto it = m_byName.find(cls->m_lpszClassName);
        if (it == m_byName.end()) return;
        std::erase(it->second, cls);
        if (it->second.empty()) m_byName.erase(it);
    }

    std::vector<const CRuntimeClass*> Named(const std::string& name) {
        std::lock_guard lock(m_mutex);
        auto it = m_byName.find(name);
        return it == m_byName.end() ? std::vector<const CRuntimeClass*>{} : it->second;
    }

private:
    std::mutex m_mutex;
    std::map<std::string, std::vector<const CRuntimeClass*>> m_byName;
};

bool IsSystemLibrary(const char* ns) { return StartsWithNoCase(ns, "Library.Calicore."); }

}  // namespace

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base) return true;
    return false;
}

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

std::string CRuntimeClass::GetQualifiedName() const {
    return std::string(m_lpszLibrary) + ":" + m_lpszClassName;
}

std::vector<const CRuntimeClass*> CRuntimeClass::AllNamed(std::string_view name) {
    return ClassRegistry::Get().Named(std::string(name));
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name) {
    const auto colon = name.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view library = name.substr(0, colon);
        for (const CRuntimeClass* c : AllNamed(name.substr(colon + 1)))
            if (EqualNoCase(c->m_lpszLibrary, library)) return c;
        return nullptr;
    }
    const auto all = AllNamed(name);
    for (const CRuntimeClass* c : all)
        if (!IsSystemLibrary(c->m_lpszLibrary)) return c;
    return all.empty() ? nullptr : all.front();
}

CRuntimeClassRegistrar::CRuntimeClassRegistrar(const CRuntimeClass* cls) : m_pClass(cls) {
    ClassRegistry::Get().Add(cls);
}

CRuntimeClassRegistrar::~CRuntimeClassRegistrar() { ClassRegistry::Get().Remove(m_pClass); }

const CRuntimeClass* CObject::GetThisClass() {
    static const CRuntimeClass rc{"CObject", nullptr, nullptr, TB_LIBRARY_NAMESPACE};
    return &rc;
}

const CRuntimeClass* CObject::GetRuntimeClass() const { return GetThisClass(); }

bool CObject::IsKindOf(const CRuntimeClass* cls) const {
    return GetRuntimeClass()->IsDerivedFrom(cls);
}
