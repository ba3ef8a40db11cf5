#pragma once
// A library's extension of a host document. It lives as long as the host document, which
// owns it once added to its client-document array.
#include <string>

#include "tbgeneric/CTBNamespace.h"
#include "tbgeneric/RuntimeClass.h"

class CAbstractFormDoc;

class CClientDoc : public CObject {
    DECLARE_DYNAMIC(CClientDoc)
public:
    CClientDoc() = default;
    ~CClientDoc() override = default;

    void Init(const std::string& name, const CTBNamespace& library);
    const std::string& GetName() const { return m_Name; }
    const CTBNamespace& GetNamespace() const { return m_Namespace; }

    CAbstractFormDoc* m_pServerDocument = nullptr;

private:
    std::string m_Name;
    CTBNamespace m_Namespace;
};
