#include "host/LibraryLoader.h"

#include <string>

#include "host/HostError.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CLoadedAddOns.h"
#include "tboledb/AddOnFieldsCatalog.h"

LibraryLoader::LibraryLoader(bool createCommandManager) {
    if (!createCommandManager) return;
    m_pCommandManager = std::make_unique<CTbCommandManager>();
    AfxSetTbCmdManager(m_pCommandManager.get());
}

LibraryLoader::~LibraryLoader() {
    Unload();
    // After the libraries: each one leaves the command manager when it is closed.
    if (m_pCommandManager && AfxGetTbCmdManager() == m_pCommandManager.get())
        AfxSetTbCmdManager(nullptr);
}

void LibraryLoader::Load(const std::vector<LibraryManifest::Entry>& libraries,
                         SqlConnection* connection) {
    try {
        for (const auto& entry : libraries) LoadOne(entry, connection);
    } catch (...) {
        InstallAddOnFieldsProvider();
        throw;
    }
    InstallAddOnFieldsProvider();
}

void LibraryLoader::LoadManifest(const std::filesystem::path& manifest, SqlConnection* connection) {
    Load(LibraryManifest::Read(manifest), connection);
}

void LibraryLoader::LoadOne(const LibraryManifest::Entry& entry, SqlConnection* connection) {
    auto library = LoadedLibrary::Open(entry);
    for (const auto& loaded : m_Libraries)
        if (loaded->GetHandle() == library->GetHandle())
            throw HostError("library " + entry.name + " is already loaded as " + loaded->GetName());
    // Kept before registering: what a failed registration did enter must not outlive the code.
    m_Libraries.push_back(std::move(library));
    LoadedLibrary& loaded = *m_Libraries.back();
    loaded.Register(connection);
    // Documents opened from now on ask the library for its client documents.
    if (loaded.GetAddOn()) CLoadedAddOns::Get().Register(loaded.GetAddOn(), loaded.GetNamespace());
    if (loaded.GetTablesRegistered() == false)
        ApplicationContext::Get().Log("warning: library " + loaded.GetName() +
                                      " could not register all of its tables");
}

// Installed after the registrations, which clears what was cached while only some
// libraries could answer.
void LibraryLoader::InstallAddOnFieldsProvider() {
    AddOnFieldsCatalog::SetProvider(
        [this](const CRuntimeClass* recordClass, CRTAddOnNewFieldsArray& sets) {
            AskForAddOnColumns(recordClass, sets);
        });
    m_bProviderInstalled = true;
}

void LibraryLoader::AskForAddOnColumns(const CRuntimeClass* recordClass,
                                       CRTAddOnNewFieldsArray& sets) const {
    for (const auto& library : m_Libraries) {
        AddOnInterfaceObj* addOn = library->GetAddOn();
        if (!addOn) continue;
        std::string text;
        addOn->AOI_AddOnNewColumns(recordClass, &sets, text, library->GetNamespace());
    }
}

std::vector<DatabaseRelease::Module> LibraryLoader::GetDatabaseModules() const {
    std::vector<DatabaseRelease::Module> modules;
    for (const auto& library : m_Libraries)
        if (const int release = library->GetDatabaseRelease(); release > 0)
            modules.push_back({library->GetNamespace(), release});
    return modules;
}

void LibraryLoader::Unload() {
    // Documents run by namespace hold the libraries' code and client documents.
    if (CTbCommandManager* manager = AfxGetTbCmdManager()) manager->CloseAllDocuments();
    for (auto it = m_Libraries.rbegin(); it != m_Libraries.rend(); ++it) {
        // With its document templates, before its code goes.
        CLoadedAddOns::Get().Unregister((*it)->GetAddOn());
        (*it)->DestroyAddOn();
    }
    // The cached column sets were made by the libraries' code, so they go before it.
    if (m_bProviderInstalled) AddOnFieldsCatalog::SetProvider(nullptr);
    m_bProviderInstalled = false;
    while (!m_Libraries.empty()) m_Libraries.pop_back();
}
