#include "tboledb/SqlScripts.h"

#include <map>

#include "tbgeneric/StrUtil.h"

namespace {
std::map<std::string, SqlScripts::LibraryScripts>& Registry() {
    static std::map<std::string, SqlScripts::LibraryScripts> registry;
    return registry;
}
}  // namespace

const SqlScripts::LibraryScripts* SqlScripts::For(const std::string& libraryNamespace) {
    const auto it = Registry().find(ToUpper(libraryNamespace));
    return it == Registry().end() ? nullptr : &it->second;
}

void SqlScripts::Add(LibraryScripts scripts) {
    const std::string key = ToUpper(scripts.libraryNamespace);
    Registry()[key] = std::move(scripts);
}

void SqlScripts::Remove(const std::string& libraryNamespace) {
    Registry().erase(ToUpper(libraryNamespace));
}

SqlScriptsRegistrar::SqlScriptsRegistrar(const char* libraryNamespace, int revision,
                                         std::initializer_list<SqlScripts::Script> scripts)
    : m_Namespace(libraryNamespace) {
    SqlScripts::Add({libraryNamespace, revision, scripts});
}

SqlScriptsRegistrar::~SqlScriptsRegistrar() { SqlScripts::Remove(m_Namespace); }
