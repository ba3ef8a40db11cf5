/*
 * Turns the arguments of calicore doc and calicore show into one document operation and an exit
 * code. Parse checks the command line without opening a company and settles the action; Run
 * expects Options that passed it. Run reads the description, opens the company, performs the
 * action through DocumentRun and writes the resulting JSON to the output stream, with warnings and
 * failures on the error stream. The exit code and the closing note tell whether the record was
 * changed, so that a caller does not enter the same document again.
 */
#include "host/DocCommand.h"

#include "host/CommandOptions.h"
#include "host/CompanySession.h"
#include "host/DocumentDescription.h"
#include "host/DocumentRun.h"
#include "host/HostError.h"
#include "host/LibraryLoader.h"
#include "host/RecordKey.h"

namespace {
// "SaleDocId=12": the stored record's first column, so that a caller told of a failure after
// the commit finds the document instead of saving it again.
std::string StoredRecordName(const nlohmann::ordered_json& printed) {
    // ordered_json keeps insertion order, so begin() is the column written first. Text is taken
    // without its JSON quotes, other values as dumped: the number 12 gives SaleDocId=12.
    const auto record = printed.find("record");
    if (record == printed.end() || !record->is_object() || record->empty()) return "";
    const auto first = record->begin();
    return first.key() + "=" + (first->is_string() ? first->get<std::string>() : first->dump());
}
}  // namespace

std::optional<DocCommand::Options> DocCommand::Parse(const std::vector<std::string>& args,
                                                     std::string* problem) {
    // Another command is no error here: the result is empty and `problem` stays untouched.
    if (args.empty() || (args[0] != "doc" && args[0] != "show")) return std::nullopt;
    const auto refuse = [&](const std::string& why) {
        return CommandOptions::Refuse<Options>(problem, args[0] + ": " + why);
    };
    if (args.size() < 2 || args[1].empty() || args[1][0] == '-')
        return refuse("the NAMESPACE of a document comes first (calicore list lists them)");
    const bool show = args[0] == "show";
    std::string wrong;
    const auto options =
        show ? CommandOptions::Parse(args, 2, {"--db", "--key", "--manifest"}, {}, &wrong)
             : CommandOptions::Parse(args, 2, {"--db", "--json", "--key", "--manifest"},
                                     {"--delete"}, &wrong);
    if (!options) return refuse(wrong);
    if (options->Get("--db").empty()) return refuse("--db FILE is missing");
    // The values follow the order in which Options declares its members. Several share a type, so
    // a reordering there would still compile and mix them up.
    Options parsed{Action::New,           args[1],
                   options->Get("--db"),  options->Get("--json"),
                   options->Get("--key"), options->Get("--manifest")};
    if (!parsed.key.empty() && !RecordKey::Parse(parsed.key))
        return refuse("--key takes COLUMN=VALUE");
    // The order decides: --delete wins over a plain key, and a key over a new record. A key
    // without --json is still an edit, with an empty description.
    if (show) {
        if (parsed.key.empty()) return refuse("--key COLUMN=VALUE names the record to show");
        parsed.action = Action::Show;
    } else if (options->Has("--delete")) {
        if (parsed.key.empty()) return refuse("--delete needs --key COLUMN=VALUE");
        parsed.action = Action::Delete;
    } else if (!parsed.key.empty()) {
        parsed.action = Action::Edit;
    } else if (parsed.json.empty()) {
        return refuse("a new record needs --json FILE (or --key to change a stored one)");
    }
    return parsed;
}

int DocCommand::Run(const Options& options) {
    const char* name = options.action == Action::Show ? "calicore show: " : "calicore doc: ";
    try {
        // Read first: a description that cannot be entered opens no company.
        const DocumentDescription description =
            options.json.empty() ? DocumentDescription() : DocumentDescription::Read(options.json);
        if (!description.GetPages().empty())
            throw HostError("\"pages\" are for wizards (calicore run)");
        // Parse has made sure that Edit, Delete and Show come with a well-formed key; New never
        // dereferences it.
        const auto key = RecordKey::Parse(options.key);
        CompanySession company(options.database, options.manifest);
        return company.Run([&] {
            DocumentRun run(*company.GetLoader().GetCommandManager());
            nlohmann::ordered_json printed;
            switch (options.action) {
                case Action::New:
                    printed = run.Run(options.documentNamespace, description);
                    break;
                case Action::Edit:
                    printed = run.Edit(options.documentNamespace, *key, description);
                    break;
                case Action::Delete:
                    printed = run.Delete(options.documentNamespace, *key, description);
                    break;
                case Action::Show:
                    printed = run.Show(options.documentNamespace, *key);
                    break;
            }
            for (const auto& warning : run.GetWarnings())
                m_Err << name << "warning: " << warning << '\n';
            // By now the change may be stored, so bytes that are not valid UTF-8 are replaced: a
            // throwing dump would end in exit code 1, which means nothing stored. The flush brings
            // write errors out before m_Out is tested.
            m_Out << printed.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                  << '\n'
                  << std::flush;
            const bool stored = options.action == Action::New || options.action == Action::Edit;
            const std::string storedName = StoredRecordName(printed);
            const std::string storedNote =
                options.action == Action::Delete ? " (the record is deleted)"
                : stored                         ? " (the record is stored" +
                               (storedName.empty() ? std::string() : ": " + storedName) + ")"
                         : std::string();
            if (!run.GetFailure().empty()) {
                m_Err << name << run.GetFailure() << storedNote << '\n';
                return kStoredButIncomplete;
            }
            if (!m_Out) {
                m_Err << name << "the output could not be written" << storedNote << '\n';
                // A show changes nothing, so a lost output is a plain failure; for the other
                // actions 1 would wrongly say that nothing was stored.
                return options.action == Action::Show ? 1 : kStoredButIncomplete;
            }
            return 0;
        });
    } catch (const RecordKey::BadKey& e) {
        // Caught ahead of the general handler, which would turn a key that does not fit the
        // document into exit code 1.
        m_Err << name << HostError::Describe(e) << '\n';
        return 2;
    } catch (const std::exception& e) {
        m_Err << name << HostError::Describe(e) << '\n';
        return 1;
    }
}
