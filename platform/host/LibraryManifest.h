#pragma once
// The build's list of the libraries the host loads, in dependency order: one line per
// library, "Name<TAB>libName.so<TAB>Library.Namespace".
#include <filesystem>
#include <string>
#include <vector>

class LibraryManifest {
public:
    struct Entry {
        std::string name;
        std::filesystem::path file;
        std::string libraryNamespace;
    };

    static constexpr const char* kFileName = "calicore.manifest";

    // Relative library files are taken from the manifest's folder. Throws HostError.
    static std::vector<Entry> Read(const std::filesystem::path& manifest);
    // $CALICORE_LIB_DIR/calicore.manifest when set, else ../lib/calicore.manifest from the
    // running program's folder.
    static std::filesystem::path DefaultPath();
};
