#pragma once
// Loads the libraries into the host's process with the dynamic loader, runs their
// registrations and answers the framework's questions that the loaded libraries decide:
// the extra column sets of a host record, the modules' database releases. Each registered
// add-on interface joins the framework's list of loaded add-ons (CLoadedAddOns), which the
// documents ask for their client documents, until it is unloaded.
#include <filesystem>
#include <memory>
#include <vector>

#include "host/LibraryManifest.h"
#include "host/LoadedLibrary.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/DatabaseRelease.h"

class CRTAddOnNewFieldsArray;
class SqlConnection;

class LibraryLoader {
public:
    // With a command manager of its own, installed while the loader lives, every library
    // registers its namespace when it starts.
    explicit LibraryLoader(bool createCommandManager = true);
    ~LibraryLoader();
    LibraryLoader(const LibraryLoader&) = delete;
    LibraryLoader& operator=(const LibraryLoader&) = delete;

    // Loads and registers each library in order. The first failure throws HostError; the
    // libraries before it stay loaded. Without a connection no tables are registered.
    void Load(const std::vector<LibraryManifest::Entry>& libraries,
              SqlConnection* connection = nullptr);
    void LoadManifest(const std::filesystem::path& manifest, SqlConnection* connection = nullptr);
    // In reverse order; also done by the destructor.
    void Unload();

    const std::vector<std::unique_ptr<LoadedLibrary>>& GetLibraries() const { return m_Libraries; }
    // The libraries with a database release, for DatabaseRelease::Run.
    std::vector<DatabaseRelease::Module> GetDatabaseModules() const;
    // Null when the loader was told not to create one.
    CTbCommandManager* GetCommandManager() const { return m_pCommandManager.get(); }

private:
    void LoadOne(const LibraryManifest::Entry& entry, SqlConnection* connection);
    void InstallAddOnFieldsProvider();
    void AskForAddOnColumns(const CRuntimeClass* recordClass, CRTAddOnNewFieldsArray& sets) const;

    std::unique_ptr<CTbCommandManager> m_pCommandManager;
    std::vector<std::unique_ptr<LoadedLibrary>> m_Libraries;
    bool m_bProviderInstalled = false;
};
