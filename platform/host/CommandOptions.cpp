/*
 * Reads the arguments from left to right into one map, where a flag is stored as "1" beside the
 * options' values. The first argument that does not fit ends the parse with a reason.
 */
#include "host/CommandOptions.h"

#include <algorithm>

#include "host/NearbyNames.h"
#include "host/TerminalSafeBuffer.h"

std::optional<CommandOptions> CommandOptions::Parse(const std::vector<std::string>& args,
                                                    size_t from,
                                                    const std::vector<std::string>& known,
                                                    const std::vector<std::string>& flags,
                                                    std::string* problem) {
    CommandOptions options;
    // The loop has no step of its own: a flag moves on by one argument, an option by two.
    for (size_t i = from; i < args.size();) {
        const std::string& name = args[i];
        const bool flag = std::find(flags.begin(), flags.end(), name) != flags.end();
        if (!flag && std::find(known.begin(), known.end(), name) == known.end()) {
            std::vector<std::string> all = known;
            all.insert(all.end(), flags.begin(), flags.end());
            std::string takes;
            for (const std::string& option : all) takes += (takes.empty() ? "" : ", ") + option;
            const std::string shown = "\"" + TerminalSafeBuffer::Escape(name) + "\"";
            // The leading dash only picks the wording: "--dbb" is an unknown option, "dbb" an
            // unexpected argument.
            return Refuse<CommandOptions>(
                problem, (name.rfind("-", 0) == 0 ? "unknown option " : "unexpected argument ") +
                             shown + NearbyNames::Hint(name, all) + "; it takes " + takes);
        }
        if (!flag && (i + 1 >= args.size() || args[i + 1].empty()))
            return Refuse<CommandOptions>(problem, name + " needs a value");
        // emplace keeps the earlier entry and answers false for a name already there, which is how
        // a repeat is found.
        if (!options.m_Values.emplace(name, flag ? "1" : args[i + 1]).second)
            return Refuse<CommandOptions>(problem, name + " is given twice");
        i += flag ? 1 : 2;
    }
    return options;
}

std::string CommandOptions::Get(const std::string& name) const {
    const auto it = m_Values.find(name);
    // Parse refuses empty values, so an empty answer means that the option was not given.
    return it == m_Values.end() ? std::string() : it->second;
}
