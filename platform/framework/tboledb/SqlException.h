#pragma once
// A database error: the backend's message and code.
#include <stdexcept>
#include <string>

class SqlException : public std::runtime_error {
public:
    explicit SqlException(const std::string& message, int code = 0)
        : std::runtime_error(message), m_strError(message), m_nCode(code) {}
    int GetCode() const { return m_nCode; }

    std::string m_strError;

private:
    int m_nCode;
};
