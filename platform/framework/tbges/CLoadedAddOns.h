#pragma once
// The add-on interfaces of the loaded libraries, in load order, with their namespaces. The
// host's loader fills it; a document being opened asks each library for its client
// documents.
#include <vector>

#include "tbgeneric/CTBNamespace.h"

class AddOnInterfaceObj;
class CAbstractFormDoc;

class CLoadedAddOns {
public:
    static CLoadedAddOns& Get();

    void Register(AddOnInterfaceObj* addOn, const CTBNamespace& library);
    // Before the add-on goes: also the document templates it registered.
    void Unregister(AddOnInterfaceObj* addOn);
    size_t GetSize() const { return m_AddOns.size(); }

    // Library by library in load order: AOI_AttachClientDocs, then AOI_AttachFamilyClientDocs.
    void AttachClientDocs(CAbstractFormDoc* document) const;

private:
    struct Entry {
        AddOnInterfaceObj* addOn;
        CTBNamespace library;
    };
    std::vector<Entry> m_AddOns;
};
