/*
 * Ties a library's entry in the command manager to the lifetime of one static object, keyed by the
 * load address that dladdr reports.
 */
#include <dlfcn.h>

#include "tbges/CTbCommandManager.h"
#include "tbges/TbLibrary.h"

// The library's load address stands for its module handle.
const void* TbLibraryModule::HandleOf(const void* address) {
    Dl_info info{};
    return dladdr(address, &info) ? info.dli_fbase : address;
}

TbLibraryModule::TbLibraryModule(const char* libraryNamespace, const void* addressInLibrary)
    : m_pHandle(HandleOf(addressInLibrary)) {
    if (CTbCommandManager* manager = AfxGetTbCmdManager()) {
        manager->RegisterLibrary(libraryNamespace, m_pHandle);
        m_bRegistered = true;
    }
}

TbLibraryModule::~TbLibraryModule() {
    // A library loaded while no manager was set has nothing to withdraw.
    if (!m_bRegistered) return;
    if (CTbCommandManager* manager = AfxGetTbCmdManager()) manager->UnregisterLibrary(m_pHandle);
}
