/*
 * Reads a whole file into memory within a size limit, and makes file names fit to print. Read
 * passes the name through Shown once and uses that form in its errors, so a control character in a
 * name cannot disturb the message. Type and size are checked before the file is opened.
 */
#include "host/InputFile.h"

#include <fstream>
#include <iterator>

#include "host/HostError.h"

// A line break or an escape code in the name is shown as a code, not acted on.
std::string InputFile::Shown(const std::string& name) {
    std::string shown;
    for (const char c : name) {
        // Without the cast, a UTF-8 byte such as 0xC3 would be negative where char is signed, and
        // would be taken for a control character.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
            continue;
        }
        static constexpr char kHex[] = "0123456789abcdef";
        shown += "\\x";
        // The high half comes first: an escape, 0x1B, gives 1 and 11, so "\x1b".
        shown += kHex[byte >> 4];
        shown += kHex[byte & 0xF];
    }
    return shown;
}

std::string InputFile::Read(const std::filesystem::path& file, const std::string& what,
                            std::uintmax_t maxSize) {
    const std::string named = what + " " + InputFile::Shown(file.string());
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status))
        throw HostError("cannot read " + named + ": it does not exist");
    // Tested before opening, since opening a FIFO for reading can block until something writes to
    // it.
    if (!std::filesystem::is_regular_file(status))
        throw HostError("cannot read " + named + ": it is not a regular file");
    const auto size = std::filesystem::file_size(file, error);
    if (error) throw HostError("cannot read " + named + ": " + error.message());
    if (size > maxSize)
        throw HostError("cannot read " + named + ": it is larger than " +
                        std::to_string(maxSize >> 20) + " MiB");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw HostError("cannot read " + named);
    std::string text;
    text.reserve(static_cast<size_t>(size));
    // Bounded again while reading: the file may grow after its size was taken.
    char buffer[65536];
    // The last, short block makes read fail but still leaves its count: 70000 bytes arrive as
    // 65536 and then 4464. The loop ends when a read brings nothing.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        if (text.size() > maxSize)
            throw HostError("cannot read " + named + ": it is larger than " +
                            std::to_string(maxSize >> 20) + " MiB");
    }
    if (in.bad()) throw HostError("cannot read " + named);
    return text;
}
