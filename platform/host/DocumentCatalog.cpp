/*
 * Opens registered documents and reports, as JSON, what can be typed into them. List opens the
 * documents one after another for a title and a kind. Describe opens one, has its tabs opened and
 * lets FormReader walk the controls to collect fields, grids, pages and buttons, then adds the
 * toolbar commands, operations and key columns. The helpers work on plain pointers into the open
 * document, so they can be used only while its OpenedDocument is alive.
 */
#include "host/DocumentCatalog.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/FormControls.h"
#include "host/HostError.h"
#include "host/NearbyNames.h"
#include "host/RecordKey.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CBodyEditRows.h"
#include "tbgenlib/CTBToolBar.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/CWizardFormView.h"
#include "tbgenlib/EnumItems.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CBaseApp.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CUpdateManager.h"
#include "tbges/DBTMaster.h"
#include "tbges/DBTObject.h"
#include "tbges/DBTSlave.h"
#include "tbges/HotKeyLink.h"
#include "tboledb/FieldRange.h"
#include "tboledb/SqlRecord.h"

using Json = nlohmann::ordered_json;

namespace {

// The default covers types without a word of their own. DescribeData replaces the word with "time"
// for a DataDate that holds a time of day.
const char* KindOfData(WORD type) {
    switch (type) {
        case DataType::String:
            return "text";
        case DataType::Integer:
        case DataType::Long:
            return "whole number";
        case DataType::Enum:
            return "enumeration";
        case DataType::Double:
            return "number";
        case DataType::Money:
            return "money";
        case DataType::Quantity:
            return "quantity";
        case DataType::Percent:
            return "percent";
        case DataType::Date:
            return "date";
        case DataType::Bool:
            return "true or false";
        default:
            return "value";
    }
}

// The document, opened with its window, closed whatever happens; null when it does not open.
class OpenedDocument {
public:
    OpenedDocument(CTbCommandManager& manager, const std::string& documentNamespace)
        : m_Manager(manager), m_pDocument(manager.RunDocument(documentNamespace, "Default")) {}
    ~OpenedDocument() {
        // A document that did not open leaves a null pointer, and there is nothing to close.
        if (m_pDocument) m_Manager.CloseDocument(m_pDocument);
    }
    // A copy would close the same document a second time.
    OpenedDocument(const OpenedDocument&) = delete;
    OpenedDocument& operator=(const OpenedDocument&) = delete;

