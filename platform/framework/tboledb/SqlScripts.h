#pragma once
// The schema scripts a library carries (keys, indexes, views), with the library's schema
// revision. Registered when the library loads.
#include <initializer_list>
#include <string>
#include <vector>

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
    };

    // Null when the library carries no scripts.
    static const LibraryScripts* For(const std::string& libraryNamespace);
    static void Add(LibraryScripts scripts);
    static void Remove(const std::string& libraryNamespace);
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
