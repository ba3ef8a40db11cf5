#pragma once
// A stream buffer that passes text on to another with its control characters shown as
// "\x1b" and the like (line breaks and tabs pass): messages echo what the input carried, and
// an escape code in a code or a file name must not drive the user's terminal.
#include <streambuf>
#include <string>

class TerminalSafeBuffer : public std::streambuf {
public:
    explicit TerminalSafeBuffer(std::streambuf* target) : m_pTarget(target) {}

    // `text` with every control character, line breaks and tabs too, shown as "\x00": for a
    // value quoted in a message, which a NUL would otherwise cut short.
    static std::string Escape(const std::string& text, bool keepLineBreaks = false);

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    std::streambuf* m_pTarget;
};
