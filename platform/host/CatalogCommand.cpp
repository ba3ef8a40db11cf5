/*
 * Turns a list or describe command line into Options, opens the company, asks a DocumentCatalog
 * over the loader's command manager for a JSON report and prints it. An empty documentNamespace is
 * what tells the two commands apart after the parse: it picks both the report and the name put
 * before an error.
 */
#include "host/CatalogCommand.h"

#include <nlohmann/json.hpp>

#include "host/CommandOptions.h"
#include "host/CompanySession.h"
#include "host/DocumentCatalog.h"
#include "host/HostError.h"
#include "host/LibraryLoader.h"

std::optional<CatalogCommand::Options> CatalogCommand::Parse(const std::vector<std::string>& args,
                                                             std::string* problem) {
    if (args.empty() || (args[0] != "describe" && args[0] != "list")) return std::nullopt;
    const auto refuse = [&](const std::string& why) {
        return CommandOptions::Refuse<Options>(problem, args[0] + ": " + why);
    };
    size_t from = 1;
    std::string documentNamespace;
    if (args[0] == "describe") {
        // A leading '-' counts as an option, so "describe --db x" is told that the namespace is
        // missing and does not look for a document called "--db".
        if (args.size() < 2 || args[1].empty() || args[1][0] == '-')
            return refuse("the NAMESPACE of a document comes first (calicore list lists them)");
        documentNamespace = args[1];
        from = 2;
    }
    std::string wrong;
    const auto options = CommandOptions::Parse(args, from, {"--db", "--manifest"}, {}, &wrong);
    if (!options) return refuse(wrong);
    if (options->Get("--db").empty()) return refuse("--db FILE is missing");
    return Options{documentNamespace, options->Get("--db"), options->Get("--manifest")};
}

int CatalogCommand::Run(const Options& options) {
    const char* name =
        options.documentNamespace.empty() ? "calicore list: " : "calicore describe: ";
    try {
        CompanySession company(options.database, options.manifest);
        return company.Run([&] {
            DocumentCatalog catalog(*company.GetLoader().GetCommandManager());
            const nlohmann::ordered_json printed =
                options.documentNamespace.empty() ? catalog.List()
                                                  : catalog.Describe(options.documentNamespace);
            // With the replace handler, bytes that are not valid UTF-8 become a replacement
            // character; the default handler would throw and the whole report would be lost.
            m_Out << printed.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                  << '\n'
                  << std::flush;
            // The flush above makes a failed write show in the stream's state here, while the exit
            // code can still tell it.
            if (!m_Out) {
                m_Err << name << "the output could not be written\n";
                return 1;
            }
            return 0;
        });
    } catch (const std::exception& e) {
        m_Err << name << HostError::Describe(e) << '\n';
        return 1;
    }
}