    CAbstractFormDoc* Get() const { return m_pDocument; }

private:
    CTbCommandManager& m_Manager;
    CAbstractFormDoc* m_pDocument;
};

std::string KindOf(CAbstractFormDoc& document) {
    // Opened from the record it loads into (`load` of calicore doc), never on its own.
    if (document.GetNamespace().ToString().find(".LoadingForms.") != std::string::npos)
        return "loading form";
    // Tested before the toolbar, so a wizard that also has a batch start button stays a wizard. A
    // document without a view gives a null cast and goes on to the next test.
    if (dynamic_cast<CWizardFormView*>(document.GetFirstView())) return "wizard";
    CBaseFrame* frame = document.GetMasterFrame();
    if (frame && frame->GetToolBar() && frame->GetToolBar()->HasButton(ID_EXTDOC_BATCH_START))
        return "batch";
    return "document";
}

// The records a document stores: its master's and each data block's (a grid's columns are bound
// to its block's prototype row).
std::vector<const SqlRecord*> StoredRecords(const CAbstractFormDoc& document) {
    // The master's record goes in first, which makes it the first place StoredColumn looks. The
    // pointers are borrowed from the document and must not be used after it closes.
    std::vector<const SqlRecord*> records;
    const DBTMaster* master = document.GetMaster();
    if (!master) return records;
    if (master->GetRecord()) records.push_back(master->GetRecord());
    for (const auto& slave : master->GetSlaves())
        if (slave && slave->GetRecord()) records.push_back(slave->GetRecord());
    return records;
}

// "Table.Column" of the stored column `data` is bound to, empty for a field the document keeps
// to itself (a filter, a local column).
std::string StoredColumn(const std::vector<const SqlRecord*>& records, const DataObj& data) {
    for (const SqlRecord* record : records) {
        // The lookup goes by the data object itself, not by a name or a value, so `data` must be
        // the very object the record holds. A local column or a view does not end the search: a
        // later record may still store the field.
        const int index = record->GetIndexFromDataObj(&data);
        if (index < 0 || record->GetAt(index).local || record->IsView()) continue;
        return record->GetTableName() + "." + record->GetAt(index).name;
    }
    return "";
}

// What a field or a column takes: its type, the items of its enumeration, the table its code
// must exist in and the stored column that keeps the code.
void DescribeData(const CParsedCtrl& control, const DataObj& data,
                  const std::vector<const SqlRecord*>& records, Json& into) {
    into["type"] = KindOfData(data.GetDataType());
    // A time of day (a cargo plan's time) is typed as HH:MM:SS, not as a date.
    if (const auto* date = dynamic_cast<const DataDate*>(&data); date && date->IsATime())
        into["type"] = "time";
    // The items of an enumeration are objects with a text and a value, while those of a combo
    // below are plain strings; whoever reads the JSON must expect both.
    if (const auto* value = dynamic_cast<const DataEnum*>(&data)) {
        Json items = Json::array();
        for (const DataEnum& item : EnumItems::Items(value->GetTagValue()))
            items.push_back({{"text", EnumItems::GetText(item)}, {"value", item.GetValue()}});
        into["tag"] = value->GetTagValue();
        // The items of a host enumeration are not known here: their values count up from the
        // tag's first.
        if (items.empty())
            into["firstValue"] = DataEnum::MakeValue(value->GetTagValue(), 0);
        else
            into["items"] = items;
    }
    if (const auto* combo = dynamic_cast<const CXmlCombo*>(&control)) {
        const std::vector<std::string> codes = combo->GetListItems();
        // A combo's own list replaces items set above; an empty list leaves them alone.
        if (!codes.empty()) into["items"] = codes;
    }
    if (const auto* link = dynamic_cast<const HotKeyLink*>(control.GetHotLink())) {
        // A link without an attached record still gets a lookup, with an empty table name.
        const SqlRecord* record = link->GetAttachedRecord();
        into["lookup"] = {{"table", record ? record->GetTableName() : std::string()},
                          {"mustExist", link->IsMustExistData()}};
        const std::string stored = StoredColumn(records, data);
        if (!stored.empty()) into["lookup"]["column"] = stored;
    }
    // Without a positive limit the key is left out rather than written as 0.
    if (control.GetCtrlMaxLen() > 0) into["maxLength"] = control.GetCtrlMaxLen();
}

// Where a field is stored and what its table declares it may hold (FieldRange): `record` owns
// the field's data object (a grid's: the prototype row).
void DescribeRange(const CParsedCtrl& control, const SqlRecord* record, const DataObj& data,
                   Json& into) {
    // Without a record there is no stored column, but the control is still asked for its range.
    const std::string column = record ? record->GetColumnName(&data) : std::string();
    if (!column.empty()) into["stored"] = record->GetTableName() + "." + column;
    const std::optional<FieldRange> range = control.GetTakenRange(record, &data);
    if (!range) return;
    Json described = {{"text", range->Describe()}};
    if (!range->meaning.empty()) described["meaning"] = range->meaning;
    if (range->TakesAnyValue()) described["anyValue"] = range->anyValue;
    // The tests ask whether a bound is declared, not whether it differs from zero: a least of 0 is
    // written as 0.
    if (range->least) described["least"] = *range->least;
    if (range->most) described["most"] = *range->most;
    if (range->whole) described["whole"] = true;
    if (!range->notBefore.empty()) described["notBefore"] = range->notBefore;
    if (!range->characters.empty()) described["characters"] = range->characters;
    if (range->width > 0) described["width"] = range->width;
    if (range->required) described["required"] = true;
    into["range"] = described;
}

// Collects the description of one form and its tabs into four public arrays, which Describe takes
// over once the reading is done. Read and ReadTabs call each other, so tabs inside a tab page are
// read as deep as they go; `page` carries the name of the innermost one and is empty on the main
// view.
class FormReader {
public:
    explicit FormReader(std::vector<const SqlRecord*> records) : m_Records(std::move(records)) {}

    void Read(const CParsedForm& form, const std::string& page) {
        for (const auto& owned : form.GetControls()) {
            CWnd* control = owned.get();
            if (auto* grid = dynamic_cast<CBodyEdit*>(control)) {
                ReadGrid(*grid, page);
            } else if (auto* button = dynamic_cast<CPushButton*>(control)) {
                buttons.push_back({{"name", FormControls::KeyOf(*button)},
                                   {"id", button->GetDlgCtrlID()},
                                   {"text", button->GetWindowText()}});
            } else if (auto* field = dynamic_cast<CParsedCtrl*>(control)) {
                // A control without a data object has nothing to type into and is left out.
                if (const DataObj* data = field->GetCtrlData()) ReadField(*field, *data, page);
            }
            // A separate test, outside the chain above, so a control that one of those branches
            // took is still looked at for tabs.
            if (auto* tabs = dynamic_cast<CTabManager*>(control)) ReadTabs(*tabs);
        }
    }
    void ReadTabs(const CTabManager& tabs) {
        for (int i = 0; i < tabs.GetDialogCount(); ++i) {
            const CTabDialog* dialog = tabs.GetDialog(tabs.GetDialogId(i));
            const std::string named = tabs.GetDialogName(tabs.GetDialogId(i));
            // An unnamed page goes by its id: the id 1200 becomes the name "1200".
            const std::string name = named.empty() ? std::to_string(tabs.GetDialogId(i)) : named;
            Json page = {{"name", name},
                         {"id", tabs.GetDialogId(i)},
                         {"tabs", FormControls::KeyOf(tabs)},
                         {"enabled", tabs.IsDialogEnabled(tabs.GetDialogId(i))}};
            // The caption the user sees, by which the manual names the tab.
            const std::string title = tabs.GetDialogTitle(tabs.GetDialogId(i));
            if (!title.empty()) page["title"] = title;
            // The page is added before its dialog is read, so an outer page precedes the pages
            // nested in it. A page without a dialog is listed all the same, but adds no fields.
            pages.push_back(page);
            if (dialog) Read(*dialog, name);
        }
    }

