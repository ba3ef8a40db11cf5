#include "host/DocumentRun.h"

#include <cmath>

#include "host/FormControls.h"
#include "host/HostError.h"
#include "host/MessageBoxAnswers.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataDate.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CTBToolBar.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"

using Json = nlohmann::ordered_json;

namespace {
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

const char* TypeName(WORD type) {
    switch (type) {
        case DataType::Integer:
        case DataType::Long:
            return "a whole number";
        case DataType::Enum:
            return "an enumeration value (a whole number)";
        case DataType::Double:
        case DataType::Money:
        case DataType::Quantity:
        case DataType::Percent:
            return "a number";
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
    return std::round(value * scale) / scale;
}

// The document goes with the run, saved or not: unsaved changes are dropped.
class OpenDocument {
public:
    OpenDocument(CTbCommandManager& manager, CAbstractFormDoc* document)
        : m_Manager(manager), m_pDocument(document) {}
    ~OpenDocument() {
        if (m_pDocument) m_Manager.CloseDocument(m_pDocument);
    }
    OpenDocument(const OpenDocument&) = delete;
    OpenDocument& operator=(const OpenDocument&) = delete;

private:
    CTbCommandManager& m_Manager;
    CAbstractFormDoc* m_pDocument;
};
}  // namespace

Json DocumentRun::ToJson(const DataObj& value) {
    const DbValue stored = value.GetDbValue();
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
            if (real) return Rounded(*real, 1e6);
            break;
        case DataType::Double:
            if (real) return Rounded(*real, 1e9);
            break;
        case DataType::Date:
            if (value.IsEmpty()) return nullptr;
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
    // The run's objects live on this call's stack.
    struct Forget {
        DocumentRun& run;
        ~Forget() {
            run.m_pDocument = nullptr;
            run.m_pControls = nullptr;
            run.m_pGrid = nullptr;
            run.m_pAnswers = nullptr;
        }
    } forget{*this};
    MessageBoxAnswers answers(description.GetAnswers(), description.GetFiles());
    m_pAnswers = &answers;
    m_Warnings.clear();

    const size_t logMark = ApplicationContext::Get().GetLog().size();
    CAbstractFormDoc* document = m_Manager.RunDocument(documentNamespace, "Default");
    if (!document) {
        std::string reason;
        const auto log = ApplicationContext::Get().GetLog();
        for (size_t i = logMark; i < log.size(); ++i)
            reason += (reason.empty() ? "" : "; ") + log[i];
        throw HostError("cannot open the document " + documentNamespace +
                        (reason.empty() ? "" : ": " + reason));
    }
    OpenDocument open(m_Manager, document);
    m_pDocument = document;
    CAbstractFormView* view = document->GetFirstView();
    CBaseFrame* frame = document->GetMasterFrame();
    if (!view || !frame)
        throw HostError("the document " + documentNamespace + " has no window to enter data in");
    FormControls controls(*view);
    m_pControls = &controls;

    const Mark mark = GetMark();
    frame->GetToolBar()->Press(ID_EXTDOC_NEW);
    CCommandBus::Get().Pump();
    if (document->GetFormMode() != CUiDocument::NEW)
        throw HostError("the document did not start a new record" + ReasonsSince(mark));

    if (description.LinesFirst()) {
        EnterLines(description);
        EnterHeader(description.GetHeader());
    } else {
        EnterHeader(description.GetHeader());
        EnterLines(description);
    }
    Save();

    Json stored = ReadBack();
    stored["document"] = document->GetNamespace().ToString();
    Json boxes = Json::array();
    for (const auto& box : answers.GetBoxes())
        boxes.push_back({{"text", box.text},
                         {"answer", MessageBoxAnswers::NameOf(box.answer)},
                         {"default", box.byDefault}});
    stored["boxes"] = boxes;
    Json messages = Json::array();
    for (const auto& message : document->GetMessages()->GetMessages())
        messages.push_back({{"type", LevelName(message.type)}, {"text", message.text}});
    stored["messages"] = messages;
    CollectWarnings();
    return stored;
}

void DocumentRun::EnterHeader(const DocumentDescription::Fields& fields) {
    for (const auto& [key, value] : fields) {
        const std::string what = "the field " + Quoted(key);
        CWnd* found = m_pControls->Find(key);
        if (!found)
            throw HostError("unknown field " + Quoted(key) +
                            ": the document has no control of that name or id");
        auto* control = dynamic_cast<CParsedCtrl*>(found);
        if (!control || !control->GetCtrlData())
            throw HostError(Quoted(key) + " is not a field that takes a value");
        Type(*control, value, what);
    }
}

void DocumentRun::EnterLines(const DocumentDescription& description) {
    const std::string& name = description.GetGrid();
    if (description.GetLines().empty() && name.empty()) return;
    CBodyEdit* grid =
        name.empty() ? m_pControls->FirstGrid() : dynamic_cast<CBodyEdit*>(m_pControls->Find(name));
    if (!grid)
        throw HostError(name.empty() ? std::string("the document has no grid for the lines")
                                     : "unknown grid " + Quoted(name));
    m_pGrid = grid;
    const std::string gridName = FormControls::KeyOf(*grid);
    int number = 0;
    for (const auto& line : description.GetLines()) {
        const std::string where = "line " + std::to_string(++number);
        const Mark mark = GetMark();
        const int row = grid->AddRow();
        CCommandBus::Get().Pump();
        if (row < 0)
            throw HostError(where + ": the grid " + Quoted(gridName) + " takes no new row" +
                            ReasonsSince(mark));
        for (const auto& [column, value] : line)
            TypeCell(*grid, row, column, value, where + ", column " + Quoted(column));
    }
}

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
        CheckValue(*control.GetCtrlData(), value.text, what);
        typed = control.SetUserValue(value.text);
    }
    CCommandBus::Get().Pump();
    if (!typed) throw HostError(what + " refused " + Quoted(value.text) + ReasonsSince(mark));
}

