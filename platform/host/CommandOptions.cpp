#include "host/CommandOptions.h"

#include <algorithm>

std::optional<CommandOptions> CommandOptions::Parse(const std::vector<std::string>& args,
                                                    size_t from,
                                                    const std::vector<std::string>& known,
                                                    const std::vector<std::string>& flags) {
    CommandOptions options;
    for (size_t i = from; i < args.size();) {
        const std::string& name = args[i];
        const bool flag = std::find(flags.begin(), flags.end(), name) != flags.end();
        if (!flag && std::find(known.begin(), known.end(), name) == known.end())
            return std::nullopt;
        if (!flag && (i + 1 >= args.size() || args[i + 1].empty())) return std::nullopt;
        if (!options.m_Values.emplace(name, flag ? "1" : args[i + 1]).second) return std::nullopt;
        i += flag ? 1 : 2;
    }
    return options;
}

std::string CommandOptions::Get(const std::string& name) const {
    const auto it = m_Values.find(name);
    return it == m_Values.end() ? std::string() : it->second;
}
