#pragma once
// What a user reads of an exception caught on the way to him: its message, except for the
// standard library's own ("std::get: wrong index for variant", "std::bad_alloc"), which speak
// of the program's code rather than of what went wrong.
#include <exception>
#include <string>

std::string ExceptionText(const std::exception& e);