    Json fields = Json::array();
    Json grids = Json::array();
    Json pages = Json::array();
    Json buttons = Json::array();

private:
    void ReadField(const CParsedCtrl& field, const DataObj& data, const std::string& page) {
        const std::string name = FormControls::KeyOf(field);
        // Fields are told apart by name, and the first one wins: a name met on the main view and
        // again on a tab is described once, without a page.
        if (std::any_of(fields.begin(), fields.end(),
                        [&name](const Json& known) { return known["name"] == name; }))
            return;
        Json described = {{"name", name}, {"id", field.GetDlgCtrlID()}};
        DescribeData(field, data, m_Records, described);
        DescribeRange(field, field.GetRecord(), data, described);
        if (!page.empty()) described["page"] = page;
        if (!field.IsEditClass()) described["readOnly"] = true;
        fields.push_back(described);
    }
    void ReadGrid(const CBodyEdit& grid, const std::string& page) {
        // Rows that are not a DBTObject leave the prototype null; the columns are then described
        // without "stored".
        const auto* rows = dynamic_cast<const DBTObject*>(grid.GetRows());
        const SqlRecord* prototype = rows ? rows->GetRecord() : nullptr;
        Json columns = Json::array();
        for (const auto& column : grid.GetColumns()) {
            Json described = {{"name", column->GetName()},
                              {"id", column->GetCtrlID()},
                              {"title", column->GetTitle()}};
            const CParsedCtrl* control = column->GetParsedCtrl();
            // A column without a control or a data object keeps just its name, id, title and
            // flags.
            if (control && column->GetDataObj()) {
                DescribeData(*control, *column->GetDataObj(), m_Records, described);
                DescribeRange(*control, prototype, *column->GetDataObj(), described);
            }
            if (column->IsReadOnly()) described["readOnly"] = true;
            if (!column->IsVisible()) described["hidden"] = true;
            columns.push_back(described);
        }
        Json described = {{"name", FormControls::KeyOf(grid)}, {"id", grid.GetDlgCtrlID()}};
        if (!page.empty()) described["page"] = page;
        described["columns"] = columns;
        grids.push_back(described);
    }

    // Borrowed from the open document, so the reader must not be used after it closes.
    std::vector<const SqlRecord*> m_Records;
};

Json ToolbarCommands(CBaseFrame& frame) {
    Json commands = Json::array();
    // The main toolbar comes first, then the auxiliary one; either may be missing.
    for (const CTBToolBar* bar : {frame.GetToolBar(), frame.GetAuxToolBar()}) {
        if (!bar) continue;
        for (const auto& button : bar->GetButtons()) {
            if (button.id == 0) continue;
            Json command = {{"id", button.id}, {"text", button.text}, {"image", button.image}};
            if (!button.name.empty()) command["name"] = button.name;
            commands.push_back(command);
        }
    }
    return commands;
}

// The columns --key takes: "browse" when the document finds its record by it alone, "find" when
// its find mode searches it (a record alone holding the value is named by it).
Json KeyColumns(CAbstractFormDoc& document) {
    Json columns = Json::array();
    // A document without a master, or a master without a record, has no key columns and gives an
    // empty array.
    const SqlRecord* record = document.GetMaster() ? document.GetMaster()->GetRecord() : nullptr;
    if (!record) return columns;
    const RecordKey::Usable usable = RecordKey::UsableColumns(document);
    const auto has = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (const auto& column : record->GetColumns()) {
        const bool browse = has(usable.browse, column.name);
        const bool find = has(usable.find, column.name);
        // A column must not be local, must have a data object and must be in at least one of the
        // two lists. One in both gets both flags; a flag that does not hold is left out, not
        // written as false.
        if (column.local || !column.obj || (!browse && !find)) continue;
        Json described = {{"name", column.name}, {"type", KindOfData(column.obj->GetDataType())}};
        if (browse) described["browse"] = true;
        if (find) described["find"] = true;
        columns.push_back(described);
    }
    return columns;
}

}  // namespace

