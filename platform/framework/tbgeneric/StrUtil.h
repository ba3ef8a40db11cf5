#pragma once
// Text helpers: printf-style formatting and the ASCII case rule of codes, also for the
// class names by which a library recognises a host class it does not link.
#include <string>
#include <string_view>

class CObject;

std::string cwsprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string ToUpper(std::string_view text);
bool EqualNoCase(std::string_view a, std::string_view b);
int CompareNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
std::string Trim(std::string_view text);

// Whether the object's own class has that name.
bool IsClassNamed(const CObject* object, std::string_view className);
// Whether the object's class, or one it derives from, has that name.
bool IsKindOfNamed(const CObject* object, std::string_view className);
