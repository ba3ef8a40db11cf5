/*
 * Holds what a library adds to a host document and passes the rest on to that document. Tabs,
 * buttons and slaves go through the server document pointer, so it must be set first: without it,
 * tabs and buttons are silently dropped.
 */
#include "tbges/CClientDoc.h"

#include "tbges/CAbstractFormDoc.h"
#include "tbges/CEventManager.h"
#include "tbges/DBTMaster.h"
#include "tbges/DBTSlave.h"
#include "tbges/HotKeyLink.h"

IMPLEMENT_DYNAMIC(CClientDoc, CCmdTarget)

CClientDoc::CClientDoc() = default;

// Defined here because destroying the owned managers, lookups and slaves needs their complete
// types, which the header only declares.
CClientDoc::~CClientDoc() = default;

void CClientDoc::Init(const std::string& name, const CTBNamespace& library) {
    m_Name = name;
    m_Namespace = library;
}

bool CClientDoc::IsInUnattendedMode() const {
    return m_pServerDocument && m_pServerDocument->IsInUnattendedMode();
}

CUiDocument* CClientDoc::GetUiDocument() {
    return m_pServerDocument;
}

void CClientDoc::Attach(CEventManager* manager) {
    if (!manager) return;
    m_EventManagers.emplace_back(manager);
    // Mapping runs once the manager is owned, so it is still freed if mapping throws.
    manager->MapFunctions();
}

HotKeyLink* CClientDoc::AttachHotLink(HotKeyLink* hotLink, const std::string&) {
    if (hotLink) m_HotLinks.emplace_back(hotLink);
    return hotLink;
}

bool CClientDoc::AttachDBTSlave(DBTSlave* slave) {
    if (!slave) return false;
    DBTMaster* master = m_pServerDocument ? m_pServerDocument->GetMaster() : nullptr;
    if (!master) {
        // Ownership has passed despite the false, so the caller must not delete the slave.
        m_Unattached.emplace_back(slave);
        return false;
    }
    master->Attach(slave);
    return true;
}

void CClientDoc::AddTabDialog(UINT dialogId, const CRuntimeClass* dialogClass,
                              const std::string& tabManager, int position, int) {
    if (m_pServerDocument)
        m_pServerDocument->AddTabDialog(dialogId, dialogClass, tabManager, position);
}

void CClientDoc::AddButton(UINT id, const std::string& imageSet, const std::string& text, int) {
    if (m_pServerDocument) m_pServerDocument->AddButton(id, imageSet, text);
}