namespace {
// The document's own title, or the last part of its namespace when it has none.
std::string TitleOf(const CAbstractFormDoc& document) {
    if (!document.GetTitle().empty()) return document.GetTitle();
    const std::string name = document.GetNamespace().ToString();
    // ERP.Sales.Documents.Invoice gives Invoice. Without a dot rfind returns npos, and npos + 1
    // wraps to 0, so the whole name is kept.
    return name.substr(name.rfind('.') + 1);
}
}  // namespace

// Templates of other types are passed over, and a namespace that several templates share is listed
// once, at its first place in the template list.
std::vector<std::string> DocumentCatalog::Namespaces() {
    std::vector<std::string> namespaces;
    for (const auto& docTemplate : AfxGetBaseApp()->GetTemplates()) {
        if (docTemplate->GetNamespace().GetType() != CTBNamespace::DOCUMENT) continue;
        const std::string name = docTemplate->GetNamespace().ToString();
        if (std::find(namespaces.begin(), namespaces.end(), name) == namespaces.end())
            namespaces.push_back(name);
    }
    return namespaces;
}

Json DocumentCatalog::List() {
    Json listed = Json::array();
    for (const std::string& name : Namespaces()) {
        // Taken before opening, so that only lines logged since then count: with 12 lines before
        // and 14 after, the last line is given as the reason; with 12 still, the fixed text is
        // used.
        const size_t logMark = ApplicationContext::Get().GetLog().size();
        // Closed at the end of each turn of the loop, so the documents are not all open together.
        const OpenedDocument opened(m_Manager, name);
        Json entry = {{"namespace", name}};
        if (CAbstractFormDoc* document = opened.Get()) {
            entry["title"] = TitleOf(*document);
            entry["kind"] = KindOf(*document);
        } else {
            // A document that does not open stays in the list with its error, and the loop goes
            // on.
            const auto log = ApplicationContext::Get().GetLog();
            entry["error"] = logMark < log.size() ? log.back() : "it does not open";
        }
        listed.push_back(entry);
    }
    return listed;
}

void DocumentCatalog::RequireRegistered(const std::string& documentNamespace) {
    // Checked apart from opening, so that an unknown name gets a hint of similar ones instead of
    // the general message that the document cannot be opened.
    if (AfxGetBaseApp()->FindTemplate(documentNamespace)) return;
    throw HostError(
        "cannot open the document " + documentNamespace + ": no loaded library registers it" +
        NearbyNames::Hint(documentNamespace, Namespaces()) + " (calicore list lists them)");
}

Json DocumentCatalog::Describe(const std::string& documentNamespace) {
    RequireRegistered(documentNamespace);
    // Declared before the reader and thus destroyed after it; the document is closed also when one
    // of the checks below throws.
    const OpenedDocument opened(m_Manager, documentNamespace);
    CAbstractFormDoc* document = opened.Get();
    // Its reasons are on standard error already, as the program echoes the log.
    if (!document) throw HostError("cannot open the document " + documentNamespace);
    CAbstractFormView* view = document->GetFirstView();
    CBaseFrame* frame = document->GetMasterFrame();
    // Both are needed: the view holds the controls, the frame the toolbars.
    if (!view || !frame) throw HostError("the document " + documentNamespace + " has no window");
    // Must come before the reading, since FormReader takes no fields from a page whose dialog is
    // missing.
    FormControls(*view).OpenAllTabs();
    FormReader reader(StoredRecords(*document));
    reader.Read(*view, "");
    // A wizard's pages are a tab manager of the view's own, not one of its controls.
    if (const auto* wizard = dynamic_cast<CWizardFormView*>(view); wizard && wizard->GetPages()) {
        const auto& controls = view->GetControls();
        // Pages are not checked for duplicates, so reading a manager that the view also holds as a
        // control would list its pages twice.
        const bool read = std::any_of(controls.begin(), controls.end(), [wizard](const auto& c) {
            return c.get() == wizard->GetPages();
        });
        if (!read) reader.ReadTabs(*wizard->GetPages());
    }
    Json described = {{"document", document->GetNamespace().ToString()},
                      {"title", TitleOf(*document)},
                      {"kind", KindOf(*document)}};
    described["fields"] = reader.fields;
    described["grids"] = reader.grids;
    described["pages"] = reader.pages;
    described["commands"] = ToolbarCommands(*frame);
    described["buttons"] = reader.buttons;
    Json operations = Json::array();
    for (const std::string& tag : document->GetUpdateManager()->GetTags())
        operations.push_back(tag);
    described["operations"] = operations;
    described["key"] = KeyColumns(*document);
    return described;
}
