#include "host/CommandOptions.h"

#include <algorithm>

std::optional<CommandOptions> CommandOptions::Parse(const std::vector<std::string>& args,
                                                    size_t from,
                                                    const std::vector<std::string>& known) {
    CommandOptions options;
    for (size_t i = from; i < args.size(); i += 2) {
        if (i + 1 >= args.size() || args[i + 1].empty()) return std::nullopt;
        if (std::find(known.begin(), known.end(), args[i]) == known.end()) return std::nullopt;
        if (!options.m_Values.emplace(args[i], args[i + 1]).second) return std::nullopt;
    }
    return options;
}

std::string CommandOptions::Get(const std::string& name) const {
    const auto it = m_Values.find(name);
    return it == m_Values.end() ? std::string() : it->second;
}
