/*
 * Small text helpers for "key = value" lines, and the test that keeps a file name inside its
 * folder.
 */
#include "qvserver/components/PathsFileLine.h"

#include <filesystem>

namespace hubparts {

std::string TrimLeft(const std::string& text, const char* characters) {
    const size_t first = text.find_first_not_of(characters);
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string TrimRight(const std::string& text, const char* characters) {
    const size_t last = text.find_last_not_of(characters);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// Without "=", find gives npos and the whole line is the key.
std::string KeyOfLine(const std::string& line) {
    return TrimRight(line.substr(0, line.find('=')), " \t");
}

// Comparing with filename() also refuses a Windows drive prefix such as "C:x", which holds no
// separator.
bool IsPlainFileName(const std::string& file) {
    const std::filesystem::path name(file);
    return !file.empty() && file != "." && file != ".." &&
           file.find_first_of("/\\") == std::string::npos && name.filename() == name;
}

}  // namespace hubparts
