/*
 * Drives a document window the way a user does: opens it, presses its commands, types fields and
 * grid cells, and returns what the window then shows as JSON. The public calls differ in the
 * Action they hand to Drive, which sets up the run's shared state, opens the document and lets Act
 * choose the steps. A step that may be refused takes a Mark first, acts, pumps the command bus,
 * and then quotes the boxes and messages that came after the mark. A HostError ends the steps,
 * while m_Failure records a failure that still leaves a result to return. The member pointers
 * refer to objects on Drive's stack, so the helpers work only inside that call.
 */
#include "host/DocumentRun.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "host/ChartClickCommand.h"
#include "host/ChartPicture.h"
#include "host/DocumentCatalog.h"
#include "host/FormControls.h"
#include "host/HostError.h"
#include "host/MessageBoxAnswers.h"
#include "host/MessageKeeper.h"
#include "host/NearbyNames.h"
#include "host/RecordKey.h"
#include "host/StopAtRow.h"
#include "host/TerminalSafeBuffer.h"
#include "host/TypedText.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CBodyEditRows.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CParsedForm.h"
#include "tbgenlib/CTBToolBar.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/CWizardFormView.h"
#include "tbgenlib/EnumItems.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CBaseApp.h"
#include "tbges/CClientDocArray.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/DBTMaster.h"
#include "tboledb/FieldRange.h"
#include "tboledb/SqlRecord.h"
#include "tbwoormviewer/ReportRunner.h"

using Json = nlohmann::ordered_json;

namespace {

// The push buttons of the window: name, label, and whether they are shown.
Json WindowButtons(FormControls& controls) {
    Json buttons = Json::array();
    for (CWnd* control : controls.GetAll())
        if (const auto* button = dynamic_cast<CPushButton*>(control))
            buttons.push_back({{"name", button->GetName()},
                               {"text", button->GetWindowText()},
                               {"shown", button->IsWindowVisible()}});
    return buttons;
}

// The buttons of a toolbar, each with the image it shows: its image set's second one when
// "alternative".
Json ToolBarButtons(const CTBToolBar& bar) {
    Json buttons = Json::array();
    for (const auto& button : bar.GetButtons()) {
        if (button.id == 0) continue;
        buttons.push_back({{"id", button.id},
                           {"text", button.text},
                           {"image", button.image},
                           {"alternative", button.alternative}});
    }
    return buttons;
}

// A NUL would cut the message, an escape code would drive the user's terminal.
std::string Quoted(const std::string& text) {
    return "\"" + TerminalSafeBuffer::Escape(text) + "\"";
}

// Completes "it takes ..." in CheckValue when the field has neither a list of choices nor a range
// with a typed form of its own.
const char* TypeName(WORD type) {
    switch (type) {
        case DataType::String:
            return "text without NUL characters";
        case DataType::Integer:
        case DataType::Long:
            return "a whole number from -2147483648 to 2147483647";
        case DataType::Enum:
            return "an enumeration value (a whole number from 0 to 4294967295)";
        case DataType::Double:
        case DataType::Money:
        case DataType::Quantity:
        case DataType::Percent:
            return "a number in decimal digits, at most 10^12 in size";
        case DataType::Date:
            return "a date (YYYY-MM-DD or DD/MM/YYYY)";
        case DataType::Bool:
            return "true or false";
        default:
            return "a value of its type";
    }
}

const char* LevelName(CMessages::MessageType type) {
    switch (type) {
        case CMessages::MSG_ERROR:
            return "error";
        case CMessages::MSG_WARNING:
            return "warning";
        default:
            return "information";
    }
}

// Decimals beyond the type's precision are noise of the arithmetic.
double Rounded(double value, double scale) {
    // The scale is a power of ten, one zero per decimal kept: with 1e6, 12.3456789 becomes
    // 12345678.9, rounds to 12345679 and comes back as 12.345679.
    return std::round(value * scale) / scale;
}

std::vector<std::string> ColumnNames(const CBodyEdit& grid) {
    std::vector<std::string> names;
    for (const auto& column : grid.GetColumns()) names.push_back(column->GetName());
    return names;
}

// Compares addresses and does not look into the document, so it can be asked about a pointer whose
// window may have closed.
bool IsOpen(const CTbCommandManager& manager, const CAbstractFormDoc* document) {
    for (const auto& open : manager.GetOpenDocuments())
        if (open.get() == document) return true;
    return false;
}

// The documents the run opened go with it, saved or not: unsaved changes are dropped. A
// window that closed itself (a batch that ends by closing) is not closed again.
class OpenDocuments {
public:
    // Notes what is open at this moment, so it has to be built before the run opens its own
    // document; otherwise that document would count as an earlier one and stay open.
    explicit OpenDocuments(CTbCommandManager& manager) : m_Manager(manager) {
        for (const auto& open : manager.GetOpenDocuments()) m_Before.push_back(open.get());
    }
    // Opened() returns a list of its own, so closing a document does not disturb the loop while
    // the manager's list shrinks.
    ~OpenDocuments() {
        for (CAbstractFormDoc* document : Opened()) m_Manager.CloseDocument(document);
    }
    // A copy would close the same documents a second time.
    OpenDocuments(const OpenDocuments&) = delete;
    OpenDocuments& operator=(const OpenDocuments&) = delete;

    // The documents open now that were not before, in the order opened.
    std::vector<CAbstractFormDoc*> Opened() const {
        std::vector<CAbstractFormDoc*> opened;
        for (const auto& open : m_Manager.GetOpenDocuments())
            if (std::find(m_Before.begin(), m_Before.end(), open.get()) == m_Before.end())
                opened.push_back(open.get());
        return opened;
    }

private:
    CTbCommandManager& m_Manager;
    std::vector<const CAbstractFormDoc*> m_Before;
};
}  // namespace

// Converts by the declared type, not by what the database value happens to hold. Where the two do
// not match, the case breaks out and the value falls back to its text, then to its formatted form.
Json DocumentRun::ToJson(const DataObj& value) {
    const DbValue stored = value.GetDbValue();
    // These point into the local value above, at most one of them is set, and the others are null.
    const auto* integer = std::get_if<long long>(&stored);
    const auto* real = std::get_if<double>(&stored);
    const auto* text = std::get_if<std::string>(&stored);
    switch (value.GetDataType()) {
        case DataType::Integer:
        case DataType::Long:
        case DataType::Enum:
            if (integer) return *integer;
            break;
        case DataType::Bool:
            if (integer) return *integer != 0;
            break;
        case DataType::Money:
        case DataType::Quantity:
        case DataType::Percent:
            // Six decimals for amounts, quantities and percentages, nine for plain doubles below:
            // 0.1 + 0.2 is reported as 0.3.
            if (real) return Rounded(*real, 1e6);
            break;
        case DataType::Double:
            if (real) return Rounded(*real, 1e9);
            break;
        case DataType::Date:
            if (value.IsEmpty()) return nullptr;
            // A time of day is its hours; the date it is kept on means nothing.
            if (const auto* date = dynamic_cast<const DataDate*>(&value); date && date->IsATime())
                return date->FormatData();
            // A date at midnight loses its time: "2024-03-05 00:00:00" becomes "2024-03-05", while
            // "2024-03-05 14:30:00" stays whole. Times of day are handled before this, or midnight
            // as a time would be cut down to a date.
            if (text && text->size() > 10 && text->compare(10, std::string::npos, " 00:00:00") == 0)
                return text->substr(0, 10);
            break;
        default:
            break;
    }
    if (text) return *text;
    return value.FormatData();
}

