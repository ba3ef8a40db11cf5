#pragma once
// The string type of functions called by name: UTF-8 text that the callee allocates and
// the caller frees, with their own pair of functions so that both sides use the same heap.
// It reads as a plain NUL-terminated string; null is the empty string.
#include <cstddef>
#include <string>

typedef char* TbString;

extern "C" {
// Null only when memory is exhausted. A null text gives the empty string.
TbString TbStringAlloc(const char* text) noexcept;
TbString TbStringAllocLen(const char* text, size_t length) noexcept;
// Frees a string of TbStringAlloc; null is ignored. A string already freed, when it is
// recognised as such, is reported by a release assertion and left alone.
void TbStringFree(TbString text) noexcept;
size_t TbStringLen(TbString text) noexcept;
}

inline std::string TbStringToStd(TbString text) {
    return text ? std::string(text, TbStringLen(text)) : std::string();
}
// Strings allocated and not yet freed, for tests that look for leaks and double frees.
long TbStringLiveCount();
