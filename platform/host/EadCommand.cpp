/*
 * Turns an "ead" command line into checked options and carries them out on the e-AD document.
 * Parse settles what the arguments alone can show; Run hands the options to Import or Export and
 * turns an exception from either into a line on the error stream and a result of false. Both work
 * inside a CompanySession and set the application date before a document is opened. Import stores
 * under one transaction and prints the record read back; Export presses a toolbar command and
 * learns from WrittenFiles what that wrote.
 */
#include "host/EadCommand.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "host/CommandOptions.h"
#include "host/CompanySession.h"
#include "host/DocumentDescription.h"
#include "host/DocumentRun.h"
#include "host/HostError.h"
#include "host/LibraryLoader.h"
#include "host/MessageBoxAnswers.h"
#include "host/RecordKey.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/WrittenFiles.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CTBToolBar.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTransaction.h"

namespace {
using Json = nlohmann::ordered_json;

constexpr const char* kEadNamespace = "Calicore.QVTeleAccise.Documents.DAAElettronico";
// The e-AD's toolbar commands.
constexpr UINT kImportCommand = 28187;
constexpr UINT kExportCommand = 28188;

// The e-AD document opened with its window; it goes with the command, saved or not.
class EadDocument {
public:
    explicit EadDocument(CTbCommandManager& manager) : m_Manager(manager) {
        m_pDocument = manager.RunDocument(kEadNamespace, "Default");
        if (!m_pDocument)
            throw HostError(std::string("cannot open the e-AD document ") + kEadNamespace);
        // Press uses the master frame without testing it, so a document that lacks one is turned
        // away here.
        if (!m_pDocument->GetMasterFrame() || !m_pDocument->GetFirstView())
            throw HostError("the e-AD document has no window");
    }
    ~EadDocument() { Close(); }
    EadDocument(const EadDocument&) = delete;
    EadDocument& operator=(const EadDocument&) = delete;

    CAbstractFormDoc& operator*() const { return *m_pDocument; }
    CAbstractFormDoc* operator->() const { return m_pDocument; }
    // Clearing the pointer makes a second call harmless, such as the destructor's after an
    // explicit Close. The operators and Press must not be used once it has run.
    void Close() {
        if (m_pDocument) m_Manager.CloseDocument(m_pDocument);
        m_pDocument = nullptr;
    }
    // A button of the toolbar or of the e-AD's own toolbar; false when it cannot be pressed.
    bool Press(UINT command) const {
        CBaseFrame& frame = *m_pDocument->GetMasterFrame();
        // The main toolbar is asked first; the auxiliary one is taken only when the main one lacks
        // the button, and it may be null.
        CTBToolBar* bar =
            frame.GetToolBar()->HasButton(command) ? frame.GetToolBar() : frame.GetAuxToolBar();
        const bool pressed = bar && bar->Press(command);
        // The bus is pumped whether or not the button was pressed, so the caller looks at the
        // boxes and the written files only after that.
        CCommandBus::Get().Pump();
        return pressed;
    }

private:
    CTbCommandManager& m_Manager;
    CAbstractFormDoc* m_pDocument = nullptr;
};

// The boxes the run showed and the messages the document holds, one reason a line.
std::string Reasons(const MessageBoxAnswers& answers, CAbstractFormDoc& document) {
    // Each reason brings its own line break and indent in front, so the result can be appended
    // straight to a message; with no boxes and no messages it is empty.
    std::string reasons;
    for (const auto& box : answers.GetBoxes()) reasons += "\n  " + box.text;
    for (const auto& message : document.GetMessages()->GetMessages())
        reasons += "\n  " + message.text;
    return reasons;
}

RecordKey DocIdKey(long docId) {
    // For 42 the text is "DocId=42". It has the COLUMN=VALUE form that Parse takes, which is why
    // the result is used without a test.
    return *RecordKey::Parse("DocId=" + std::to_string(docId));
}

// A DocId as the user types it: a whole number from 1.
bool ParseDocId(const std::string& text, long& docId) {
    // Nine digits at most keep the value to 999999999, which fits a 32-bit long, so stol cannot
    // throw for range. A sign, a blank or a point is refused as a character that is no digit.
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    docId = std::stol(text);
    // "0" and "000" pass the test of digits and are refused here; "007" gives 7. On a refusal of
    // this kind docId has already been overwritten.
    return docId > 0;
}
}  // namespace

std::optional<EadCommand::Options> EadCommand::Parse(const std::vector<std::string>& args,
                                                     std::string* problem) {
    // A line of another command leaves `problem` untouched, so HostProgram::Dispatch does not
    // blame this one.
    if (args.empty() || args[0] != "ead") return std::nullopt;
    // Dispatch puts "calicore " before the text, so the user reads "calicore ead: --db FILE is
    // missing".
    const auto refuse = [&](const std::string& why) {
        return CommandOptions::Refuse<Options>(problem, "ead: " + why);
    };
    const bool import = args.size() > 1 && args[1] == "import";
    // `import` is also false when nothing follows "ead"; the size is tested before args[1] is
    // read.
    if (!import && (args.size() < 2 || args[1] != "export"))
        return refuse("import or export comes first");
    std::string wrong;
    // The 2 skips "ead" and the action. Each action has its own list, so --file belongs to import
    // alone and --id to export alone.
    const auto options =
        import ? CommandOptions::Parse(
                     args, 2, {"--db", "--file", "--json", "--date", "--manifest"}, {}, &wrong)
               : CommandOptions::Parse(args, 2, {"--db", "--id", "--date", "--manifest"},
                                       {"--overwrite"}, &wrong);
    if (!options) return refuse(wrong);
    if (options->Get("--db").empty()) return refuse("--db FILE is missing");
    const std::string date = options->Get("--date");
    // Checked here so that Import and Export, which parse the text again, get one already known to
    // give a date.
    if (!date.empty() && DataDate::Parse(date).IsEmpty())
        return refuse("--date takes a date YYYY-MM-DD");
    Options parsed;
    parsed.action = import ? Action::Import : Action::Export;
    parsed.database = options->Get("--db");
    parsed.date = date;
    parsed.manifest = options->Get("--manifest");
    if (import) {
        parsed.file = options->Get("--file");
        parsed.json = options->Get("--json");
        if (parsed.file.empty()) return refuse("--file IE801.xml is missing");
        return parsed;
    }
    // An absent --id comes as an empty text, which ParseDocId refuses like any other bad number.
    if (!ParseDocId(options->Get("--id"), parsed.docId))
        return refuse("--id takes the DocId of an e-AD, a whole number from 1");
    parsed.overwrite = options->Has("--overwrite");
    return parsed;
}