Json DocumentRun::Run(const std::string& documentNamespace,
                      const DocumentDescription& description) {
    return Drive(documentNamespace, Action::New, nullptr, description);
}

Json DocumentRun::Edit(const std::string& documentNamespace, const RecordKey& key,
                       const DocumentDescription& description) {
    return Drive(documentNamespace, Action::Edit, &key, description);
}

Json DocumentRun::Delete(const std::string& documentNamespace, const RecordKey& key,
                         const DocumentDescription& description) {
    return Drive(documentNamespace, Action::Delete, &key, description);
}

Json DocumentRun::Import(const std::string& documentNamespace, UINT importCommand,
                         const std::string& file, const DocumentDescription& description) {
    // Drive has no parameters for these two, so they travel as members: Drive puts the file among
    // the answers to file dialogs, and RunImport presses the command.
    m_nImportCommand = importCommand;
    m_ImportFile = file;
    struct Forget {
        DocumentRun& run;
        // Runs when Drive throws as well, so a later call does not find this import's command or
        // file.
        ~Forget() {
            run.m_nImportCommand = 0;
            run.m_ImportFile.clear();
        }
    } forget{*this};
    return Drive(documentNamespace, Action::Import, nullptr, description);
}

Json DocumentRun::Show(const std::string& documentNamespace, const RecordKey& key) {
    // The default description types and presses nothing, so the record is browsed to and read
    // back.
    return Drive(documentNamespace, Action::Show, &key, DocumentDescription());
}

Json DocumentRun::RunBatch(const std::string& documentNamespace,
                           const DocumentDescription& description) {
    return Drive(documentNamespace, Action::Batch, nullptr, description);
}

// Runs one action from opening to closing. Act fills in what depends on the action; the boxes,
// messages, windows and reports are added here for every action that gets through it without
// throwing. The order of the local objects matters, since leaving the function destroys them in
// reverse.
Json DocumentRun::Drive(const std::string& documentNamespace, Action action, const RecordKey* key,
                        const DocumentDescription& description) {
    // The run's objects live on this call's stack.
    struct Forget {
        // Declared before the objects the members point to, so it is destroyed after them, on an
        // exception too, and no member keeps an address from a finished call.
        DocumentRun& run;
        ~Forget() {
            run.m_pDocument = nullptr;
            run.m_pControls = nullptr;
            run.m_pGrid = nullptr;
            run.m_pAnswers = nullptr;
            run.m_Opened = nullptr;
        }
    } forget{*this};
    std::vector<std::string> files = description.GetFiles();
    // The import's own file goes ahead of the files the description lists for other dialogs.
    if (action == Action::Import) files.insert(files.begin(), m_ImportFile);
    MessageBoxAnswers answers(description.GetAnswers(), files);
    m_pAnswers = &answers;
    // What an earlier call on the same object left is dropped here and not at the end: warnings
    // and failure have to outlast the call.
    m_Warnings.clear();
    m_Failure.clear();
    m_Messages = Json::array();
    m_KeptMessages.clear();

    // The report runner is shared by the whole process and keeps earlier runs. With 2 runs listed
    // now, ReportRuns later starts at index 2 and reports just those added by this call.
    const size_t reportMark = CReportRunner::Get().GetRuns().size();
    // Has to stand before RunDocument, so that the document opened below counts as the run's own
    // and is closed on the way out.
    const OpenDocuments opened(m_Manager);
    // Asked afresh at each use, since commands may open and close windows during the run. It
    // refers to a local, which is why Forget clears it.
    m_Opened = [&opened] { return opened.Opened(); };
    DocumentCatalog::RequireRegistered(documentNamespace);
    CAbstractFormDoc* document = m_Manager.RunDocument(documentNamespace, "Default");
    // Its reasons are on standard error already, as the program echoes the log.
    if (!document) throw HostError("cannot open the document " + documentNamespace);
    // GetMark reads both this pointer and m_pAnswers, so no step that takes a mark can come before
    // this line.
    m_pDocument = document;
    CAbstractFormView* view = document->GetFirstView();
    CBaseFrame* frame = document->GetMasterFrame();
    // Later steps use the first view and the master frame without testing them again; this check
    // is what allows that.
    if (!view || !frame)
        throw HostError("the document " + documentNamespace + " has no window to enter data in");
    FormControls controls(*view);
    m_pControls = &controls;

    Json result = Json::object();
    result["document"] = document->GetNamespace().ToString();
    Act(action, key, documentNamespace, description, result);

    Json boxes = Json::array();
    for (const auto& box : answers.GetBoxes())
        boxes.push_back({{"text", box.text},
                         {"answer", MessageBoxAnswers::NameOf(box.answer)},
                         {"default", box.byDefault}});
    result["boxes"] = boxes;
    result["messages"] = m_Messages;
    if (action == Action::Batch) {
        // What the run left open for the user, such as a document it started.
        Json left = Json::array();
        // When the run's window has closed, m_pDocument is null and matches none of them, so every
        // document still open from this run is listed.
        for (const CAbstractFormDoc* open : opened.Opened())
            if (open != m_pDocument) left.push_back(open->GetNamespace().ToString());
        result["opened"] = left;
    }
    // What each window the run opened shows (a bar's detail, the customer's containers), and
    // what each report it ran printed.
    if (Json windows = OpenedWindows(); !windows.empty()) result["windows"] = windows;
    if (Json reports = ReportRuns(reportMark); !reports.empty()) result["reports"] = reports;
    // Comes after the steps, because an answer can be called unused only once no further box can
    // ask for it.
    CollectWarnings();
    return result;
}

