/*
 * Formats text and compares, trims and matches names by one case rule: only a to z fold, so the
 * result depends on no locale and bytes from 0x80 up stay as they are. Equality and prefix tests
 * go through CompareNoCase, and the class checks apply the same equality to runtime class names,
 * for one class or up the chain of base classes.
 */
#include "tbgeneric/StrUtil.h"

#include <cstdarg>
#include <cstdio>

#include "tbgeneric/RuntimeClass.h"

namespace {
char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace

std::string cwsprintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Measuring uses up an argument list, so it works on a copy and leaves `args` for the write.
    va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    if (size > 0) std::vsnprintf(out.data(), out.size() + 1, format, args);
    va_end(args);
    return out;
}

std::string ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Upper(c);
    return out;
}

int CompareNoCase(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue;
        const char ca = Upper(a[i]);
        const char cb = Upper(b[i]);
        // Compared as unsigned, so bytes from 0x80 up sort after ASCII even where char is signed.
        if (ca != cb)
            return static_cast<unsigned char>(ca) < static_cast<unsigned char>(cb) ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

bool IsClassNamed(const CObject* object, std::string_view className) {
    return object && EqualNoCase(object->GetRuntimeClass()->m_lpszClassName, className);
}

bool IsKindOfNamed(const CObject* object, std::string_view className) {
    // A null object starts with no class, so the loop is skipped and the answer is false.
    for (const CRuntimeClass* cls = object ? object->GetRuntimeClass() : nullptr; cls;
         cls = cls->m_pBaseClass)
        if (EqualNoCase(cls->m_lpszClassName, className)) return true;
    return false;
}
