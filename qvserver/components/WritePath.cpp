/*
 * Replaces or adds one key's line in an ini file by reading the whole file, changing the lines in
 * memory and writing them back. The new text goes to a temporary file first, and the rename puts
 * it in place as the last step.
 */
#include "qvserver/components/WritePath.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "qvserver/components/PathsFileLine.h"

namespace hubparts {

namespace {
std::vector<std::string> LinesOf(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// Matches by the key alone, after dropping a carriage return left by getline and any leading
// blanks.
bool IsLineOf(const std::string& line, const std::string& key) {
    std::string text = line;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    return KeyOfLine(TrimLeft(text, " \t\v\f")) == key;
}
}  // namespace

bool WritePath(const std::string& key, const std::string& value, const std::string& file) {
    if (!IsPlainFileName(file) || key.empty()) return false;
    const std::filesystem::path folder = "ini";
    const std::filesystem::path path = folder / file;
    std::vector<std::string> lines = LinesOf(path);
    const std::string entry = key + " = " + value;
    bool replaced = false;
    for (std::string& line : lines) {
        if (replaced || !IsLineOf(line, key)) continue;
        line = entry;
        replaced = true;
    }
    if (!replaced) lines.push_back(entry);

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return false;
    // In the same folder as the target, so the rename need not cross file systems.
    const std::filesystem::path temporary = folder / (file + ".tmp");
    {
        std::ofstream out(temporary, std::ios::trunc);
        for (const std::string& line : lines) out << line << '\n';
        // Flushed here so that a failed write shows in the stream state before the rename; the
        // block then closes the file.
        out.flush();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (!error) return true;
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
}

}  // namespace hubparts
