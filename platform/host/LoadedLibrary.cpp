#include "host/LoadedLibrary.h"

#include <dlfcn.h>
#include <link.h>

#include <exception>

#include "host/HostError.h"
#include "tbgenlib/FormatStyleTable.h"

namespace {
constexpr const char* kAddOnEntry = "_TaskBuilderAddOn_";
using AddOnEntry = AddOnInterfaceObj* (*)();

// dlsym also searches the library's dependencies, and a library without the entry links
// others of its module that have one.
bool IsDefinedIn(void* handle, void* symbol) {
    link_map* library = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &library) != 0) return false;
    Dl_info info{};
    link_map* owner = nullptr;
    if (!dladdr1(symbol, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP)) return false;
    return owner == library;
}

std::string LastLoaderError() {
    const char* error = dlerror();
    return error ? error : "unknown error";
}
}  // namespace

LoadedLibrary::LoadedLibrary(LibraryManifest::Entry entry, Handle handle)
    : m_Entry(std::move(entry)),
      m_Namespace(m_Entry.libraryNamespace, CTBNamespace::LIBRARY),
      m_Handle(std::move(handle)) {}

LoadedLibrary::~LoadedLibrary() {
    // The copies of the library's formatters the tables keep go while their code is loaded;
    // once the library is unloaded they could only be let go of, never deleted.
    if (!m_Handle) return;
    if (const void* symbol = dlsym(m_Handle.get(), kAddOnEntry)) {
        AfxGetStandardFormatStyleTable()->DropLibrary(symbol);
        AfxGetFormatStyleTable()->DropLibrary(symbol);
    }
}

std::unique_ptr<LoadedLibrary> LoadedLibrary::Open(const LibraryManifest::Entry& entry) {
    // A bare file name would send dlopen searching the system's folders.
    const std::string file = std::filesystem::absolute(entry.file).string();
    dlerror();
    Handle handle(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL), &dlclose);
    if (!handle) throw HostError("cannot load library " + entry.name + ": " + LastLoaderError());
    std::unique_ptr<LoadedLibrary> library(new LoadedLibrary(entry, std::move(handle)));
    void* symbol = dlsym(library->GetHandle(), kAddOnEntry);
    if (!symbol || !IsDefinedIn(library->GetHandle(), symbol)) return library;
    try {
        library->m_pAddOn.reset(reinterpret_cast<AddOnEntry>(symbol)());
    } catch (const std::exception& e) {
        throw HostError("library " + entry.name +
                        ": its add-on entry failed: " + HostError::Describe(e));
    }
    if (!library->m_pAddOn)
        throw HostError("library " + entry.name + ": its add-on entry returned nothing");
    return library;
}

void LoadedLibrary::Register(SqlConnection* connection) {
    if (!m_pAddOn) return;
    try {
        RegisterAll(connection);
    } catch (const HostError&) {
        throw;
    } catch (const std::exception& e) {
        throw HostError("library " + GetName() + " failed to register: " + HostError::Describe(e));
    }
}

void LoadedLibrary::RegisterAll(SqlConnection* connection) {
    AddOnInterfaceObj& addOn = *m_pAddOn;
    if (!addOn.AOI_InitDLL()) throw HostError("library " + GetName() + " refused to initialise");
    // Each operation gets its own copy: a library may change the namespace it is given.
    CTBNamespace ns;
    const auto fresh = [&]() -> CTBNamespace& { return ns = m_Namespace; };
    addOn.AOI_BeginRegistration(fresh());
    addOn.AOI_RegisterTemplates(0, &fresh());
    if (connection) m_TablesRegistered = addOn.AOI_RegisterTables(connection, "", &fresh());
    addOn.AOI_RegisterHotLinks(fresh());
    addOn.AOI_RegisterFunctions(fresh());
    addOn.AOI_RegisterParsedControls(fresh());
    addOn.AOI_RegisterFormatters(fresh());
    addOn.AOI_EndRegistration(fresh());
}
