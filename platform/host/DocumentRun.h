#pragma once
// Drives a document as a user would: runs it by namespace through the command manager, starts
// a new record from the toolbar (or browses a stored one and presses Edit or Delete), types the
// header fields into their controls and the lines into the cells of the grid (so the
// value-changed notifications reach the document and its client documents), answers the
// message boxes, presses Save and reads back what was stored. Batch procedures and wizards
// are driven the same way, their pages with Next and their run with Start.
//
// The document runs with its window, which here is the user-interface model and no screen:
// without one it would have no controls to type into, and its message boxes would take their
// defaults without asking.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/DocumentDescription.h"
#include "tbgeneric/CMessages.h"
#include "tbgenlib/WinDefs.h"

class CAbstractFormDoc;
class CAbstractFormView;
class ChartPicture;
class CBodyEdit;
class CParsedCtrl;
class CTabManager;
class CTbCommandManager;
class DataObj;
class FormControls;
class MessageBoxAnswers;
class MessageKeeper;
class RecordKey;
class SqlRecord;

class DocumentRun {
public:
    explicit DocumentRun(CTbCommandManager& manager) : m_Manager(manager) {}

    // A new record: New, the fields typed, Save. The stored document: {"document", "header",
    // "lines", "record" (the master record's stored columns), "boxes", "messages"}. Throws
    // HostError naming the field, or giving the document's reasons, when the document cannot be
    // opened, a field is unknown or takes no such value, or the save is refused; nothing is stored
    // then.
    nlohmann::ordered_json Run(const std::string& documentNamespace,
                               const DocumentDescription& description);
    // The stored record of the key: browsed, Edit, the fields typed (lines change the rows
    // they name, or are appended), Save. As Run.
    nlohmann::ordered_json Edit(const std::string& documentNamespace, const RecordKey& key,
                                const DocumentDescription& description);
    // The stored record of the key deleted from the toolbar: {"document", "deleted": {"header",
    // "lines"} as it was, "boxes", "messages"}. Throws HostError when the deletion is refused.
    nlohmann::ordered_json Delete(const std::string& documentNamespace, const RecordKey& key,
                                  const DocumentDescription& description);
    // A new record filled by the document's own import: New, the import's toolbar command with
    // `file` for its file dialog, then the description typed and Save when the import left
    // the record to complete (its save refused, the import command no longer offered), or
    // Edit, the description typed and Save when the import saved it and the description types
    // something. As Run; throws HostError with the reasons when the import refused the file.
    nlohmann::ordered_json Import(const std::string& documentNamespace, UINT importCommand,
                                  const std::string& file, const DocumentDescription& description);
    // The stored record of the key, as Run prints it.
    nlohmann::ordered_json Show(const std::string& documentNamespace, const RecordKey& key);
    // A batch procedure or wizard: its fields and grids typed, its pages typed with Next
    // between them, its commands pressed (the Start button, which is Finish on a wizard,
    // without any). {"document", "header", "lines", "boxes", "messages", "opened"}, where
    // "opened" lists the documents the run left open for the user (closed when the run
    // ends, their unsaved data dropped); "closed": true when the procedure closed its own
    // window. GetFailure says whether it failed or stopped.
    nlohmann::ordered_json RunBatch(const std::string& documentNamespace,
                                    const DocumentDescription& description);

    // After a batch run that succeeded, the picture of a chart of its window is written; a
    // chart that drew nothing, or a picture not written, fails the run.
    void SetPicture(const ChartPicture* picture) { m_pPicture = picture; }

    // What the user should know about a run that succeeded: answers that went unused or that
    // a box did not offer.
    const std::vector<std::string>& GetWarnings() const { return m_Warnings; }
    // Empty unless the last run failed without throwing: a save committed whose later steps
    // (the postings that follow it) failed, or a batch that failed or was stopped.
    const std::string& GetFailure() const { return m_Failure; }

    // A data object's value as JSON: text, a number, true/false, a date as "YYYY-MM-DD" (with
    // the time when it has one), null for the empty date.
    static nlohmann::ordered_json ToJson(const DataObj& value);

private:
    enum class Action { New, Edit, Delete, Show, Batch, Import };
    struct Mark {
        size_t boxes;
        // Messages ever added to the document's list (CMessages::GetAddedCount).
        size_t messages;
    };

