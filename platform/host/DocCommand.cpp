#include "host/DocCommand.h"

#include "host/CommandOptions.h"
#include "host/CompanySession.h"
#include "host/DocumentDescription.h"
#include "host/DocumentRun.h"
#include "host/LibraryLoader.h"

std::optional<DocCommand::Options> DocCommand::Parse(const std::vector<std::string>& args) {
    if (args.size() < 2 || args[0] != "doc" || args[1].empty() || args[1][0] == '-')
        return std::nullopt;
    const auto options = CommandOptions::Parse(args, 2, {"--db", "--json", "--manifest"});
    if (!options || options->Get("--db").empty() || options->Get("--json").empty())
        return std::nullopt;
    return Options{args[1], options->Get("--db"), options->Get("--json"),
                   options->Get("--manifest")};
}

bool DocCommand::Run(const Options& options) {
    try {
        // Read first: a description that cannot be entered opens no company.
        const DocumentDescription description = DocumentDescription::Read(options.json);
        CompanySession company(options.database, options.manifest);
        DocumentRun run(*company.GetLoader().GetCommandManager());
        const auto stored = run.Run(options.documentNamespace, description);
        for (const auto& warning : run.GetWarnings())
            m_Err << "calicore doc: warning: " << warning << '\n';
        m_Out << stored.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
              << '\n';
        return true;
    } catch (const std::exception& e) {
        m_Err << "calicore doc: " << e.what() << '\n';
        return false;
    }
}
