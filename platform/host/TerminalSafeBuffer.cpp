/*
 * Passes text on to another stream buffer with control bytes spelled out as visible escapes, so
 * output cannot drive the terminal.
 */
#include "host/TerminalSafeBuffer.h"

namespace {
bool IsShown(unsigned char byte, bool keepLineBreaks) {
    // Bytes from 0x80 up count as shown, which keeps UTF-8 letters whole.
    return (byte >= 0x20 && byte != 0x7F) || (keepLineBreaks && (byte == '\n' || byte == '\t'));
}

void AppendEscaped(std::string& to, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    to += "\\x";
    // High half first: the escape byte 0x1B becomes \x1b.
    to += kHex[byte >> 4];
    to += kHex[byte & 0xF];
}
}  // namespace

std::string TerminalSafeBuffer::Escape(const std::string& text, bool keepLineBreaks) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsShown(byte, keepLineBreaks))
            escaped += c;
        else
            AppendEscaped(escaped, byte);
    }
    return escaped;
}

TerminalSafeBuffer::int_type TerminalSafeBuffer::overflow(int_type c) {
    // End of file carries no character to write; not_eof reports success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    // Streamed output keeps its line breaks and tabs.
    const std::string shown = Escape(std::string(1, traits_type::to_char_type(c)), true);
    return m_pTarget->sputn(shown.data(), static_cast<std::streamsize>(shown.size())) ==
                   static_cast<std::streamsize>(shown.size())
               ? c
               : traits_type::eof();
}

int TerminalSafeBuffer::sync() {
    return m_pTarget->pubsync();
}
