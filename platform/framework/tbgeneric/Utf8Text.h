#pragma once
// Texts are held as UTF-8. Files whose format counts one byte a character (the customs'
// record files) measure and write them here: by characters, and in ISO-8859-1.
#include <cstddef>
#include <string>
#include <string_view>

class Utf8Text {
public:
    // The number of characters; a byte that starts no valid sequence counts as one.
    static std::size_t Length(std::string_view text);
    // The first `count` characters.
    static std::string Left(std::string_view text, std::size_t count);
    // One byte a character; a character ISO-8859-1 cannot hold (or a broken sequence) is "?".
    static std::string ToLatin1(std::string_view text);
    // Every byte below 0x80: text that is its own ISO-8859-1, one byte a character.
    static bool IsAscii(std::string_view text);

private:
    // The length in bytes of the character at `at` and its code point.
    static std::size_t Next(std::string_view text, std::size_t at, char32_t& code);
};
