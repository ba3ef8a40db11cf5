#include "host/HostError.h"

// Out of line, so the class's type information lives once, in this library.
HostError::HostError(const std::string& message) : std::runtime_error(message) {}
