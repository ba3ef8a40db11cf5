/*
 * Keeps the client documents attached to one host document, links each to that host, and deletes
 * the owned ones when it is emptied or destroyed.
 */
#include "tbges/CClientDocArray.h"

#include "tbges/CClientDoc.h"

CClientDocArray::~CClientDocArray() {
    RemoveAll();
}

int CClientDocArray::Add(CClientDoc* clientDoc, bool owns) {
    if (!clientDoc) return -1;
    clientDoc->m_pServerDocument = m_pServer;
    m_Docs.push_back({clientDoc, owns});
    return GetSize() - 1;
}

CClientDoc* CClientDocArray::Find(const CRuntimeClass* clientDocClass) const {
    for (const Entry& e : m_Docs)
        if (clientDocClass && e.doc->IsKindOf(clientDocClass)) return e.doc;
    return nullptr;
}

void CClientDocArray::RemoveAll() {
    while (!m_Docs.empty()) {
        const Entry last = m_Docs.back();
        // The entry leaves the list before its document is deleted, so GetSize and Find no longer
        // count it.
        m_Docs.pop_back();
        if (last.owns) delete last.doc;
    }
}
