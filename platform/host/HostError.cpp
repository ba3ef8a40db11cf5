#include "host/HostError.h"

#include <new>
#include <variant>

// Out of line, so the class's type information lives once, in this library.
HostError::HostError(const std::string& message) : std::runtime_error(message) {}

std::string HostError::Describe(const std::exception& e) {
    if (dynamic_cast<const std::bad_variant_access*>(&e))
        return "a stored value is not of the type the program expects (the database is damaged "
               "or is not a Calicore company)";
    if (dynamic_cast<const std::bad_alloc*>(&e)) return "out of memory";
    return e.what();
}
