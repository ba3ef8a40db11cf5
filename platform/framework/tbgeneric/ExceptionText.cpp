/*
 * Turns an exception into text for the user, testing for two standard types before using its own
 * message.
 */
#include "tbgeneric/ExceptionText.h"

#include <new>
#include <variant>

std::string ExceptionText(const std::exception& e) {
    if (dynamic_cast<const std::bad_variant_access*>(&e))
        return "a stored value is not of the type the program expects (the database is damaged "
               "or is not a Calicore company)";
    // Also matches std::bad_array_new_length, which derives from std::bad_alloc.
    if (dynamic_cast<const std::bad_alloc*>(&e)) return "out of memory";
    return e.what();
}