bool EadCommand::Run(const Options& options) {
    const char* name =
        options.action == Action::Import ? "calicore ead import: " : "calicore ead export: ";
    // Import and Export tell of a failure only by throwing, so coming back from them counts as
    // success.
    try {
        if (options.action == Action::Import)
            Import(options);
        else
            Export(options);
        return true;
    } catch (const std::exception& e) {
        m_Err << name << HostError::Describe(e) << '\n';
        return false;
    }
}

void EadCommand::Import(const Options& options) {
    // Read before the company opens: a bad description changes nothing.
    const DocumentDescription description =
        options.json.empty() ? DocumentDescription() : DocumentDescription::Read(options.json);
    CompanySession company(options.database, options.manifest);
    company.Run([&] {
        // Without --date the application date is left alone. It is set before the run starts, so
        // the import and what is typed after it work under the same date.
        if (!options.date.empty()) AfxSetApplicationDate(DataDate::Parse(options.date));
        CTbCommandManager& manager = *company.GetLoader().GetCommandManager();
        DocumentRun run(manager);
        // Declared outside the block because the record is read back only after the transaction
        // has ended.
        long docId = 0;
        {
            // The import's save and what is typed after it are stored together or not at all.
            SqlTransaction transaction(*AfxGetDefaultSqlConnection());
            if (!transaction.IsOpen()) throw HostError("cannot start a transaction");
            const Json imported =
                run.Import(kEadNamespace, kImportCommand, options.file, description);
            const Json& id = imported["record"]["DocId"];
            // The DocId is the key for reading the record back. Throwing here skips the Commit, so
            // the import's save is not kept.
            if (!id.is_number_integer()) throw HostError("the e-AD has no DocId");
            docId = id.get<long>();
            transaction.Commit();
        }
        // The stored e-AD, read back as "calicore show" prints it.
        const Json shown = run.Show(kEadNamespace, DocIdKey(docId));
        // Bytes that are not valid UTF-8 are printed as the replacement character; the library's
        // default handler would throw instead.
        m_Out << shown.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    });
}

void EadCommand::Export(const Options& options) {
    CompanySession company(options.database, options.manifest);
    company.Run([&] {
        if (!options.date.empty()) AfxSetApplicationDate(DataDate::Parse(options.date));
        CTbCommandManager& manager = *company.GetLoader().GetCommandManager();
        // One answer is prepared for the question about an existing file. It is declared before
        // the document and so outlives it, still standing while the document closes.
        MessageBoxAnswers answers({options.overwrite ? IDYES : IDNO});
        EadDocument document(manager);
        DocIdKey(options.docId).Browse(*document, kEadNamespace);
        // The log may already hold files from earlier work; taking its count before the press lets
        // Since leave those out.
        const size_t mark = WrittenFiles::Get().GetCount();
        if (!document.Press(kExportCommand))
            throw HostError("the e-AD document offers no export now" + Reasons(answers, *document));
        const auto written = WrittenFiles::Get().Since(mark);
        if (written.empty()) {
            // A No that was not given by default is the one prepared above for want of
            // --overwrite, so the message can name that option. Other refusals fall through to the
            // general message.
            for (const auto& box : answers.GetBoxes())
                if (box.answer == IDNO && !box.byDefault)
                    throw HostError("the file exists already; --overwrite replaces it:" +
                                    Reasons(answers, *document));
            throw HostError("the export of the e-AD " + std::to_string(options.docId) +
                            " was refused:" + Reasons(answers, *document));
        }
        // When the press wrote several files, the last one is reported.
        Json printed = {{"document", document->GetNamespace().ToString()},
                        {"DocId", options.docId},
                        {"file", written.back().path.string()},
                        {"size", written.back().size}};
        // What the file could not hold as it stands (letters written "?"), record and field named.
        Json warnings = Json::array();
        // A box may hold several lines, and those that begin with "Record " are kept. rfind with
        // position 0 compares at the start only, so the word further along a line does not count.
        for (const auto& box : answers.GetBoxes()) {
            std::istringstream lines(box.text);
            for (std::string line; std::getline(lines, line);)
                if (line.rfind("Record ", 0) == 0) warnings.push_back(line);
        }
        // The key is present only when there is something to warn of. Warnings do not make the
        // export fail.
        if (!warnings.empty()) {
            printed["warnings"] = warnings;
            for (const auto& warning : warnings)
                m_Err << "calicore ead export: warning: " << warning.get<std::string>() << '\n';
        }
        m_Out << printed.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    });
}
