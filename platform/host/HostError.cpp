#include "host/HostError.h"

#include "tbgeneric/ExceptionText.h"

// Out of line, so the class's type information lives once, in this library.
HostError::HostError(const std::string& message) : std::runtime_error(message) {}

std::string HostError::Describe(const std::exception& e) {
    return ExceptionText(e);
}
