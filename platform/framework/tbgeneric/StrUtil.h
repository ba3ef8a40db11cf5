#pragma once
// Text helpers: printf-style formatting and the ASCII case rule of codes.
#include <string>
#include <string_view>

std::string cwsprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string ToUpper(std::string_view text);
bool EqualNoCase(std::string_view a, std::string_view b);
int CompareNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
std::string Trim(std::string_view text);
