#pragma once
// The test libraries, built into the build's lib folder, which the tests find through
// CALICORE_LIB_DIR.
#include <filesystem>
#include <vector>

#include "host/LibraryManifest.h"

class TestLibraries {
public:
    static constexpr const char* kNamespaceA = "Library.Test.A.Dbl";
    static constexpr const char* kNamespaceB = "Library.Test.B.Dbl";
    static constexpr const char* kNamespacePlain = "Library.Test.Plain.Components";
    static constexpr const char* kNamespaceHost = "Library.Test.Host.Dbl";
    static constexpr const char* kNamespaceQuestions = "Library.Test.Questions.Dbl";

    static std::filesystem::path LibDir();
    static LibraryManifest::Entry A();
    static LibraryManifest::Entry B();
    // Without "_TaskBuilderAddOn_".
    static LibraryManifest::Entry Plain();
    // The host library that the test program links too; it enters THostDoc's table.
    static LibraryManifest::Entry HostRecords();
    // A client document of the host's customer document that asks questions.
    static LibraryManifest::Entry Questions();
    static std::vector<LibraryManifest::Entry> All() { return {A(), B(), Plain()}; }
    // A manifest in `folder` listing `entries`; returns its path.
    static std::filesystem::path WriteManifest(const std::filesystem::path& folder,
                                               const std::vector<LibraryManifest::Entry>& entries);
};
