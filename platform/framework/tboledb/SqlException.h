#pragma once
// A database error: the backend's message and code.
#include <stdexcept>
#include <string>

class SqlException : public std::runtime_error {
public:
    explicit SqlException(const std::string& message, int code = 0)
        : std::runtime_error(message), m_strError(message), m_nCode(code) {}
    int GetCode() const { return m_nCode; }
    // A row refused because another row of the table already holds its unique key (the
    // backend's extended codes of a unique index and of a primary key).
    bool IsKeyCollision() const { return m_nCode == 2067 || m_nCode == 1555; }
    // The backend's message without the statement it was raised in.
    std::string GetReason() const {
        const size_t statement = m_strError.find(" in: ");
        return statement == std::string::npos ? m_strError : m_strError.substr(0, statement);
    }

    std::string m_strError;

private:
    int m_nCode;
};
