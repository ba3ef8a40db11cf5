#pragma once
// The "--name VALUE" options of a command line, each known option at most once, each with a
// value that is not empty; and the "--name" flags, which take no value.
#include <map>
#include <optional>
#include <string>
#include <vector>

class CommandOptions {
public:
    // The options from `args[from]` on; empty when one is unknown, repeated or has no value,
    // and then `problem`, when given, says which and how.
    static std::optional<CommandOptions> Parse(const std::vector<std::string>& args, size_t from,
                                               const std::vector<std::string>& known,
                                               const std::vector<std::string>& flags = {},
                                               std::string* problem = nullptr);

    // Empty when not given.
    std::string Get(const std::string& name) const;
    bool Has(const std::string& flag) const { return m_Values.count(flag) != 0; }

    // Sets `problem`, when given, and answers empty: a command's parse refusing its line.
    template <class Parsed>
    static std::optional<Parsed> Refuse(std::string* problem, const std::string& why) {
        if (problem) *problem = why;
        return std::nullopt;
    }

private:
    std::map<std::string, std::string> m_Values;
};
