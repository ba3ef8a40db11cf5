/*
 * Checks the arguments of the run command, then runs a batch document and reports the outcome. Run
 * reads the JSON description, opens the company and, inside its session, lets DocumentRun do the
 * work while database changes and written files are tracked from marks taken beforehand. The
 * result goes to the output stream as JSON, warnings and failures to the error stream, and the
 * exit code sums it up.
 */
#include "host/RunCommand.h"

#include "host/ChartPicture.h"
#include "host/CommandOptions.h"
#include "host/CompanySession.h"
#include "host/DatabaseChanges.h"
#include "host/DocumentDescription.h"
#include "host/DocumentRun.h"
#include "host/HostError.h"
#include "host/LibraryLoader.h"
#include "tbgeneric/WrittenFiles.h"

std::optional<RunCommand::Options> RunCommand::Parse(const std::vector<std::string>& args,
                                                     std::string* problem) {
    // For another command the problem text is left untouched, as nothing is wrong with a run
    // command.
    if (args.empty() || args[0] != "run") return std::nullopt;
    const auto refuse = [&](const std::string& why) {
        return CommandOptions::Refuse<Options>(problem, "run: " + why);
    };
    // A leading "-" means an option stands where the namespace belongs.
    if (args.size() < 2 || args[1].empty() || args[1][0] == '-')
        return refuse("the NAMESPACE of a batch or wizard comes first (calicore list lists them)");
    std::string wrong;
    const auto options =
        CommandOptions::Parse(args, 2, {"--db", "--json", "--manifest", "--picture"}, {}, &wrong);
    if (!options) return refuse(wrong);
    if (options->Get("--db").empty()) return refuse("--db FILE is missing");
    const std::string picture = options->Get("--picture");
    if (!picture.empty() && !ChartPicture::Parse(picture))
        return refuse("--picture takes CONTROL=FILE");
    return Options{args[1], options->Get("--db"), options->Get("--json"),
                   options->Get("--manifest"), picture};
}

int RunCommand::Run(const Options& options) {
    try {
        // Read before the company is opened, so an unreadable description fails without touching
        // the database.
        const DocumentDescription description =
            options.json.empty() ? DocumentDescription() : DocumentDescription::Read(options.json);
        CompanySession company(options.database, options.manifest);
        return company.Run([&] {
            // Must exist before the batch starts: Since reports what changed after this point.
            const DatabaseChanges changes(company.GetConnection());
            DocumentRun run(*company.GetLoader().GetCommandManager());
            const auto picture = ChartPicture::Parse(options.picture);
            // The run is given a pointer, so picture has to stay alive until RunBatch returns.
            if (picture) run.SetPicture(&*picture);
            // The list of written files is shared by the process; the mark leaves out those
            // written earlier.
            const size_t filesMark = WrittenFiles::Get().GetCount();
            nlohmann::ordered_json printed = run.RunBatch(options.documentNamespace, description);
            printed["changes"] = changes.Since();
            // The files the run put in place (an export's data files), in the order written.
            nlohmann::ordered_json files = nlohmann::ordered_json::array();
            for (const auto& file : WrittenFiles::Get().Since(filesMark))
                files.push_back({{"file", file.path.string()}, {"size", file.size}});
            printed["files"] = files;
            for (const auto& warning : run.GetWarnings())
                m_Err << "calicore run: warning: " << warning << '\n';
            // Text that is not valid UTF-8 gets replacement characters, where the default handler
            // would throw and lose the report. It is printed before the failure check, so a failed
            // run shows its changes too.
            m_Out << printed.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                  << '\n';
            if (!run.GetFailure().empty()) {
                m_Err << "calicore run: " << run.GetFailure() << '\n';
                // A procedure that committed part of its work before failing (deferred invoicing
                // whose produced invoices are stored when a later step fails) must not read as
                // "nothing stored": the caller is told to look at the changes before a retry.
                if (printed["changes"].empty()) return 1;
                m_Err << "calicore run: the run stored changes before it failed: see \"changes\"\n";
                return 3;
            }
            return 0;
        });
    } catch (const ChartPicture::NoChart& e) {
        m_Err << "calicore run: " << HostError::Describe(e) << '\n';
        return 2;
    } catch (const std::exception& e) {
        m_Err << "calicore run: " << HostError::Describe(e) << '\n';
        return 1;
    }
}
