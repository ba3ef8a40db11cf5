/*
 * Walks UTF-8 text one character at a time to count, cut or convert it. Next decodes the character
 * at a position and returns its size in bytes, and the other methods add that size to move on. A
 * broken sequence takes one byte, so each walk moves forward and ends on malformed input too.
 */
#include "tbgeneric/Utf8Text.h"

#include <cstdint>
#include <cstring>

namespace {
// Above any Unicode code point, and above 0xFF, so ToLatin1 turns it into "?" with no extra test.
constexpr char32_t kBroken = 0xFFFFFFFF;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}
}  // namespace

// `at` must lie inside the text, since the lead byte is read unchecked.
std::size_t Utf8Text::Next(std::string_view text, std::size_t at, char32_t& code) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t size = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    // The lead byte's high bits give the size and its low bits start the code: for C3 A9, 0xC3 &
    // 0x1F is 3, then (3 << 6) | 0x29 gives 0xE9.
    if ((lead & 0xE0) == 0xC0) {
        size = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4;
        code = lead & 0x07;
    } else {
        code = kBroken;
        return 1;
    }
    if (at + size > text.size()) {
        code = kBroken;
        return 1;
    }
    for (std::size_t i = 1; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) {
            code = kBroken;
            // Only the lead byte is skipped, so the byte that broke the sequence is read again as
            // a possible start.
            return 1;
        }
        code = (code << 6) | (byte & 0x3F);
    }
    return size;
}

bool Utf8Text::IsAscii(std::string_view text) {
    // Eight bytes at a time: a file's text is checked whole before it is written.
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word;
        // Copied rather than cast, because the text may start at an address not aligned for eight
        // bytes.
        std::memcpy(&word, text.data() + at, sizeof word);
        if (word & kHighBits) return false;
    }
    for (; at < text.size(); ++at)
        if (static_cast<unsigned char>(text[at]) >= 0x80) return false;
    return true;
}

std::size_t Utf8Text::Length(std::string_view text) {
    std::size_t count = 0;
    char32_t code = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        if (static_cast<unsigned char>(text[at]) < 0x80)
            ++at;
        else
            at += Next(text, at, code);
    }
    return count;
}

std::string Utf8Text::Left(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    char32_t code = 0;
    for (std::size_t taken = 0; taken < count && at < text.size(); ++taken)
        at += Next(text, at, code);
    return std::string(text.substr(0, at));
}

std::string Utf8Text::ToLatin1(std::string_view text) {
    std::string latin1;
    latin1.reserve(text.size());
    char32_t code = 0;
    for (std::size_t at = 0; at < text.size();) {
        // Runs of ASCII, most of any text, go across as they are.
        std::size_t end = at;
        while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) ++end;
        latin1.append(text.data() + at, end - at);
        at = end;
        if (at == text.size()) break;
        at += Next(text, at, code);
        latin1.push_back(code <= 0xFF ? static_cast<char>(code) : '?');
    }
    return latin1;
}