// Carries out one action on the open document and puts what it shows into the result. The checks
// that the action suits the document come first, before anything is browsed, pressed or typed.
void DocumentRun::Act(Action action, const RecordKey* key, const std::string& documentNamespace,
                      const DocumentDescription& description, Json& result) {
    // The Start button on the main toolbar is what tells a batch procedure or wizard from a
    // document that holds records.
    const bool batch =
        m_pDocument->GetMasterFrame()->GetToolBar()->HasButton(ID_EXTDOC_BATCH_START);
    if (action == Action::Batch && !batch)
        throw HostError(documentNamespace +
                        " is no batch procedure or wizard: enter it with calicore doc");
    if (action != Action::Batch && batch)
        throw HostError(documentNamespace +
                        " is a batch procedure or wizard: run it with calicore run");
    if (!description.GetLoads().empty() && action != Action::New && action != Action::Edit)
        throw HostError("\"load\" is for entering or changing a record (calicore doc)");
    // Edit, Delete and Show come with a key; the record has to be the current one before its
    // command is pressed or it is read.
    if (key) key->Browse(*m_pDocument, documentNamespace);
    // The operations are ticked before the switch, so the choices stand when a save, a deletion or
    // a run is started.
    ChooseOperations(description);
    switch (action) {
        case Action::New:
            Press(ID_EXTDOC_NEW, "start a new record");
            // A press that was accepted does not prove the mode changed, so the mode is checked
            // too. A document that keeps one stored record can end up here, and NotStarted then
            // words the way out.
            if (m_pDocument->GetFormMode() != CUiDocument::NEW)
                throw HostError(NotStarted(documentNamespace));
            EnterPageAndLoads(description);
            PressBeforeSave(description.GetCommands());
            Save();
            break;
        case Action::Edit:
            Press(ID_EXTDOC_EDIT, "edit the record");
            if (m_pDocument->GetFormMode() != CUiDocument::EDIT)
                throw HostError("the document did not go into edit mode");
            // Typed after the mode check, as the fields are filled for a record that is open for
            // change.
            EnterPageAndLoads(description);
            PressBeforeSave(description.GetCommands());
            Save();
            break;
        case Action::Delete: {
            // Read before the deletion, because afterwards there is no record left to show. This
            // case returns by itself and skips the reading below.
            Json deleted = ReadBack();
            Delete();
            KeepMessages();
            result["deleted"] = {{"header", deleted["header"]}, {"lines", deleted["lines"]}};
            return;
        }
        case Action::Show:
            break;
        case Action::Import:
            RunImport(description);
            break;
        case Action::Batch:
            // A run that fails on what is typed or pressed shows what it showed the user (the
            // box that says why) as one that ends does.
            try {
                // Failures of the run itself come back through m_Failure. The chart error is
                // caught first and passed on unchanged, so the handler for HostError does not turn
                // it into a failed run.
                RunBatchSteps(description, result);
            } catch (const ChartPicture::NoChart&) {
                throw;
            } catch (const HostError& e) {
                EndFailedBatch(e.what(), result);
                return;
            }
            // RunBatchSteps sets the document to null when the window closed and has then filled
            // in the result; everything below needs an open one.
            if (!m_pDocument) return;
            break;
    }
    // A run's messages are those of all its steps, kept as each ended.
    if (action == Action::Batch)
        KeepNewMessages();
    else
        KeepMessages();
    // Reading opens the window's tabs. The messages were copied just before, so whatever that
    // might add to the list is not reported as part of the action.
    const Json stored = ReadBack();
    result["header"] = stored["header"];
    result["lines"] = stored["lines"];
    // Every grid of the window: a record's others besides its lines (its empties, a
    // customer's branches); a batch's as the run leaves them.
    result["grids"] = stored["grids"];
    // A batch or wizard shows the buttons the user is left with.
    if (action == Action::Batch) {
        // Present only when there are buttons, so a caller has to allow for the key being absent.
        if (Json buttons = WindowButtons(*m_pControls); !buttons.empty())
            result["buttons"] = buttons;
        if (const CTBToolBar* bar = m_pDocument->GetMasterFrame()->GetAuxToolBar())
            result["toolbar"] = ToolBarButtons(*bar);
    }
    if (action != Action::Batch) result["record"] = MasterRecord();
}

// Types the first page, then the further pages, runs the commands and judges the outcome. A
// refusal by a page or command throws; a run that got under way and went wrong sets m_Failure, so
// that its messages and grids are still returned.
void DocumentRun::RunBatchSteps(const DocumentDescription& description, Json& result) {
    // Asked before anything is typed or started, so a picture that cannot be had does not cost a
    // whole run.
    if (m_pPicture) m_pPicture->RequireChart(*m_pControls);
    const Mark mark = GetMark();
    StopAtRow* stop = nullptr;
    if (description.GetStopAtRow() > 0) {
        // Joined to the document before the first page is typed, so it is in place whichever step
        // starts the run. The pointer is kept to ask afterwards whether Stop was pressed.
        stop = new StopAtRow(m_pDocument, description.GetStopAtRow());
        m_pDocument->GetClientDocs()->Add(stop);
    }
    EnterPage(description.GetPage());
    RunPages(description);
    RunCommands(description.GetCommands());
    // IsOpen has to be asked before Pressed(): the client hangs on the document and must not be
    // touched once that is closed. The warning covers a run with fewer rows than the row asked
    // for.
    if (stop && IsOpen(m_Manager, m_pDocument) && !stop->Pressed())
        m_Warnings.push_back("the run ended before its row " +
                             std::to_string(description.GetStopAtRow()) + ": Stop was not pressed");
    // Nothing may be read through the old pointer after this point, so it is nulled before the
    // outcome is judged.
    if (!IsOpen(m_Manager, m_pDocument)) {
        // The procedure closed its window at its end: nothing more to read back.
        m_pDocument = nullptr;
        result["header"] = Json::object();
        result["lines"] = Json::array();
        result["closed"] = true;
        // With the document null, ErrorsSince and ReasonsSince look at the message boxes alone,
        // which belong to the run and not to the closed window.
        if (ErrorsSince(mark))
            m_Failure = "the run failed" + ReasonsSince(mark);
        else if (m_pPicture)
            m_Failure = "--picture: the window closed, with no chart to draw";
        return;
    }
    // The first match gives the wording. A refused or stopped run may have listed errors as well,
    // so plain errors are tested last and otherwise appear among the reasons.
    if (m_pDocument->WasBatchRefused())
        m_Failure = "the procedure refused to start" + ReasonsSince(mark);
    else if (m_pDocument->IsBatchStopped())
        m_Failure = "the run was stopped" + ReasonsSince(mark);
    else if (ErrorsSince(mark))
        m_Failure = "the run failed" + ReasonsSince(mark);
    // The picture is written only for a run that did not fail. Write returns its complaint as
    // text, and an empty text leaves the run a success.
    if (m_Failure.empty() && m_pPicture) m_Failure = m_pPicture->Write(*m_pControls);
}

// Gives a batch that threw a result like that of one that ended: the failure, the boxes not yet
// quoted in it, and the window's contents if it is still open.
void DocumentRun::EndFailedBatch(const std::string& reason, Json& result) {
    m_Failure = "the run failed: " + reason;
    std::string shown;
    // A box already quoted in the reason is skipped. If the reason ends with "Enter the year",
    // that box is not repeated, while an earlier box "Check the rates" is added in brackets. A box
    // with no text is skipped too, as an empty text is found in any reason.
    for (const auto& box : m_pAnswers->GetBoxes())
        if (reason.find(box.text) == std::string::npos)
            shown += (shown.empty() ? "" : "; ") + Quoted(box.text);
    if (!shown.empty()) m_Failure += " (its boxes said: " + shown + ")";
    // The step may have thrown because the window closed, and then there are no messages or fields
    // to read.
    if (!IsOpen(m_Manager, m_pDocument)) {
        m_pDocument = nullptr;
        result["header"] = Json::object();
        result["lines"] = Json::array();
        result["closed"] = true;
        return;
    }
    // Adds just what the failed step said; the messages of the steps before it may be in the list
    // already.
    KeepNewMessages();
    const Json stored = ReadBack();
    result["header"] = stored["header"];
    result["lines"] = stored["lines"];
    result["grids"] = stored["grids"];
}

// Explains why pressing New had no effect. It offers the command for changing the record when the
// document keeps a single one and its key value can be read, and falls back to the plain sentence
// at each point where something is missing.
std::string DocumentRun::NotStarted(const std::string& documentNamespace) {
    const std::string plain = "the document did not start a new record";
    if (!m_pDocument->IsOnlyOneRecord()) return plain;
    // A document of one record (a module's parameters) has it once it is stored: the user
    // changes it, by the key its record is found by.
    const RecordKey::Usable usable = RecordKey::UsableColumns(*m_pDocument);
    // The emptiness test guards front() below, and BrowseRecord has to bring up the stored record
    // before its key value is read from the master.
    if (usable.browse.empty() || !m_pDocument->BrowseRecord()) return plain;
    const std::string& column = usable.browse.front();
    const SqlRecord* record = m_pDocument->GetMaster()->GetRecord();
    const DataObj* value = record ? record->GetDataObjFromColumnName(column) : nullptr;
    if (!value) return plain;
    return documentNamespace + " keeps one record, which is stored already: change it with "
           "calicore doc " + documentNamespace + " --key " + column + "=" + TypedTextOf(*value);
}

