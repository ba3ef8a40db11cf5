/*
 * Allocates strings as one malloc block: a header, the text, then a closing NUL. Callers hold a
 * pointer to the text, and the functions step back from it to reach the mark and the length. An
 * atomic count follows allocations and frees.
 */
#include "tbwoormviewer/TbString.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "tbgeneric/ReleaseAssert.h"

namespace {
// Before the text: a mark that tells our strings from other pointers, and the length.
struct Header {
    std::uint64_t mark;
    std::uint64_t length;
};
constexpr std::uint64_t kLive = 0x5462537472696e67ULL;  // "TbString"
constexpr std::uint64_t kFreed = 0x4672656564537472ULL;

std::atomic<long> g_Live{0};

Header* HeaderOf(TbString text) {
    // Valid only for pointers handed out by TbStringAllocLen, which have a header directly in
    // front.
    return reinterpret_cast<Header*>(text) - 1;
}
}  // namespace

TbString TbStringAllocLen(const char* text, size_t length) noexcept {
    // Without a text the given length is dropped, so nothing is read from null.
    if (!text) length = 0;
    // "abc" takes 16 + 3 + 1 = 20 bytes.
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + length + 1));
    if (!header) return nullptr;
    header->mark = kLive;
    header->length = length;
    char* chars = reinterpret_cast<char*>(header + 1);
    if (length) std::memcpy(chars, text, length);
    chars[length] = '\0';
    ++g_Live;
    return chars;
}

TbString TbStringAlloc(const char* text) noexcept {
    return TbStringAllocLen(text, text ? std::strlen(text) : 0);
}

void TbStringFree(TbString text) noexcept {
    if (!text) return;
    Header* header = HeaderOf(text);
    if (!TB_ASSERT(header->mark == kLive, "TbStringFree")) return;
    header->mark = kFreed;
    --g_Live;
    std::free(header);
}

size_t TbStringLen(TbString text) noexcept {
    // Read from the header, so text with embedded NULs keeps its full length, unlike with strlen.
    return text ? static_cast<size_t>(HeaderOf(text)->length) : 0;
}

long TbStringLiveCount() {
    return g_Live.load();
}
