#pragma once
// Names from code written into SQL text, quoted as identifiers. Values never pass here:
// they are always bound.
#include <string>

inline std::string QuoteSqlName(const std::string& name) {
    std::string out;
    out.reserve(name.size() + 2);
    out += '"';
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}
