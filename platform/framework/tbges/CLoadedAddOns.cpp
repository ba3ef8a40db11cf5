/*
 * Keeps one process-wide list of add-on interfaces and, for a document being opened, calls the
 * attach functions of each entry in turn.
 */
#include "tbges/CLoadedAddOns.h"

#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CBaseApp.h"

CLoadedAddOns& CLoadedAddOns::Get() {
    static CLoadedAddOns addOns;
    return addOns;
}

void CLoadedAddOns::Register(AddOnInterfaceObj* addOn, const CTBNamespace& library) {
    if (addOn) m_AddOns.push_back({addOn, library});
}

void CLoadedAddOns::Unregister(AddOnInterfaceObj* addOn) {
    // All entries of the add-on go, so one registered twice leaves no pointer behind. Its
    // templates follow, since they hold the same pointer.
    std::erase_if(m_AddOns, [addOn](const Entry& e) { return e.addOn == addOn; });
    AfxGetBaseApp()->RemoveTemplates(addOn);
}

void CLoadedAddOns::AttachClientDocs(CAbstractFormDoc* document) const {
    // A copy: a library might load another while attaching.
    const std::vector<Entry> addOns = m_AddOns;
    for (const Entry& e : addOns) {
        e.addOn->AOI_AttachClientDocs(document, document->GetClientDocs(), e.library);
        e.addOn->AOI_AttachFamilyClientDocs(document, document->GetClientDocs(), e.library);
    }
}