// Starts a new record, presses the import command and tells from the form's state how it ended. In
// browse mode with a record, the import stored it. In new mode with the command no longer offered,
// it filled the form without saving. Any other state is a refusal.
void DocumentRun::RunImport(const DocumentDescription& description) {
    Press(ID_EXTDOC_NEW, "start a new record");
    if (m_pDocument->GetFormMode() != CUiDocument::NEW)
        throw HostError("the document did not start a new record");
    const Mark mark = GetMark();
    CBaseFrame& frame = *m_pDocument->GetMasterFrame();
    // The command may sit on either toolbar. The second may not exist, and a null bar then counts
    // as not pressed.
    CTBToolBar* bar = frame.GetToolBar()->HasButton(m_nImportCommand) ? frame.GetToolBar()
                                                                      : frame.GetAuxToolBar();
    const bool pressed = bar && bar->Press(m_nImportCommand);
    CCommandBus::Get().Pump();
    if (!pressed) throw HostError("the document offers no import now" + ReasonsSince(mark));
    // Whether the description brings anything to complete the import with. This decides if a
    // stored record is reopened and if an unsaved one can still be saved.
    const DocumentDescription::Page& page = description.GetPage();
    const bool typed = !page.header.empty() || !page.lines.empty() ||
                       !description.GetCommands().empty() || !description.GetLoads().empty();
    if (m_pDocument->GetFormMode() == CUiDocument::BROWSE && m_pDocument->HasRecord()) {
        // The import has stored the record and there is nothing to add, so a second save is not
        // made.
        if (!typed) return;
        // The stored record is reopened for change, so that the typed values go on top of what the
        // import wrote.
        Press(ID_EXTDOC_EDIT, "edit the record");
        if (m_pDocument->GetFormMode() != CUiDocument::EDIT)
            throw HostError("the document did not go into edit mode");
    } else if (m_pDocument->GetFormMode() != CUiDocument::NEW ||
               m_pDocument->IsCommandEnabled(m_nImportCommand)) {
        // Still offered: the import refused the file and filled nothing to complete.
        throw HostError("the import of " + ImportFileShown() + " was refused" + ReasonsSince(mark));
    } else if (!typed) {
        // Typing helps only where the refusal names a field the user can type.
        throw HostError("the import of " + ImportFileShown() + " was refused" + ReasonsSince(mark) +
                        (NamesTypeableField(mark)
                             ? " (type what is missing with --json, then it is saved)"
                             : ""));
    }
    // Reached in edit mode on a record the import stored, or in new mode on one it filled but left
    // unsaved; in both cases the save is still to be made.
    EnterPageAndLoads(description);
    PressBeforeSave(description.GetCommands());
    Save();
}

// A file name as typed, its control characters (a line break) shown as codes.
std::string DocumentRun::ImportFileShown() const {
    return TerminalSafeBuffer::Escape(m_ImportFile);
}

// A reason that ends naming a field ("...: DAA_Destinazione_NrCivicoDestinazione") that the
// window lets the user type, or a column of one of its grids.
bool DocumentRun::NamesTypeableField(const Mark& mark) const {
    // Called while an error text is being built, so it answers false instead of failing when there
    // is no window to look in.
    if (!m_pDocument || !m_pControls) return false;
    // The reasons since the mark, boxes and messages alike, line by line.
    std::vector<std::string> texts;
    const auto& boxes = m_pAnswers->GetBoxes();
    // Boxes are kept in the order shown, and the mark holds how many there were, so its count is
    // the index of the first new one.
    for (size_t i = mark.boxes; i < boxes.size(); ++i) texts.push_back(boxes[i].text);
    const auto& messages = m_pDocument->GetMessages()->GetMessages();
    for (size_t i = FirstMessageSince(mark); i < messages.size(); ++i)
        texts.push_back(messages[i].text);
    for (const std::string& text : texts) {
        // One box or message may carry several reasons on separate lines, and a single line that
        // names a typeable field is enough.
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (IsTypeableField(Trim(line))) return true;
    }
    return false;
}

// Takes what follows the last ": " as the name, so "Row 3: missing: City" gives City. A rest with
// a space in it is a phrase and not a name, and a line with no ": " names nothing.
bool DocumentRun::IsTypeableField(const std::string& reason) const {
    const size_t colon = reason.rfind(": ");
    if (colon == std::string::npos) return false;
    const std::string name = reason.substr(colon + 2);
    if (name.empty() || name.find(' ') != std::string::npos) return false;
    // A field of that name settles the question, even when it is read-only; the grids are searched
    // only if no such field exists.
    if (const auto* parsed = dynamic_cast<const CParsedCtrl*>(m_pControls->Find(name)))
        return parsed->GetCtrlData() && !parsed->GetCtrlData()->IsReadOnly();
    for (CWnd* control : m_pControls->GetAll())
        if (const auto* grid = dynamic_cast<const CBodyEdit*>(control);
            grid && FormControls::FindColumn(*grid, name))
            return true;
    return false;
}

// Presses a button of the main toolbar; "what" completes the sentence "the document cannot ...
// now". Returning means the press was accepted, not that it took effect, so callers that need a
// mode check it themselves.
void DocumentRun::Press(UINT command, const char* what) {
    const Mark mark = GetMark();
    const bool pressed = m_pDocument->GetMasterFrame()->GetToolBar()->Press(command);
    CCommandBus::Get().Pump();
    if (!pressed)
        throw HostError(std::string("the document cannot ") + what + " now" + ReasonsSince(mark));
}

void DocumentRun::EnterPage(const DocumentDescription::Page& page) {
    // The description chooses the order because each value is handled as soon as it is typed, so
    // what is typed first can affect what the rest finds.
    if (page.linesFirst) {
        EnterLines(page);
        EnterHeader(page.header);
    } else {
        EnterHeader(page.header);
        EnterLines(page);
    }
}

// Types the fields in the order of the description. Each name is looked for in the document's own
// window first and then in the other open ones, and the first match is used. A name that fails is
// told apart as a closed tab, an unknown name or a control that holds no value.
void DocumentRun::EnterHeader(const DocumentDescription::Fields& fields) {
    for (const auto& [key, value] : fields) {
        const std::string what = "the field " + Quoted(key);
        CWnd* found = m_pControls->Find(key);
        // A field of a window the document or a command opened.
        for (CAbstractFormView* view : OtherViews()) {
            if (found) break;
            found = FormControls(*view).Find(key);
        }
        // A field of a tab the record keeps closed (a container's tab on an item that is none).
        if (!found && m_pControls->Declares(key, RUNTIME_CLASS(CParsedCtrl)))
            throw HostError(what + " cannot be changed now (its tab is disabled)");
        if (!found)
            throw HostError("unknown field " + Quoted(key) +
                            ": the document has no control of that name or id" +
                            NearbyNames::Hint(key, Names(ControlKind::Field), Namespace()));
        // A name can also match a control without data behind it, such as a grid or a plain
        // button. Type relies on the data being there.
        auto* control = dynamic_cast<CParsedCtrl*>(found);
        if (!control || !control->GetCtrlData())
            throw HostError(Quoted(key) + " is not a field that takes a value");
        Type(*control, value, what);
    }
}

