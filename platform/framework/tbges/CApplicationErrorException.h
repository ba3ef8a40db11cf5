#pragma once
// An error of the application's own rules that the caller must see as text, such as a
// function called by name with a context it cannot serve. Thrown by value.
#include <stdexcept>
#include <string>

class CApplicationErrorException : public std::runtime_error {
public:
    explicit CApplicationErrorException(const std::string& text) : std::runtime_error(text) {}
    std::string GetText() const { return what(); }
};
