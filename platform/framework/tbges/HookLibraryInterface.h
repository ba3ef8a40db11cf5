#pragma once
// The add-on interface of a hook library: it attaches its client documents to the host
// documents its attach table names, and does nothing else. The library gives the table.
#include <vector>

#include "tbges/AddOnInterfaceObj.h"
#include "tbges/AddOnRegistration.h"

class HookLibraryInterface : public AddOnInterfaceObj {
    DECLARE_DYNAMIC(HookLibraryInterface)
public:
    using TableFunction = const std::vector<ClientDocAttachDecl>& (*)();

    explicit HookLibraryInterface(TableFunction attachTable) : m_AttachTable(attachTable) {}

    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override;

private:
    TableFunction m_AttachTable;
};

// A hook library's add-on interface on its attach table, declared in the library's namespace:
// the library file then holds its table and names the interface in TB_ADDON_INTERFACE.
#define TB_HOOK_LIBRARY_INTERFACE(attachTable)                  \
    class AddOnInterface : public HookLibraryInterface {        \
        DECLARE_DYNCREATE(AddOnInterface)                       \
    public:                                                     \
        AddOnInterface() : HookLibraryInterface(attachTable) {} \
    };                                                          \
    IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)
