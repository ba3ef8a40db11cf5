#include "host/EadCommand.h"

#include <nlohmann/json.hpp>

#include "host/CommandOptions.h"
#include "host/CompanySession.h"
#include "host/DocumentRun.h"
#include "host/FormControls.h"
#include "host/HostError.h"
#include "host/LibraryLoader.h"
#include "host/MessageBoxAnswers.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataDate.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTBToolBar.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlRecord.h"

namespace {
using Json = nlohmann::ordered_json;

constexpr const char* kEadNamespace = "Calicore.QVTeleAccise.Documents.DAAElettronico";
// The e-AD's toolbar command that imports an IE801 message.
constexpr UINT kImportCommand = 28187;

// The document goes with the command, saved or not.
class EadDocument {
public:
    EadDocument(CTbCommandManager& manager, CAbstractFormDoc* document)
        : m_Manager(manager), m_pDocument(document) {}
    ~EadDocument() {
        if (m_pDocument) m_Manager.CloseDocument(m_pDocument);
    }
    EadDocument(const EadDocument&) = delete;
    EadDocument& operator=(const EadDocument&) = delete;

private:
    CTbCommandManager& m_Manager;
    CAbstractFormDoc* m_pDocument;
};

bool PressAny(CBaseFrame& frame, UINT command) {
    CTBToolBar* bar =
        frame.GetToolBar()->HasButton(command) ? frame.GetToolBar() : frame.GetAuxToolBar();
    const bool pressed = bar && bar->Press(command);
    CCommandBus::Get().Pump();
    return pressed;
}

// The boxes the run showed and the messages the document holds, one reason a line.
std::string Reasons(const MessageBoxAnswers& answers, CAbstractFormDoc& document) {
    std::string reasons;
    for (const auto& box : answers.GetBoxes()) reasons += "\n  " + box.text;
    for (const auto& message : document.GetMessages()->GetMessages())
        reasons += "\n  " + message.text;
    return reasons;
}

// Every field of the view and of its tabs, and every grid's rows, as stored.
Json StoredEad(CAbstractFormDoc& document) {
    FormControls controls(*document.GetFirstView());
    controls.OpenAllTabs();
    Json header = Json::object();
    Json grids = Json::object();
    for (CWnd* control : controls.GetAll()) {
        if (auto* grid = dynamic_cast<CBodyEdit*>(control)) {
            Json rows = Json::array();
            for (int row = 0; row < grid->GetRowCount(); ++row) {
                Json line = Json::object();
                for (const auto& column : grid->GetColumns())
                    if (const DataObj* cell = grid->GetCellData(row, *column))
                        line[column->GetName()] = DocumentRun::ToJson(*cell);
                rows.push_back(line);
            }
            grids[FormControls::KeyOf(*grid)] = rows;
            continue;
        }
        const auto* field = dynamic_cast<CParsedCtrl*>(control);
        if (!field || !field->GetCtrlData()) continue;
        const std::string key = FormControls::KeyOf(*field);
        if (!header.contains(key)) header[key] = DocumentRun::ToJson(*field->GetCtrlData());
    }
    const SqlRecord* head = document.GetMaster() ? document.GetMaster()->GetRecord() : nullptr;
    const DataObj* docId = head ? head->GetDataObjFromColumnName("DocId") : nullptr;
    return {{"document", document.GetNamespace().ToString()},
            {"DocId", docId ? DocumentRun::ToJson(*docId) : Json()},
            {"header", header},
            {"grids", grids}};
}
}  // namespace

std::optional<EadCommand::Options> EadCommand::Parse(const std::vector<std::string>& args) {
    if (args.size() < 2 || args[0] != "ead" || args[1] != "import") return std::nullopt;
    const auto options = CommandOptions::Parse(args, 2, {"--db", "--file", "--date", "--manifest"});
    if (!options || options->Get("--db").empty() || options->Get("--file").empty())
        return std::nullopt;
    const std::string date = options->Get("--date");
    if (!date.empty() && DataDate::Parse(date).IsEmpty()) return std::nullopt;
    return Options{options->Get("--db"), options->Get("--file"), date, options->Get("--manifest")};
}

bool EadCommand::Run(const Options& options) {
    try {
        CompanySession company(options.database, options.manifest);
        if (!options.date.empty()) AfxSetApplicationDate(DataDate::Parse(options.date));
        CTbCommandManager& manager = *company.GetLoader().GetCommandManager();
        MessageBoxAnswers answers({}, {options.file});
        CAbstractFormDoc* document = manager.RunDocument(kEadNamespace, "Default");
        if (!document)
            throw HostError(std::string("cannot open the e-AD document ") + kEadNamespace);
        EadDocument open(manager, document);
        CBaseFrame* frame = document->GetMasterFrame();
        if (!frame || !document->GetFirstView())
            throw HostError("the e-AD document has no window to import in");
        if (!PressAny(*frame, ID_EXTDOC_NEW) || document->GetFormMode() != CUiDocument::NEW)
            throw HostError("the e-AD document did not start a new record" +
                            Reasons(answers, *document));
        if (!PressAny(*frame, kImportCommand))
            throw HostError("the e-AD document offers no import now");
        if (document->GetFormMode() != CUiDocument::BROWSE || !document->HasRecord())
            throw HostError("the import of " + options.file +
                            " was refused:" + Reasons(answers, *document));
        m_Out << StoredEad(*document).dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
        return true;
    } catch (const std::exception& e) {
        m_Err << "calicore ead import: " << e.what() << '\n';
        return false;
    }
}
