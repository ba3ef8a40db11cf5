#pragma once
// Enters a document as a user would: runs it by namespace through the command manager, starts
// a new record from the toolbar, types the header fields into their controls and the lines into
// the cells of the grid (so the value-changed notifications reach the document and its client
// documents), answers the message boxes, presses Save and reads back what was stored.
//
// The document runs with its window, which here is the user-interface model and no screen:
// without one it would have no controls to type into, and its message boxes would take their
// defaults without asking.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/DocumentDescription.h"

class CAbstractFormDoc;
class CBodyEdit;
class CParsedCtrl;
class CTbCommandManager;
class DataObj;
class FormControls;
class MessageBoxAnswers;

class DocumentRun {
public:
    explicit DocumentRun(CTbCommandManager& manager) : m_Manager(manager) {}

    // The stored document: {"document", "header", "lines", "boxes", "messages"}. Throws
    // HostError naming the field, or giving the document's reasons, when the document cannot
    // be opened, a field is unknown or takes no such value, or the save is refused; nothing
    // is stored then.
    nlohmann::ordered_json Run(const std::string& documentNamespace,
                               const DocumentDescription& description);
    // What the user should know about a run that succeeded: answers that went unused or that
    // a box did not offer.
    const std::vector<std::string>& GetWarnings() const { return m_Warnings; }

    // A data object's value as JSON: text, a number, true/false, a date as "YYYY-MM-DD" (with
    // the time when it has one), null for the empty date.
    static nlohmann::ordered_json ToJson(const DataObj& value);

private:
    struct Mark {
        size_t boxes;
        size_t messages;
    };

    void EnterHeader(const DocumentDescription::Fields& fields);
    void EnterLines(const DocumentDescription& description);
    void Save();
    nlohmann::ordered_json ReadBack() const;

    void Type(CParsedCtrl& control, const DocumentDescription::Value& value,
              const std::string& what);
    void TypeCell(CBodyEdit& grid, int row, const std::string& column,
                  const DocumentDescription::Value& value, const std::string& what);
    static void CheckValue(const CParsedCtrl& control, const DataObj& current,
                           const std::string& text, const std::string& what);
    Mark GetMark() const;
    // The boxes shown and the messages added since the mark.
    std::string ReasonsSince(const Mark& mark) const;
    void CollectWarnings();

    CTbCommandManager& m_Manager;
    CAbstractFormDoc* m_pDocument = nullptr;
    MessageBoxAnswers* m_pAnswers = nullptr;
    FormControls* m_pControls = nullptr;
    CBodyEdit* m_pGrid = nullptr;
    std::vector<std::string> m_Warnings;
};
