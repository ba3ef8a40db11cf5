#pragma once
// Runtime classes: name, base chain, dynamic creation by name.
#include <string>
#include <string_view>
#include <vector>

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    const CRuntimeClass* m_pBaseClass;
    CObject* (*m_pfnCreateObject)();
    const char* m_lpszLibrary;  // namespace of the library that defines the class

    bool IsDerivedFrom(const CRuntimeClass* base) const;
    bool IsDynamic() const { return m_pfnCreateObject != nullptr; }
    // Null when the class has no dynamic creation.
    CObject* CreateObject() const;
    std::string GetQualifiedName() const;

    // "Name" or "Library.Namespace:Name". A plain name prefers the host's and the
    // framework's classes over the system's, which may repeat names across libraries.
    static const CRuntimeClass* FromName(std::string_view name);
    static std::vector<const CRuntimeClass*> AllNamed(std::string_view name);
};

// Keeps a class in the registry while its library is loaded.
class CRuntimeClassRegistrar {
public:
    explicit CRuntimeClassRegistrar(const CRuntimeClass* cls);
    ~CRuntimeClassRegistrar();
    CRuntimeClassRegistrar(const CRuntimeClassRegistrar&) = delete;
    CRuntimeClassRegistrar& operator=(const CRuntimeClassRegistrar&) = delete;

private:
    const CRuntimeClass* m_pClass;
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    static const CRuntimeClass* GetThisClass();
    bool IsKindOf(const CRuntimeClass* cls) const;
};

#define RUNTIME_CLASS(cls) (cls::GetThisClass())

#define DECLARE_DYNAMIC(cls)                                \
public:                                                     \
    static const CRuntimeClass* GetThisClass();             \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(cls) \
    DECLARE_DYNAMIC(cls)       \
    static CObject* CreateObject();

#define TB_IMPLEMENT_RUNTIMECLASS(cls, base, create)                                           \
    const CRuntimeClass* cls::GetThisClass() {                                                 \
        static const CRuntimeClass rc{#cls, base::GetThisClass(), create, TB_LIBRARY_NAMESPACE}; \
        return &rc;                                                                            \
    }                                                                                          \
    const CRuntimeClass* cls::GetRuntimeClass() const { return GetThisClass(); }               \
    static const CRuntimeClassRegistrar tb_registrar_##cls(cls::GetThisClass());

#define IMPLEMENT_DYNAMIC(cls, base) TB_IMPLEMENT_RUNTIMECLASS(cls, base, nullptr)

#define IMPLEMENT_DYNCREATE(cls, base)                        \
    CObject* cls::CreateObject() { return new cls; }          \
    TB_IMPLEMENT_RUNTIMECLASS(cls, base, &cls::CreateObject)
