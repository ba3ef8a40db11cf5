#pragma once
#include <string>

namespace hubparts {

// What the paths files' reader and writer agree on: a line "key = value" and a file name
// that stays in its folder.
std::string TrimLeft(const std::string& text, const char* characters);
std::string TrimRight(const std::string& text, const char* characters);
// The key of a line whose leading white space is gone: what comes before "=", without the
// spaces before it.
std::string KeyOfLine(const std::string& line);
bool IsPlainFileName(const std::string& file);

}  // namespace hubparts
