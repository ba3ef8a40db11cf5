/*
 * Parses the tab-separated list of libraries into entries, keeping the order of the lines, and
 * finds the default list from the environment or the program's own location. A malformed line
 * stops the whole read with an error that gives its number, so no partial list is returned.
 */
#include "host/LibraryManifest.h"

#include <cstdlib>
#include <sstream>

#include "host/HostError.h"
#include "host/InputFile.h"

namespace {
// The fields as a stream would read them: none after a tab that ends the line.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    // "a<TAB><TAB>b" gives "a", "" and "b", but "a<TAB>" gives only "a", because `from` has then
    // reached the end of the line.
    for (size_t from = 0; from < line.size();) {
        size_t to = line.find('\t', from);
        if (to == std::string::npos) to = line.size();
        fields.emplace_back(line, from, to - from);
        from = to + 1;
    }
    return fields;
}

bool IsBlank(const std::string& line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}
}  // namespace

std::vector<LibraryManifest::Entry> LibraryManifest::Read(const std::filesystem::path& manifest) {
    std::stringstream in(InputFile::Read(manifest, "the library manifest"));
    // Made absolute first: a bare file name has an empty parent path.
    const auto folder = std::filesystem::absolute(manifest).parent_path();
    std::vector<Entry> entries;
    std::string line;
    // Blank lines are counted too, so the number in an error matches the line in an editor.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (IsBlank(line)) continue;
        const auto fields = SplitTabs(line);
        if (fields.size() != 3 || fields[0].empty() || fields[1].empty() || fields[2].empty())
            throw HostError(manifest.string() + ":" + std::to_string(number) +
                            ": expected \"Name<TAB>file<TAB>namespace\"");
        // An absolute library file replaces the folder when joined with it.
        entries.push_back({fields[0], folder / fields[1], fields[2]});
    }
    return entries;
}

std::filesystem::path LibraryManifest::DefaultPath() {
    if (const char* dir = std::getenv("CALICORE_LIB_DIR"); dir && *dir)
        return std::filesystem::path(dir) / kFileName;
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw HostError("cannot find the running program: " + error.message());
    // The first parent_path drops the program's name, the second its folder: /opt/app/bin/prog
    // leads to /opt/app/lib.
    return program.parent_path().parent_path() / "lib" / kFileName;
}
