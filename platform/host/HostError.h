#pragma once
// A failure of the host that the user must read: a manifest or a library that cannot be
// loaded, a registration that threw.
#include <stdexcept>
#include <string>

class HostError : public std::runtime_error {
public:
    explicit HostError(const std::string& message);

    // What the user reads of any exception: its message, except for the library's own
    // ("std::get: wrong index for variant", "std::bad_alloc"), which say what went wrong in
    // the words of the program's code rather than the user's.
    static std::string Describe(const std::exception& e);
};
