#include <dlfcn.h>

#include "tbges/CTbCommandManager.h"
#include "tbges/TbLibrary.h"

namespace {
// The library's load address stands for its module handle.
const void* ModuleOf(const void* address) {
    Dl_info info{};
    return dladdr(address, &info) ? info.dli_fbase : address;
}
}  // namespace

TbLibraryModule::TbLibraryModule(const char* libraryNamespace, const void* addressInLibrary)
    : m_pHandle(ModuleOf(addressInLibrary)) {
    if (CTbCommandManager* manager = AfxGetTbCmdManager()) {
        manager->RegisterLibrary(libraryNamespace, m_pHandle);
        m_bRegistered = true;
    }
}

TbLibraryModule::~TbLibraryModule() {
    if (!m_bRegistered) return;
    if (CTbCommandManager* manager = AfxGetTbCmdManager()) manager->UnregisterLibrary(m_pHandle);
}