void DocumentRun::TypeCell(CBodyEdit& grid, int row, const std::string& column,
                           const DocumentDescription::Value& value, const std::string& what) {
    const ColumnInfo* info = FormControls::FindColumn(grid, column);
    if (!info)
        throw HostError(what + ": unknown column: the grid " + Quoted(FormControls::KeyOf(grid)) +
                        " has no column of that name or id");
    if (!grid.IsCellEditable(row, *info))
        throw HostError(what + " cannot be changed now (it is read-only or hidden)");
    CheckValue(*grid.GetCellData(row, *info), value.text, what);
    const Mark mark = GetMark();
    const bool typed = grid.SetCellValue(row, info->GetCtrlID(), value.text);
    CCommandBus::Get().Pump();
    if (!typed) throw HostError(what + " refused " + Quoted(value.text) + ReasonsSince(mark));
}

void DocumentRun::CheckValue(const DataObj& current, const std::string& text,
                             const std::string& what) {
    const auto probe = current.Clone();
    if (!CParsedCtrl::ParseText(*probe, text))
        throw HostError("bad value " + Quoted(text) + " for " + what + ": it takes " +
                        TypeName(current.GetDataType()));
}

void DocumentRun::Save() {
    const Mark mark = GetMark();
    const bool pressed = m_pDocument->GetMasterFrame()->GetToolBar()->Press(ID_EXTDOC_SAVE);
    CCommandBus::Get().Pump();
    if (!pressed) throw HostError("the document cannot be saved now" + ReasonsSince(mark));
    if (m_pDocument->GetFormMode() != CUiDocument::BROWSE || !m_pDocument->HasRecord())
        throw HostError("the save was refused" + ReasonsSince(mark));
}

Json DocumentRun::ReadBack() const {
    m_pControls->OpenAllTabs();
    Json header = Json::object();
    CBodyEdit* grid = m_pGrid;
    for (CWnd* control : m_pControls->GetAll()) {
        if (!grid) grid = dynamic_cast<CBodyEdit*>(control);
        const auto* field = dynamic_cast<CParsedCtrl*>(control);
        if (!field || !field->GetCtrlData()) continue;
        const std::string key = FormControls::KeyOf(*field);
        if (!header.contains(key)) header[key] = ToJson(*field->GetCtrlData());
    }
    Json lines = Json::array();
    for (int row = 0; grid && row < grid->GetRowCount(); ++row) {
        Json line = Json::object();
        for (const auto& column : grid->GetColumns())
            if (const DataObj* cell = grid->GetCellData(row, *column))
                line[column->GetName()] = ToJson(*cell);
        lines.push_back(line);
    }
    return {{"document", nullptr}, {"header", header}, {"lines", lines}};
}

DocumentRun::Mark DocumentRun::GetMark() const {
    return {m_pAnswers->GetBoxes().size(), m_pDocument->GetMessages()->GetMessages().size()};
}

std::string DocumentRun::ReasonsSince(const Mark& mark) const {
    std::string reasons;
    const auto add = [&reasons](const std::string& text) {
        if (text.empty()) return;
        reasons += (reasons.empty() ? ": " : "; ") + text;
    };
    const auto& boxes = m_pAnswers->GetBoxes();
    for (size_t i = mark.boxes; i < boxes.size(); ++i) add(boxes[i].text);
    const auto& messages = m_pDocument->GetMessages()->GetMessages();
    for (size_t i = mark.messages; i < messages.size(); ++i) add(messages[i].text);
    return reasons;
}

void DocumentRun::CollectWarnings() {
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
