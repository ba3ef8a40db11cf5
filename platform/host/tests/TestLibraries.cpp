/*
 * Describes the test libraries as manifest entries and writes chosen entries to a manifest file.
 * Each entry takes its path from LibDir, so building one throws when the environment names no
 * folder.
 */
#include "TestLibraries.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

std::filesystem::path TestLibraries::LibDir() {
    const char* dir = std::getenv("CALICORE_LIB_DIR");
    // An empty value counts as unset; otherwise the entries would hold bare relative file names.
    if (!dir || !*dir)
        throw std::runtime_error("CALICORE_LIB_DIR is not set; run the tests through ctest");
    return dir;
}

LibraryManifest::Entry TestLibraries::A() {
    return {"HostTestA", LibDir() / "libhosttest_a.so", kNamespaceA};
}

LibraryManifest::Entry TestLibraries::B() {
    return {"HostTestB", LibDir() / "libhosttest_b.so", kNamespaceB};
}

LibraryManifest::Entry TestLibraries::Plain() {
    return {"HostTestPlain", LibDir() / "libhosttest_plain.so", kNamespacePlain};
}

LibraryManifest::Entry TestLibraries::Questions() {
    return {"HostTestQuestions", LibDir() / "libhosttest_questions.so", kNamespaceQuestions};
}

LibraryManifest::Entry TestLibraries::HostRecords() {
    return {"HostTestRecords", LibDir() / "libhosttest_records.so", kNamespaceHost};
}

std::filesystem::path TestLibraries::WriteManifest(
    const std::filesystem::path& folder, const std::vector<LibraryManifest::Entry>& entries) {
    const auto path = folder / "test.manifest";
    std::ofstream out(path);
    for (const auto& e : entries)
        out << e.name << '\t' << e.file.string() << '\t' << e.libraryNamespace << '\n';
    // The stream's destructor flushes and closes the file on return, before the caller uses the
    // path.
    return path;
}
