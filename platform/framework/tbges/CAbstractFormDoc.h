#pragma once
// A form document of the host. Libraries attach their client documents to it by the
// document's class name.
#include <string>

#include "tbges/CBaseDocument.h"
#include "tbges/CClientDocArray.h"

class CAbstractFormDoc : public CBaseDocument {
    DECLARE_DYNAMIC(CAbstractFormDoc)
public:
    CAbstractFormDoc() : m_ClientDocs(this) {}

    // True when the document is exactly of the class named (not a class derived from it):
    // a library that extends a document and its variants names each one.
    bool HasClientDocToAttach(const std::string& className, int = 0) const;
    // True when the document belongs to the family of `documentClass`.
    bool HasClientDocToAttach(const CRuntimeClass* documentClass) const;

    CClientDocArray* GetClientDocs() { return &m_ClientDocs; }

private:
    CClientDocArray m_ClientDocs;
};
