#pragma once
#include <string>

namespace hubparts {

// Sets `key` to `value` in the paths file ini/<file> under the working folder: the first
// line of that key becomes "key = value", or the line is added when the key has none. The
// file is written whole to a temporary file and renamed over the old one, so a failure
// leaves the old file as it was. False, and nothing written, when `file` is not a plain
// file name or the file cannot be written. Nothing in the system calls it; it is kept
// beside `ParsePath`, which reads what it writes.
bool WritePath(const std::string& key, const std::string& value, const std::string& file);

}  // namespace hubparts
