/*
 * Gives documents their database sessions and matches and attaches client documents.
 * CClientDocArray::Add links a client document to the array's server document and records whether
 * the array owns it, which decides what the destructor deletes.
 */
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDoc.h"
#include "tboledb/SqlConnection.h"

IMPLEMENT_DYNAMIC(CBaseDocument, CObject)
IMPLEMENT_DYNAMIC(CAbstractFormDoc, CBaseDocument)
IMPLEMENT_DYNAMIC(CClientDoc, CObject)

SqlSession* CBaseDocument::GetReadOnlySqlSession() const { return AfxGetDefaultSqlSession(); }
SqlSession* CBaseDocument::GetUpdatableSqlSession() const { return AfxGetDefaultSqlSession(); }

bool CAbstractFormDoc::HasClientDocToAttach(const std::string& className, int) const {
    // Takes the exact class name only; the overload below also accepts a base class of the
    // document.
    return className == GetRuntimeClass()->m_lpszClassName;
}

bool CAbstractFormDoc::HasClientDocToAttach(const CRuntimeClass* documentClass) const {
    return documentClass && IsKindOf(documentClass);
}

void CClientDoc::Init(const std::string& name, const CTBNamespace& library) {
    m_Name = name;
    m_Namespace = library;
}

CClientDocArray::~CClientDocArray() {
    // The last added goes first, so a client document is destroyed before the owned ones added
    // ahead of it.
    for (auto it = m_Docs.rbegin(); it != m_Docs.rend(); ++it)
        if (it->owns) delete it->doc;
}

int CClientDocArray::Add(CClientDoc* clientDoc, bool owns) {
    if (!clientDoc) return -1;
    clientDoc->m_pServerDocument = m_pServer;
    m_Docs.push_back({clientDoc, owns});
    return GetSize() - 1;
}