// Finds the grid the lines are meant for and enters them in order. Without a name it is the first
// grid of the document's own window; other windows are searched only for a named grid.
void DocumentRun::EnterLines(const DocumentDescription::Page& page) {
    const std::string& name = page.grid;
    // A grid named without lines goes on: nothing is typed, but that grid becomes the one read
    // back as the result's "lines".
    if (page.lines.empty() && name.empty()) return;
    CBodyEdit* grid = name.empty() ? m_pControls->FirstGrid() : m_pControls->FindGrid(name);
    // The grid read back with the record: one of the document's own window.
    if (grid) m_pGrid = grid;
    // A grid of another window, such as a pop-up the document opened or the document a
    // command opened: it may close.
    for (CAbstractFormView* view : OtherViews()) {
        if (grid || name.empty()) continue;
        grid = FormControls(*view).FindGrid(name);
    }
    if (!grid)
        throw HostError(name.empty()
                            ? std::string("the document has no grid for the lines")
                            : "unknown grid " + Quoted(name) +
                                  NearbyNames::Hint(name, Names(ControlKind::Grid), Namespace()));
    int number = 0;
    for (const auto& line : page.lines)
        EnterLine(*grid, line,
                  "line " + std::to_string(++number) +
                      (line.row > 0 ? " (row " + std::to_string(line.row) + ")" : std::string()));
}

// Deletes a row, changes one or adds one, then double-clicks a cell if asked. The description
// counts rows from 1 and uses 0 for a new row.
void DocumentRun::EnterLine(CBodyEdit& grid, const DocumentDescription::Line& line,
                            const std::string& where) {
    const std::string gridName = FormControls::KeyOf(grid);
    const Mark mark = GetMark();
    // The grid counts from 0, so row 3 is index 2. For a new row this gives -1, which AddRow's
    // result replaces before it is used.
    int row = line.row - 1;
    // Checked before the row is touched: with 4 rows, row 4 passes and row 5 is refused.
    if (line.row > grid.GetRowCount())
        throw HostError(where + ": the grid " + Quoted(gridName) + " has no row " +
                        std::to_string(line.row) + " (it has " +
                        std::to_string(grid.GetRowCount()) + ")");
    if (line.remove) {
        const bool deleted = grid.DeleteRow(row);
        CCommandBus::Get().Pump();
        if (!deleted)
            throw HostError(where + ": the grid " + Quoted(gridName) + " did not delete row " +
                            std::to_string(line.row) + ReasonsSince(mark));
        return;
    }
    if (line.row == 0) {
        row = grid.AddRow();
        CCommandBus::Get().Pump();
        // A negative index means the grid added nothing; the reasons are gathered after the pump
        // so that they include what its handlers said.
        if (row < 0)
            throw HostError(where + ": the grid " + Quoted(gridName) + " takes no new row" +
                            ReasonsSince(mark));
    } else {
        // An existing row is made the current one before its cells are typed, as when a user moves
        // to it.
        grid.MoveToRow(row);
        CCommandBus::Get().Pump();
    }
    // Cells are typed in the order given, each handled before the next, so a value that fills in
    // others should be listed ahead of those it would overwrite.
    for (const auto& [column, value] : line.fields)
        TypeCell(grid, row, column, value, where + ", column " + Quoted(column));
    // The double-click comes last, so whatever it opens finds the row with its values typed.
    if (line.doubleClick.empty()) return;
    const ColumnInfo* clicked = FormControls::FindColumn(grid, line.doubleClick);
    if (!clicked)
        throw HostError(where + ": unknown column " + Quoted(line.doubleClick) +
                        " to double-click" +
                        NearbyNames::Hint(line.doubleClick, ColumnNames(grid), Namespace()));
    grid.DoubleClickCell(row, clicked->GetCtrlID());
    CCommandBus::Get().Pump();
}

// A wizard's pages move on with its Next button; a procedure whose pages are the tabs of its
// window (no Next button) has the user click the page's tab.
void DocumentRun::RunPages(const DocumentDescription& description) {
    // Moves to each page in turn and types it. Entry i goes to page i + 1, and a move that fails
    // stops the run with the page's number and the reasons given.
    const auto& pages = description.GetPages();
    auto* wizard = dynamic_cast<CWizardFormView*>(m_pDocument->GetFirstView());
    CTabManager* tabs = wizard ? wizard->GetPages() : FirstTabManager();
    // A window with no pages of its own passes as long as none are described; the loop below does
    // not run then, so the null tabs are not used.
    if (!pages.empty() && !tabs)
        throw HostError("\"pages\": the window has neither wizard pages nor tabs");
    for (size_t i = 0; i < pages.size(); ++i) {
        const std::string where = "page " + std::to_string(i + 1);
        const Mark mark = GetMark();
        const UINT before = tabs->GetActiveDialogId();
        // A wizard is already on its first page, so Next is pressed from the second entry on:
        // three pages mean two presses.
        if (wizard && i > 0) {
            auto* next =
                dynamic_cast<CParsedCtrl*>(m_pControls->Find(std::to_string(IDC_WIZARD_NEXT)));
            if (!next) throw HostError(where + ": the wizard has no Next button");
            next->Click();
            CCommandBus::Get().Pump();
            // Next can be clicked and still be refused by the page's own checks. The page staying
            // the same is the sign of that, so it is compared after the pump.
            if (tabs->GetActiveDialogId() == before)
                throw HostError(where + ": the wizard did not move on from page " +
                                std::to_string(i) + ReasonsSince(mark));
        } else if (!wizard) {
            // Tested before the index is used to look up the tab.
            if (static_cast<int>(i) >= tabs->GetDialogCount())
                throw HostError(where + ": the window has " +
                                std::to_string(tabs->GetDialogCount()) + " pages");
            const UINT page = tabs->GetDialogId(static_cast<int>(i));
            // The tab already in front is not activated again; its fields can be typed straight
            // away.
            if (page != before && !tabs->Activate(page))
                throw HostError(where + ": its tab cannot be opened now" + ReasonsSince(mark));
            CCommandBus::Get().Pump();
        }
        EnterPage(pages[i]);
    }
}

CTabManager* DocumentRun::FirstTabManager() const {
    for (CWnd* control : m_pControls->GetAll())
        if (auto* tabs = dynamic_cast<CTabManager*>(control)) return tabs;
    return nullptr;
}

// Runs the commands one after the other and stops at the first that fails. It returns quietly in
// that case, and RunBatchSteps finds the same refusal, stop or error again and words the failure.
void DocumentRun::RunCommands(const std::vector<DocumentDescription::Command>& commands) {
    // Starts the run's message list with what typing the pages said, and sets the mark from which
    // KeepNewMessages adds each later step.
    KeepMessages();
    // With no commands described, the run is simply started; Act collects its messages afterwards.
    if (commands.empty()) {
        Press(ID_EXTDOC_BATCH_START, "start the run");
        return;
    }
    for (const auto& command : commands) {
        // A procedure may end by closing its window: what follows has nothing to act on.
        if (!IsOpen(m_Manager, m_pDocument))
            throw HostError("the window closed before the command " + Quoted(command.click ? "click"
                                                                             : command.press.empty()
                                                                                 ? "typing"
                                                                                 : command.press));
        // Taken anew for each step, so an error from an earlier one does not end this one.
        const Mark step = GetMark();
        if (command.click)
            ClickChart(*command.click);
        else if (command.press.empty())
            EnterPage(command.typed);
        else
            PressCommand(command.press);
        const bool open = IsOpen(m_Manager, m_pDocument);
        if (!open) {
            // Its error boxes alone tell whether the step that closed the window failed.
            const auto& boxes = m_pAnswers->GetBoxes();
            // An error box stops here, before the check above would replace it with the less
            // telling complaint that the window closed.
            for (size_t i = step.boxes; i < boxes.size(); ++i)
                if (boxes[i].error) return;
            // The window closed without an error. If another command follows, the check at the top
            // of the loop refuses it; if not, the run has ended normally.
            continue;
        }
        // Each step's messages join the run's: the next step may clear the list.
        KeepNewMessages();
        // A step that failed ends the run: the later ones would work on what it left undone.
        if (m_pDocument->WasBatchRefused() || m_pDocument->IsBatchStopped() || ErrorsSince(step))
            return;
    }
}

