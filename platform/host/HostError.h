#pragma once
// A failure of the host that the user must read: a manifest or a library that cannot be
// loaded, a registration that threw.
#include <stdexcept>
#include <string>

class HostError : public std::runtime_error {
public:
    explicit HostError(const std::string& message);

    // What the user reads of any exception (ExceptionText).
    static std::string Describe(const std::exception& e);
};
