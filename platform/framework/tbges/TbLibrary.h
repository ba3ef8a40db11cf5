#pragma once
// The frame every library shares. A library's interface file states:
//
//   TB_LIBRARY_ENTRY()                  // every library
//   TB_ADDON_INTERFACE(AddOnInterface)  // libraries that hand the host an add-on interface
//
// The library's namespace ("Library.Calicore.QVServer.Dbl") comes from its build
// declaration as TB_LIBRARY_NAMESPACE.
#include <new>

#include "tbges/AddOnInterfaceObj.h"

// Registers the library with the host's command manager, when there is one, while the
// library is loaded.
class TbLibraryModule {
public:
    TbLibraryModule(const char* libraryNamespace, const void* addressInLibrary);
    ~TbLibraryModule();
    TbLibraryModule(const TbLibraryModule&) = delete;
    TbLibraryModule& operator=(const TbLibraryModule&) = delete;

    const void* GetHandle() const { return m_pHandle; }
    // The module handle of the library holding `address`: its load address.
    static const void* HandleOf(const void* address);

private:
    const void* m_pHandle;
    bool m_bRegistered = false;
};

#define TB_LIBRARY_ENTRY() \
    static const TbLibraryModule tb_library_module(TB_LIBRARY_NAMESPACE, &tb_library_module);

#define TB_ADDON_INTERFACE(cls)                                                                 \
    extern "C" __attribute__((visibility("default"))) AddOnInterfaceObj* _TaskBuilderAddOn_() { \
        return new (std::nothrow) cls;                                                          \
    }
