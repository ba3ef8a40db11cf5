#include "tbges/CTbCommandManager.h"

#include <algorithm>

#include "tbgeneric/StrUtil.h"

namespace {
CTbCommandManager* g_pCommandManager = nullptr;
}

CTbCommandManager* AfxGetTbCmdManager() { return g_pCommandManager; }
void AfxSetTbCmdManager(CTbCommandManager* manager) { g_pCommandManager = manager; }

int CTbCommandManager::RegisterLibrary(const std::string& libraryNamespace, const void* handle) {
    m_Libraries.push_back({libraryNamespace, handle});
    return static_cast<int>(m_Libraries.size()) - 1;
}

void CTbCommandManager::UnregisterLibrary(const void* handle) {
    std::erase_if(m_Libraries, [handle](const Library& l) { return l.handle == handle; });
}

const CTbCommandManager::Library* CTbCommandManager::FindLibrary(const std::string& libraryNamespace) const {
    for (const Library& l : m_Libraries)
        if (EqualNoCase(l.ns, libraryNamespace)) return &l;
    return nullptr;
}
