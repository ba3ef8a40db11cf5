/*
 * Keeps a process-wide map from a library's namespace, without regard to case, to its scripts,
 * revision and tables. The registrar objects enter their data when constructed and withdraw it
 * when destroyed. Scripts and tables come and go separately, so an entry is dropped only once both
 * are gone.
 */
#include "tboledb/SqlScripts.h"

#include <map>

#include "tbgeneric/StrUtil.h"

namespace {
std::map<std::string, SqlScripts::LibraryScripts>& Registry() {
    // Built on first use, so registrars that are static objects elsewhere can run before this
    // file's own statics, and the map outlives them at exit.
    static std::map<std::string, SqlScripts::LibraryScripts> registry;
    return registry;
}
}  // namespace

// The pointer leads into the map and holds until the entry is erased. A library with tables only
// gives an entry with revision 0 and no scripts.
const SqlScripts::LibraryScripts* SqlScripts::For(const std::string& libraryNamespace) {
    const auto it = Registry().find(ToUpper(libraryNamespace));
    return it == Registry().end() ? nullptr : &it->second;
}

void SqlScripts::Add(const std::string& libraryNamespace, int revision, std::vector<Script> scripts) {
    LibraryScripts& entry = Registry()[ToUpper(libraryNamespace)];
    entry.libraryNamespace = libraryNamespace;
    entry.revision = revision;
    // Replaces scripts registered earlier under the namespace; tables stay.
    entry.scripts = std::move(scripts);
}

void SqlScripts::Remove(const std::string& libraryNamespace) {
    const auto it = Registry().find(ToUpper(libraryNamespace));
    if (it == Registry().end()) return;
    it->second.scripts.clear();
    it->second.revision = 0;
    // Tables still registered keep the entry alive, with its revision back at 0.
    if (it->second.tables.empty()) Registry().erase(it);
}

void SqlScripts::AddTable(const std::string& libraryNamespace, const CRuntimeClass* recordClass) {
    LibraryScripts& entry = Registry()[ToUpper(libraryNamespace)];
    entry.libraryNamespace = libraryNamespace;
    entry.tables.push_back(recordClass);
}

void SqlScripts::RemoveTable(const std::string& libraryNamespace, const CRuntimeClass* recordClass) {
    const auto it = Registry().find(ToUpper(libraryNamespace));
    if (it == Registry().end()) return;
    std::erase(it->second.tables, recordClass);
    if (it->second.tables.empty() && it->second.scripts.empty()) Registry().erase(it);
}

SqlScriptsRegistrar::SqlScriptsRegistrar(const char* libraryNamespace, int revision,
                                         std::initializer_list<SqlScripts::Script> scripts)
    : m_Namespace(libraryNamespace) {
    SqlScripts::Add(libraryNamespace, revision, scripts);
}

SqlScriptsRegistrar::~SqlScriptsRegistrar() { SqlScripts::Remove(m_Namespace); }

SqlTableRegistrar::SqlTableRegistrar(const char* libraryNamespace, const CRuntimeClass* recordClass)
    : m_Namespace(libraryNamespace), m_pClass(recordClass) {
    SqlScripts::AddTable(m_Namespace, recordClass);
}

SqlTableRegistrar::~SqlTableRegistrar() { SqlScripts::RemoveTable(m_Namespace, m_pClass); }
