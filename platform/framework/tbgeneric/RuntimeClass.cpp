/*
 * Keeps a process-wide registry of runtime classes and answers questions about their names and
 * base chains. A static registrar for each implemented class enters it at load and removes it at
 * unload. Lookups copy the matches for a name out of the registry under its mutex, then choose
 * among them by library.
 */
#include "tbgeneric/RuntimeClass.h"

#include <map>
#include <mutex>
#include <string_view>
#include <vector>

#include "tbgeneric/StrUtil.h"

namespace {

class ClassRegistry {
public:
    static ClassRegistry& Get() {
        // Built on first use, so a registrar can call it at any point of static initialisation. As
        // the registry is complete before that registrar is, it is also destroyed after it.
        static ClassRegistry registry;
        return registry;
    }

    // Every class is entered as its library loads, at each start of every program: one node
    // each, keyed by the class's own name, which lives as long as the class.
    void Add(const CRuntimeClass* cls) {
        std::lock_guard lock(m_mutex);
        // The key is a view of the class's own name, so the entry must go before that name is
        // unloaded.
        m_byName.emplace(cls->m_lpszClassName, cls);
    }

    void Remove(const CRuntimeClass* cls) {
        std::lock_guard lock(m_mutex);
        const auto [first, last] = m_byName.equal_range(cls->m_lpszClassName);
        // Several libraries may use one name; comparing the pointer removes this class and leaves
        // its namesakes.
        for (auto it = first; it != last; ++it)
            if (it->second == cls) {
                m_byName.erase(it);
                return;
            }
    }

    std::vector<const CRuntimeClass*> Named(std::string_view name) {
        std::lock_guard lock(m_mutex);
        std::vector<const CRuntimeClass*> named;
        const auto [first, last] = m_byName.equal_range(name);
        for (auto it = first; it != last; ++it) named.push_back(it->second);
        return named;
    }

private:
    std::mutex m_mutex;
    // In the order the classes were entered, within one name.
    std::multimap<std::string_view, const CRuntimeClass*> m_byName;
};

bool IsSystemLibrary(const char* ns) {
    return StartsWithNoCase(ns, "Library.Calicore.");
}

}  // namespace

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    // The walk starts at the class itself, so a class counts as derived from itself; a null base
    // gives false.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base) return true;
    return false;
}

// A class made with IMPLEMENT_DYNCREATE returns a new object, which the caller must delete.
CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

std::string CRuntimeClass::GetQualifiedName() const {
    return std::string(m_lpszLibrary) + ":" + m_lpszClassName;
}

std::vector<const CRuntimeClass*> CRuntimeClass::AllNamed(std::string_view name) {
    return ClassRegistry::Get().Named(name);
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name) {
    // "Lib.A:Doc" splits into library "Lib.A" and class "Doc". If that library has no such class
    // the result is null, with no fallback to a namesake elsewhere.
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
    // Only system classes are left here, and the one registered first wins.
    return all.empty() ? nullptr : all.front();
}

CRuntimeClassRegistrar::CRuntimeClassRegistrar(const CRuntimeClass* cls) : m_pClass(cls) {
    ClassRegistry::Get().Add(cls);
}

CRuntimeClassRegistrar::~CRuntimeClassRegistrar() {
    ClassRegistry::Get().Remove(m_pClass);
}

const CRuntimeClass* CObject::GetThisClass() {
    // The null base ends every chain that IsDerivedFrom walks.
    static const CRuntimeClass rc{"CObject", nullptr, nullptr, TB_LIBRARY_NAMESPACE};
    return &rc;
}

const CRuntimeClass* CObject::GetRuntimeClass() const {
    return GetThisClass();
}

bool CObject::IsKindOf(const CRuntimeClass* cls) const {
    // GetRuntimeClass is virtual, so the test starts from the object's actual class.
    return GetRuntimeClass()->IsDerivedFrom(cls);
}