// Click answers with the text of its refusal, empty when the click was taken. The bus is pumped
// before throwing, so the reasons are complete.
void DocumentRun::ClickChart(const DocumentDescription::ChartClick& click) {
    const Mark mark = GetMark();
    const std::string refused = ChartClickCommand::Click(*m_pControls, click);
    CCommandBus::Get().Pump();
    if (!refused.empty()) throw HostError(refused + ReasonsSince(mark));
}

// A record's own buttons (a view of last year's lines, its copy) pressed before the save.
void DocumentRun::PressBeforeSave(const std::vector<DocumentDescription::Command>& commands) {
    // Takes the same three kinds of command as RunCommands, but goes on to the next unless a step
    // throws; whether the record is accepted is then up to the save.
    for (const auto& command : commands) {
        if (command.click)
            ClickChart(*command.click);
        else if (command.press.empty())
            EnterPage(command.typed);
        else
            PressCommand(command.press);
    }
}

// Rebuilds the list from nothing: what the keeper saved, merged with what the document still
// shows. During a batch, calling this after the first step would lose messages the procedure has
// since cleared, so KeepNewMessages is used there.
void DocumentRun::KeepMessages() {
    m_Messages = Json::array();
    for (const auto& message :
         MessageKeeper::Merged(m_KeptMessages, m_pDocument->GetMessages()->GetMessages()))
        m_Messages.push_back({{"type", LevelName(message.type)}, {"text", message.text}});
    // Moves the mark on, so that a following KeepNewMessages does not add these again.
    m_MessagesKept = GetMark();
}

// Appends what the document has listed since the last time and leaves the earlier entries alone.
void DocumentRun::KeepNewMessages() {
    const auto& messages = m_pDocument->GetMessages()->GetMessages();
    for (size_t i = FirstMessageSince(m_MessagesKept); i < messages.size(); ++i)
        m_Messages.push_back({{"type", LevelName(messages[i].type)}, {"text", messages[i].text}});
    m_MessagesKept = GetMark();
}

// Presses the first button that matches by id, label, image or name. The main toolbar is searched
// first, then the second one, the document's own push buttons and those of the other windows.
void DocumentRun::PressCommand(const std::string& command) {
    CBaseFrame* frame = m_pDocument->GetMasterFrame();
    const auto id = FormControls::IdOf(command);
    // The frame's toolbar, then the second one a frame may add beside it.
    for (CTBToolBar* bar : {frame->GetToolBar(), frame->GetAuxToolBar()}) {
        if (!bar) continue;
        for (const auto& button : bar->GetButtons()) {
            if ((id && button.id == *id) || EqualNoCase(button.text, command) ||
                EqualNoCase(button.image, command) ||
                (!button.name.empty() && EqualNoCase(button.name, command))) {
                // The first match decides. If it cannot be pressed this throws, and no other
                // button of the same name is tried.
                const Mark mark = GetMark();
                const bool pressed = bar->Press(button.id);
                CCommandBus::Get().Pump();
                if (!pressed)
                    throw HostError("the command " + Quoted(command) + " cannot be pressed now" +
                                    ReasonsSince(mark));
                return;
            }
        }
    }
    auto* button = dynamic_cast<CPushButton*>(m_pControls->Find(command));
    // A button of another window, such as a view the document opened.
    for (CAbstractFormView* view : OtherViews()) {
        if (button) continue;
        button = dynamic_cast<CPushButton*>(FormControls(*view).Find(command));
    }
    if (!button) {
        // The suggestions draw on everything the search covers: the push buttons of all the
        // windows and the three names of each toolbar button.
        std::vector<std::string> names = Names(ControlKind::Button);
        for (CTBToolBar* bar : {frame->GetToolBar(), frame->GetAuxToolBar()})
            for (const auto& known : bar ? bar->GetButtons() : std::vector<CTBToolBar::Button>())
                for (const std::string& name : {known.text, known.name, known.image})
                    names.push_back(name);
        throw HostError("unknown command " + Quoted(command) +
                        ": no toolbar button or push button of that name or id" +
                        NearbyNames::Hint(command, names, Namespace()));
    }
    const Mark mark = GetMark();
    // A button on no data (a command of the window) is pressed whenever it is shown enabled.
    const bool clicked = (!button->GetCtrlData() || button->IsEditable()) && button->Click();
    CCommandBus::Get().Pump();
    if (!clicked)
        throw HostError("the button " + Quoted(command) + " cannot be pressed now" +
                        ReasonsSince(mark));
}

// Puts a value into a field that has data behind it, which EnterHeader has checked. The value is
// tested before the control gets it, so a bad one is refused with a sentence about what the field
// takes.
void DocumentRun::Type(CParsedCtrl& control, const DocumentDescription::Value& value,
                       const std::string& what) {
    if (!control.IsEditable())
        throw HostError(what + " cannot be changed now (it is read-only or disabled)");
    const Mark mark = GetMark();
    bool typed = false;
    if (value.check && dynamic_cast<CBoolButton*>(&control)) {
        // A check box is clicked, and only when it does not show the state wanted yet.
        typed = control.GetCtrlData()->IsEmpty() == *value.check ? control.Click() : true;
    } else {
        CheckValue(control, *control.GetCtrlData(), value.text, what);
        typed = control.SetUserValue(value.text);
    }
    CCommandBus::Get().Pump();
    if (!typed) throw HostError(what + " refused " + Quoted(value.text) + ReasonsSince(mark));
}

// Like Type, but for one cell. EnterLine uses it for described columns and RunLoad to tick a
// document in a loading form's list.
void DocumentRun::TypeCell(CBodyEdit& grid, int row, const std::string& column,
                           const DocumentDescription::Value& value, const std::string& what) {
    const ColumnInfo* info = FormControls::FindColumn(grid, column);
    if (!info)
        throw HostError(what + ": unknown column: the grid " + Quoted(FormControls::KeyOf(grid)) +
                        " has no column of that name or id" +
                        NearbyNames::Hint(column, ColumnNames(grid), Namespace()));
    // Stands before the value is checked, so a closed cell is reported as such and not as a bad
    // value.
    if (!grid.IsCellEditable(row, *info))
        throw HostError(what + " cannot be changed now (it is read-only or hidden)");
    const DataObj* cell = grid.GetCellData(row, *info);
    // The row's record and cell go along because the accepted range is asked for that row; header
    // fields pass none.
    CheckValue(*info->GetParsedCtrl(), *cell, value.text, what, grid.GetRows()->GetRowRecord(row),
               cell);
    const Mark mark = GetMark();
    const bool typed = grid.SetCellValue(row, info->GetCtrlID(), value.text);
    CCommandBus::Get().Pump();
    if (!typed) throw HostError(what + " refused " + Quoted(value.text) + ReasonsSince(mark));
}

