#pragma once
// The schema scripts a library carries (keys, indexes, views), with the library's schema
// revision, and the tables it owns outside the catalog. Registered when the library loads.
#include <initializer_list>
#include <string>
#include <vector>

struct CRuntimeClass;

class SqlScripts {
public:
    struct Script {
        std::string name;
        std::string text;
    };
    struct LibraryScripts {
        std::string libraryNamespace;
        int revision = 0;
        std::vector<Script> scripts;
        // Records of tables the module needs that are not entered in the catalog.
        std::vector<const CRuntimeClass*> tables;
    };

    // Null when the library carries no scripts.
    static const LibraryScripts* For(const std::string& libraryNamespace);
    static void Add(const std::string& libraryNamespace, int revision, std::vector<Script> scripts);
    static void Remove(const std::string& libraryNamespace);
    static void AddTable(const std::string& libraryNamespace, const CRuntimeClass* recordClass);
    static void RemoveTable(const std::string& libraryNamespace, const CRuntimeClass* recordClass);
};

class SqlScriptsRegistrar {
public:
    SqlScriptsRegistrar(const char* libraryNamespace, int revision,
                        std::initializer_list<SqlScripts::Script> scripts);
    ~SqlScriptsRegistrar();
    SqlScriptsRegistrar(const SqlScriptsRegistrar&) = delete;
    SqlScriptsRegistrar& operator=(const SqlScriptsRegistrar&) = delete;

private:
    std::string m_Namespace;
};

// Keeps a table the library owns outside the catalog in its schema while it is loaded.
class SqlTableRegistrar {
public:
    SqlTableRegistrar(const char* libraryNamespace, const CRuntimeClass* recordClass);
    ~SqlTableRegistrar();
    SqlTableRegistrar(const SqlTableRegistrar&) = delete;
    SqlTableRegistrar& operator=(const SqlTableRegistrar&) = delete;

private:
    std::string m_Namespace;
    const CRuntimeClass* m_pClass;
};