    nlohmann::ordered_json Drive(const std::string& documentNamespace, Action action,
                                 const RecordKey* key, const DocumentDescription& description);
    void Act(Action action, const RecordKey* key, const std::string& documentNamespace,
             const DocumentDescription& description, nlohmann::ordered_json& result);
    void Press(UINT command, const char* what);
    void RunImport(const DocumentDescription& description);
    // A batch run's pages and commands, then whether it failed; m_pDocument is null when the
    // procedure closed its window.
    void RunBatchSteps(const DocumentDescription& description, nlohmann::ordered_json& result);
    // A batch run that failed on what was typed or pressed: the reason kept as its failure,
    // its messages and what its window shows as a run that ends does.
    void EndFailedBatch(const std::string& reason, nlohmann::ordered_json& result);
    void EnterPage(const DocumentDescription::Page& page);
    // The window's page with the description's loads between its header and its lines.
    void EnterPageAndLoads(const DocumentDescription& description);
    // A loading form run from the document: the documents ticked, Start. Throws HostError
    // when the form cannot be opened, does not offer a document or does not load.
    void RunLoad(const DocumentDescription::Load& load);
    static int FindListedDocument(const CBodyEdit& grid,
                                  const DocumentDescription::Load::Document& document);
    void EnterHeader(const DocumentDescription::Fields& fields);
    void EnterLines(const DocumentDescription::Page& page);
    void EnterLine(CBodyEdit& grid, const DocumentDescription::Line& line,
                   const std::string& where);
    void Save();
    MessageKeeper& AttachKeeper();
    // The user's ticks of the save's follow-up operations; an unknown tag is an error.
    void ChooseOperations(const DocumentDescription& description);
    void Delete();
    void RunPages(const DocumentDescription& description);
    CTabManager* FirstTabManager() const;
    void RunCommands(const std::vector<DocumentDescription::Command>& commands);
    void PressBeforeSave(const std::vector<DocumentDescription::Command>& commands);
    void PressCommand(const std::string& command);
    // Takes the document's messages as they are now, for the result.
    void KeepMessages();
    // Adds to them the messages added since they were last taken.
    void KeepNewMessages();
    nlohmann::ordered_json ReadBack() const;
    // The fields and grids of a window: {"document": null, "header", "lines" (of `grid`, or the
    // first grid), "grids"}.
    static nlohmann::ordered_json ReadWindow(FormControls& controls, CBodyEdit* grid);
    void ClickChart(const DocumentDescription::ChartClick& click);
    // The stored columns of the master record: its id and what the window does not show.
    nlohmann::ordered_json MasterRecord() const;
    // The windows besides the document's own: those it opened (a pop-up, the customer's
    // containers), then those of the documents the run opened (the plants a button shows).
    std::vector<CAbstractFormView*> OtherViews() const;
    // The names of the fields, grids or push buttons of the document's windows, for an
    // unknown name's nearby ones; and the document's namespace, for "calicore describe".
    enum class ControlKind { Field, Grid, Button };
    std::vector<std::string> Names(ControlKind kind) const;
    static void AddNames(FormControls& controls, ControlKind kind, std::vector<std::string>& names);
    std::string Namespace() const;
    // What each of them shows: [{"document", "title", "header", "grids"}].
    nlohmann::ordered_json OpenedWindows() const;
    // The reports run since the mark: [{"report", "caller", "params", "output"[, "pdf"]}].
    static nlohmann::ordered_json ReportRuns(size_t from);

    void Type(CParsedCtrl& control, const DocumentDescription::Value& value,
              const std::string& what);
    void TypeCell(CBodyEdit& grid, int row, const std::string& column,
                  const DocumentDescription::Value& value, const std::string& what);
    static void CheckValue(CParsedCtrl& control, const DataObj& current, const std::string& text,
                           const std::string& what, const SqlRecord* row = nullptr,
                           const DataObj* cell = nullptr);
    // "\"Note\" (3538944), \"Goods\" (3538947)": the items an enumeration's control takes;
    // empty for another value, or an enumeration whose items are not listed.
    static std::string EnumChoices(CParsedCtrl& control, const DataObj& current);
    Mark GetMark() const;
    // The position in the document's message list of the first message added since the mark.
    size_t FirstMessageSince(const Mark& mark) const;
    // The boxes shown and the messages added since the mark (the boxes alone once the
    // document has closed).
    std::string ImportFileShown() const;
    // Whether a reason given since the mark ends naming a field the user can type.
    bool NamesTypeableField(const Mark& mark) const;
    bool IsTypeableField(const std::string& reason) const;
    std::string ReasonsSince(const Mark& mark) const;
    // A box shown with the error icon, or an error among the messages added, since the mark.
    bool ErrorsSince(const Mark& mark) const;
    void CollectWarnings();

    CTbCommandManager& m_Manager;
    CAbstractFormDoc* m_pDocument = nullptr;
    MessageBoxAnswers* m_pAnswers = nullptr;
    FormControls* m_pControls = nullptr;
    CBodyEdit* m_pGrid = nullptr;
    // The documents opened since the run began, while it runs.
    std::function<std::vector<CAbstractFormDoc*>()> m_Opened;
    const ChartPicture* m_pPicture = nullptr;
    UINT m_nImportCommand = 0;
    std::string m_ImportFile;
    std::vector<std::string> m_Warnings;
    // What the document's messages held when the steps of its last save or deletion were done.
    std::vector<CMessages::Message> m_KeptMessages;
    std::string m_Failure;
    nlohmann::ordered_json m_Messages;
    Mark m_MessagesKept{0, 0};
};
