#pragma once
// One library in the host's process: its dynamic-loader handle and, when it exports one,
// its add-on interface, which the host owns.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "host/LibraryManifest.h"
#include "tbgeneric/CTBNamespace.h"
#include "tbges/AddOnInterfaceObj.h"

class SqlConnection;

class LoadedLibrary {
public:
    // Runs the library's start-up and takes its add-on interface. Throws HostError.
    static std::unique_ptr<LoadedLibrary> Open(const LibraryManifest::Entry& entry);

    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    // The registration operations, in the host's order. The tables are entered only when
    // a connection is given. Throws HostError when the add-on refuses or throws.
    void Register(SqlConnection* connection);
    // Before the library is closed: its code must still be there to run the destructor.
    void DestroyAddOn() { m_pAddOn.reset(); }

    const std::string& GetName() const { return m_Entry.name; }
    const std::filesystem::path& GetFile() const { return m_Entry.file; }
    const std::string& GetNamespaceText() const { return m_Entry.libraryNamespace; }
    const CTBNamespace& GetNamespace() const { return m_Namespace; }
    void* GetHandle() const { return m_Handle.get(); }
    // Null for a library without "_TaskBuilderAddOn_".
    AddOnInterfaceObj* GetAddOn() const { return m_pAddOn.get(); }
    // Empty when the tables were not asked for (no connection, or no add-on interface).
    std::optional<bool> GetTablesRegistered() const { return m_TablesRegistered; }
    // 0 for a library without tables.
    int GetDatabaseRelease() const { return m_pAddOn ? m_pAddOn->AOI_DatabaseRelease() : 0; }

private:
    using Handle = std::unique_ptr<void, int (*)(void*)>;

    LoadedLibrary(LibraryManifest::Entry entry, Handle handle);
    void RegisterAll(SqlConnection* connection);

    LibraryManifest::Entry m_Entry;
    CTBNamespace m_Namespace;
    // Declared before the add-on so that the add-on goes first.
    Handle m_Handle;
    std::unique_ptr<AddOnInterfaceObj> m_pAddOn;
    std::optional<bool> m_TablesRegistered;
};
