#pragma once
// Names from code written into SQL text, quoted as identifiers. Values never pass here:
// they are always bound.
#include <string>

inline std::string QuoteSqlName(const std::string& name) {
    std::string out = "\"";
    for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}
