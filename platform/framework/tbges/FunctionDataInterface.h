#pragma once
// A declaration that a library hands the host: a namespace (a lookup, a function) and the
// class that serves it.
#include "tbgeneric/CTBNamespace.h"
#include "tbgeneric/RuntimeClass.h"

class FunctionDataInterface : public CObject {
public:
    FunctionDataInterface(const CTBNamespace& ns, const CRuntimeClass* cls,
                          const CRuntimeClass* secondClass = nullptr)
        : m_Namespace(ns), m_pClass(cls), m_pSecondClass(secondClass) {}

    const CTBNamespace& GetNamespace() const { return m_Namespace; }
    const CRuntimeClass* GetClass() const { return m_pClass; }
    const CRuntimeClass* GetSecondClass() const { return m_pSecondClass; }

private:
    CTBNamespace m_Namespace;
    const CRuntimeClass* m_pClass;
    const CRuntimeClass* m_pSecondClass;
};