// As the control reads typed text: a time control takes "10:00"; an enumeration its item's
// number or text, among the items it offers.
void DocumentRun::CheckValue(CParsedCtrl& control, const DataObj& current, const std::string& text,
                             const std::string& what, const SqlRecord* row, const DataObj* cell) {
    // The text is parsed into a copy, so a refused value leaves the field as it was. It must
    // parse, be among the choices if there are any, and then lie within the control's range.
    const auto probe = current.Clone();
    // Empty for a type that is no enumeration, and then the test for valid items is left out here.
    const std::string choices = EnumChoices(control, current);
    if (!control.ParseValue(*probe, text) || (!choices.empty() && !control.IsValidValue(*probe))) {
        // A value typed in a form of its own (a time as hh:mm) is told in that form, not as the
        // number that keeps it.
        const std::optional<FieldRange> taken = control.GetTakenRange(row, cell);
        // Picks the most helpful wording there is: the list of choices, then the range in its
        // typed form, then the general name of the type.
        const std::string takes = !choices.empty() ? "one of " + choices
                                  : taken && !taken->typed.empty()
                                      ? taken->Describe()
                                      : TypeName(current.GetDataType());
        throw HostError("bad value " + Quoted(text) + " for " + what + ": it takes " + takes);
    }
    // The field's declared range: nothing out of it reaches the document's handlers.
    if (const std::string range = control.RangeRefusal(*probe, row, cell); !range.empty())
        throw HostError("bad value " + Quoted(text) + " for " + what + ": it takes " + range);
}

// Lists the items the control accepts as text and number, for instance "Cash" (1), "Bank" (2). It
// is empty for other types and for an enumeration with no accepted item, and CheckValue then falls
// back to parsing alone.
std::string DocumentRun::EnumChoices(CParsedCtrl& control, const DataObj& current) {
    const auto* value = dynamic_cast<const DataEnum*>(&current);
    if (!value) return "";
    std::string choices;
    for (const DataEnum& item : EnumItems::Items(value->GetTagValue()))
        if (control.IsValidValue(item))
            choices += (choices.empty() ? "" : ", ") + Quoted(EnumItems::GetText(item)) + " (" +
                       std::to_string(item.GetValue()) + ")";
    return choices;
}

void DocumentRun::ChooseOperations(const DocumentDescription& description) {
    CUpdateManager* operations = m_pDocument->GetUpdateManager();
    // Operations the description does not mention are not touched and keep the choice they have.
    for (const auto& [tag, ticked] : description.GetOperations()) {
        if (!operations->HasOperation(tag))
            throw HostError("the document has no operation \"" + tag + "\"" +
                            NearbyNames::Hint(tag, operations->GetTags(), Namespace()));
        operations->SetUserChoice(tag, ticked);
    }
}

// The keeper holds what the save's steps said before the document, back in browse mode, clears
// its information lines.
MessageKeeper& DocumentRun::AttachKeeper() {
    // Has to be attached before the button is pressed, or it would miss the steps it is there to
    // record. The document's client list holds it from here on, and callers copy its messages
    // straight after the pump.
    auto* keeper = new MessageKeeper(m_pDocument);
    m_pDocument->GetClientDocs()->Add(keeper);
    return *keeper;
}

// Presses Save and judges by the form's state whether the record was stored. A refusal throws with
// the reasons given since the press.
void DocumentRun::Save() {
    const MessageKeeper& keeper = AttachKeeper();
    const Mark mark = GetMark();
    const bool pressed = m_pDocument->GetMasterFrame()->GetToolBar()->Press(ID_EXTDOC_SAVE);
    CCommandBus::Get().Pump();
    // Copied now because KeepMessages merges these later with what the document still lists.
    m_KeptMessages = keeper.Kept();
    if (!pressed) throw HostError("the document cannot be saved now" + ReasonsSince(mark));
    // A stored record leaves the form in browse mode with a record on it. Still being in new or
    // edit mode means the save did not go through, even though the button was pressed.
    if (m_pDocument->GetFormMode() != CUiDocument::BROWSE || !m_pDocument->HasRecord())
        throw HostError("the save was refused" + ReasonsSince(mark));
    // The record is stored by now, so this does not throw: the failure is noted and Act goes on to
    // read the record back.
    if (m_pDocument->GetFailedExtraSteps() > 0)
        m_Failure = "the document was saved, but what follows the save failed" + ReasonsSince(mark);
}

// Works like Save, except that success is told by no record being left on the form.
void DocumentRun::Delete() {
    const MessageKeeper& keeper = AttachKeeper();
    const Mark mark = GetMark();
    const bool pressed = m_pDocument->GetMasterFrame()->GetToolBar()->Press(ID_EXTDOC_DELETE);
    CCommandBus::Get().Pump();
    m_KeptMessages = keeper.Kept();
    if (!pressed) throw HostError("the document cannot be deleted now" + ReasonsSince(mark));
    if (m_pDocument->HasRecord()) throw HostError("the deletion was refused" + ReasonsSince(mark));
    // The record is gone already, so the failure is noted and Act still reports what was deleted.
    if (m_pDocument->GetFailedExtraSteps() > 0)
        m_Failure =
            "the document was deleted, but what follows the deletion failed" + ReasonsSince(mark);
}

namespace {
// One object per row, keyed by column name. No grid gives an empty array, and a column without
// data in a row is left out of that row.
Json GridRows(const CBodyEdit* grid) {
    Json lines = Json::array();
    for (int row = 0; grid && row < grid->GetRowCount(); ++row) {
        Json line = Json::object();
        for (const auto& column : grid->GetColumns())
            if (const DataObj* cell = grid->GetCellData(row, *column))
                line[column->GetName()] = DocumentRun::ToJson(*cell);
        lines.push_back(line);
    }
    return lines;
}
}  // namespace

Json DocumentRun::ReadBack() const {
    // m_pGrid is null when no grid was typed into or named, and ReadWindow then takes the window's
    // first one for "lines".
    return ReadWindow(*m_pControls, m_pGrid);
}

// Reads each field and grid of one window. "lines" repeats the rows of the chosen grid, which are
// found under its own key in "grids" as well; the callers pick the parts they need.
Json DocumentRun::ReadWindow(FormControls& controls, CBodyEdit* grid) {
    // Comes before the controls are listed, so that those on tabs nobody has visited are read too.
    controls.OpenAllTabs();
    Json header = Json::object();
    Json grids = Json::object();
    for (CWnd* control : controls.GetAll()) {
        if (const auto* body = dynamic_cast<CBodyEdit*>(control)) {
            if (!grid) grid = const_cast<CBodyEdit*>(body);
            const std::string key = FormControls::KeyOf(*body);
            // The first grid with a key is kept when two share it, and the same goes for the
            // fields below.
            if (!grids.contains(key)) grids[key] = GridRows(body);
        }
        const auto* field = dynamic_cast<CParsedCtrl*>(control);
        if (!field || !field->GetCtrlData()) continue;
        const std::string key = FormControls::KeyOf(*field);
        if (!header.contains(key)) header[key] = ToJson(*field->GetCtrlData());
    }
    return {{"document", nullptr}, {"header", header}, {"lines", GridRows(grid)}, {"grids", grids}};
}

// The index of the first message added after the mark. It relies on the added count going on
// through a clearing of the list. Marked at 10 and now at 13 with 13 listed, it gives 10; if the
// list was cleared and holds the 3 new ones, it gives 0.
size_t DocumentRun::FirstMessageSince(const Mark& mark) const {
    const CMessages& list = *m_pDocument->GetMessages();
    const size_t size = list.GetMessages().size();
    // A procedure clears its list at each step: only what was added since counts.
    const size_t added = list.GetAddedCount();
    // A count below the mark cannot come from adding, so the whole list counts as new. The min
    // keeps the result from going below 0 when some of the added messages were cleared again.
    return added < mark.messages ? 0 : size - std::min(size, added - mark.messages);
}

