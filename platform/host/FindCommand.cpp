/*
 * Finds the stored records of a document by the values of its columns and prints them as JSON.
 * Parse refuses what the arguments alone show to be wrong, a malformed key included, so Run can
 * use the parsed key untested. Run opens the company and the document, lets the key search it and
 * turns each match into an object of columns. Its result is the exit code, with a key the document
 * cannot use kept apart from other failures.
 */
#include "host/FindCommand.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "host/CommandOptions.h"
#include "host/CompanySession.h"
#include "host/DocumentCatalog.h"
#include "host/DocumentRun.h"
#include "host/HostError.h"
#include "host/LibraryLoader.h"
#include "host/RecordKey.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlRecord.h"

std::optional<FindCommand::Options> FindCommand::Parse(const std::vector<std::string>& args,
                                                       std::string* problem) {
    if (args.empty() || args[0] != "find") return std::nullopt;
    const auto refuse = [&](const std::string& why) {
        return CommandOptions::Refuse<Options>(problem, "find: " + why);
    };
    // An option in the namespace's place, as in "find --db FILE", is refused here and not taken
    // for a name.
    if (args.size() < 2 || args[1].empty() || args[1][0] == '-')
        return refuse("the NAMESPACE of a document comes first (calicore list lists them)");
    std::string wrong;
    const auto options =
        CommandOptions::Parse(args, 2, {"--db", "--key", "--manifest"}, {}, &wrong);
    if (!options) return refuse(wrong);
    if (options->Get("--db").empty()) return refuse("--db FILE is missing");
    if (options->Get("--key").empty()) return refuse("--key COLUMN=VALUE says what to find");
    // The values follow the order of the members of Options; two of them swapped would still
    // compile.
    Options parsed{args[1], options->Get("--db"), options->Get("--key"),
                   options->Get("--manifest")};
    if (!RecordKey::Parse(parsed.key)) return refuse("--key takes COLUMN=VALUE");
    return parsed;
}

int FindCommand::Run(const Options& options) {
    try {
        const auto key = RecordKey::Parse(options.key);
        CompanySession company(options.database, options.manifest);
        return company.Run([&] {
            CTbCommandManager& manager = *company.GetLoader().GetCommandManager();
            DocumentCatalog::RequireRegistered(options.documentNamespace);
            CAbstractFormDoc* document = manager.RunDocument(options.documentNamespace, "Default");
            if (!document) throw HostError("cannot open the document " + options.documentNamespace);
            const std::vector<std::unique_ptr<SqlRecord>> found = key->Find(*document);
            // Finding nothing counts as a failure: the throw ends in the last handler and gives 1,
            // with no JSON printed.
            if (found.empty())
                throw HostError("no record of " + options.documentNamespace + " with " +
                                options.key);
            nlohmann::ordered_json matches = nlohmann::ordered_json::array();
            for (const auto& match : found) {
                nlohmann::ordered_json columns = nlohmann::ordered_json::object();
                // Columns marked local and those without a value object are left out; ordered_json
                // keeps the rest in the record's order.
                for (const auto& column : match->GetColumns())
                    if (!column.local && column.obj)
                        columns[column.name] = DocumentRun::ToJson(*column.obj);
                matches.push_back(std::move(columns));
            }
            const nlohmann::ordered_json printed = {
                {"document", document->GetNamespace().ToString()}, {"matches", matches}};
            m_Out << printed.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                  << '\n'
                  << std::flush;
            // The flush above comes first because a failed write may show only when the buffered
            // text leaves the stream.
            if (!m_Out) {
                m_Err << "calicore find: the output could not be written\n";
                return 1;
            }
            return 0;
        });
    } catch (const RecordKey::BadKey& e) {
        // This handler must stand before the one for std::exception, its base, or it would not be
        // reached and a bad key would give 1.
        m_Err << "calicore find: " << HostError::Describe(e) << '\n';
        return 2;
    } catch (const std::exception& e) {
        m_Err << "calicore find: " << HostError::Describe(e) << '\n';
        return 1;
    }
}
