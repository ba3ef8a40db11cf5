#pragma once
// The files the user names on the command line (a JSON description, a library manifest) are
// read whole only when they are regular files of a bounded size: a device or a FIFO
// (/dev/zero) would otherwise be read until memory runs out.
#include <cstdint>
#include <filesystem>
#include <string>

namespace InputFile {
// The size up to which a description or a manifest is read.
constexpr std::uintmax_t kMaxSize = 16u << 20;  // 16 MiB

// The file's bytes. Throws HostError naming `what` and the file when it is missing, not a
// regular file, larger than `maxSize`, or cannot be read.
std::string Read(const std::filesystem::path& file, const std::string& what,
                 std::uintmax_t maxSize = kMaxSize);
// The name with its control characters written as codes ("\x0a").
std::string Shown(const std::string& name);
}  // namespace InputFile