void DocumentRun::AddNames(FormControls& controls, ControlKind kind,
                           std::vector<std::string>& names) {
    controls.OpenAllTabs();
    for (CWnd* control : controls.GetAll()) {
        const auto* field = dynamic_cast<CParsedCtrl*>(control);
        // A field needs data behind it, the same condition EnterHeader sets, so a suggested name
        // is one that can be typed into.
        const bool wanted = kind == ControlKind::Grid ? dynamic_cast<CBodyEdit*>(control) != nullptr
                            : kind == ControlKind::Button
                                ? dynamic_cast<CPushButton*>(control) != nullptr
                                : field && field->GetCtrlData();
        if (wanted) names.push_back(FormControls::KeyOf(*control));
    }
}

// Covers the other windows as well, because the searches that fail with these suggestions look
// there too.
std::vector<std::string> DocumentRun::Names(ControlKind kind) const {
    std::vector<std::string> names;
    AddNames(*m_pControls, kind, names);
    for (CAbstractFormView* view : OtherViews()) {
        FormControls controls(*view);
        AddNames(controls, kind, names);
    }
    return names;
}

std::string DocumentRun::Namespace() const {
    // Empty once the run's window has closed and the pointer was nulled.
    return m_pDocument ? m_pDocument->GetNamespace().ToString() : std::string();
}

// The windows a name is searched in after the document's own: its further views first, then every
// view of the other documents this run opened. While a loading form is worked on, m_pDocument is
// that form, and the document being entered is among the others.
std::vector<CAbstractFormView*> DocumentRun::OtherViews() const {
    std::vector<CAbstractFormView*> views;
    // After the run's window has closed this gives nothing, so the result has no "windows" then.
    if (!m_pDocument) return views;
    for (CAbstractFormView* view : m_pDocument->GetViews())
        if (view != m_pDocument->GetFirstView()) views.push_back(view);
    if (!m_Opened) return views;
    for (CAbstractFormDoc* open : m_Opened()) {
        // Its further views were added above, and its first view is the one the callers have
        // searched already.
        if (open == m_pDocument) continue;
        for (CAbstractFormView* view : open->GetViews()) views.push_back(view);
    }
    return views;
}

// "lines" is not passed on, as it would repeat the first of the "grids". A view with no document
// gives null for it, and one with no frame an empty title.
Json DocumentRun::OpenedWindows() const {
    Json windows = Json::array();
    for (CAbstractFormView* view : OtherViews()) {
        const auto* owner = view->GetDocumentAs<CAbstractFormDoc>();
        FormControls fields(*view);
        const Json window = ReadWindow(fields, nullptr);
        windows.push_back(
            {{"document", owner ? Json(owner->GetNamespace().ToString()) : Json(nullptr)},
             {"title", view->GetFrame() ? view->GetFrame()->GetTitle() : std::string()},
             {"header", window["header"]},
             {"grids", window["grids"]}});
    }
    return windows;
}

// Describes the report runs from the given index on; none new gives an empty array, and Drive then
// leaves the key out.
Json DocumentRun::ReportRuns(size_t from) {
    Json reports = Json::array();
    const std::vector<ReportRun> runs = CReportRunner::Get().GetRuns();
    for (size_t i = from; i < runs.size(); ++i) {
        const ReportRun& run = runs[i];
        Json params = Json::object();
        for (const CDataObjDescription& param : run.params)
            params[param.GetName()] = ToJson(param.GetValue());
        Json report = {{"report", run.reportNamespace},
                       {"caller", run.callerClass},
                       {"params", params},
                       {"output", run.output}};
        if (!run.pdfFile.empty()) report["pdf"] = run.pdfFile;
        reports.push_back(report);
    }
    return reports;
}

// True for a box flagged as an error or a listed message of that level; warnings do not count. The
// boxes come first because they can still be asked when the document is null.
bool DocumentRun::ErrorsSince(const Mark& mark) const {
    const auto& boxes = m_pAnswers->GetBoxes();
    for (size_t i = mark.boxes; i < boxes.size(); ++i)
        if (boxes[i].error) return true;
    if (!m_pDocument) return false;
    const auto& messages = m_pDocument->GetMessages()->GetMessages();
    for (size_t i = FirstMessageSince(mark); i < messages.size(); ++i)
        if (messages[i].type == CMessages::MSG_ERROR) return true;
    return false;
}

// The stored columns of the master's record by their database names. Local columns and those
// without a data object are left out, and a document without a master record gives an empty
// object.
Json DocumentRun::MasterRecord() const {
    Json columns = Json::object();
    const SqlRecord* record =
        m_pDocument->GetMaster() ? m_pDocument->GetMaster()->GetRecord() : nullptr;
    if (!record) return columns;
    for (const auto& column : record->GetColumns())
        if (!column.local && column.obj) columns[column.name] = ToJson(*column.obj);
    return columns;
}

// Holds the number of boxes shown and of messages ever added, not the length of the message list,
// which can shrink. It belongs to the document current at this moment, so comparing it with
// another one's list means nothing.
DocumentRun::Mark DocumentRun::GetMark() const {
    return {m_pAnswers->GetBoxes().size(), m_pDocument->GetMessages()->GetAddedCount()};
}

// Starts with ": " and joins with "; ", or is empty, so it can be added straight to the end of a
// sentence. A box "No year" followed by messages "No year" and "Run ended" gives ": No year; Run
// ended".
std::string DocumentRun::ReasonsSince(const Mark& mark) const {
    std::string reasons;
    // A procedure that shows its refusal in a box and also lists it gives one reason, once.
    std::vector<std::string> given;
    const auto add = [&reasons, &given](const std::string& text) {
        // Compared without surrounding blanks, so the same reason with a trailing line break is
        // not given twice.
        const std::string reason = Trim(text);
        if (reason.empty() || std::find(given.begin(), given.end(), reason) != given.end()) return;
        given.push_back(reason);
        reasons += (reasons.empty() ? ": " : "; ") + text;
    };
    const auto& boxes = m_pAnswers->GetBoxes();
    for (size_t i = mark.boxes; i < boxes.size(); ++i) add(boxes[i].text);
    if (!m_pDocument) return reasons;
    const auto& messages = m_pDocument->GetMessages()->GetMessages();
    for (size_t i = FirstMessageSince(mark); i < messages.size(); ++i) add(messages[i].text);
    return reasons;
}

void DocumentRun::CollectWarnings() {
    // Warns where the description and the run did not meet: an answer the box did not offer, and
    // answers or files left over. None of these makes the run a failure, since each box got its
    // default or none appeared.
    for (const auto& box : m_pAnswers->GetBoxes())
        if (box.notOffered)
            m_Warnings.push_back("the message box " + Quoted(box.text) + " has no answer " +
                                 Quoted(MessageBoxAnswers::NameOf(box.notOffered)) +
                                 "; it took its default " +
                                 Quoted(MessageBoxAnswers::NameOf(box.answer)));
    if (const size_t unused = m_pAnswers->GetUnusedCount())
        m_Warnings.push_back(std::to_string(unused) +
                             " answer(s) were not used: no further message box asked for one");
    if (const size_t unused = m_pAnswers->GetUnusedFileCount())
        m_Warnings.push_back(std::to_string(unused) +
                             " file(s) were not used: no further file dialog asked for one");
}
