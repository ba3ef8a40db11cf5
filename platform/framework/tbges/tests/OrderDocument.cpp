/*
 * Implements a small order document whose behaviour can be scripted and logged. Three data blocks
 * tie the records to their tables: the master finds an order by number, and the note and the lines
 * follow it through its OrderId. The view, its tabs and the grid link controls to the fields of
 * those same records, so the document's value-changed handlers work on what the controls show.
 * Client documents attached through the add-on write each event to one shared script object and
 * take their return values from it. The data blocks must be attached before the header, line or
 * note getters are used.
 */
#include "OrderDocument.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CUpdateManager.h"
#include "tbges/CUpdateMngObject.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlTable.h"

namespace ordertest {

// DYNCREATE classes are created from their runtime class, which needs a constructor callable
// without arguments; the records get one from init = true. The data blocks need a document, so
// they are DYNAMIC and built with new in OnAttachData.
IMPLEMENT_DYNCREATE(TOrder, SqlRecord)
IMPLEMENT_DYNCREATE(TOrderNote, SqlRecord)
IMPLEMENT_DYNCREATE(TOrderLine, SqlRecord)
IMPLEMENT_DYNCREATE(TOrderLog, SqlRecord)
IMPLEMENT_DYNAMIC(DBTOrder, DBTMaster)
IMPLEMENT_DYNAMIC(DBTOrderNote, DBTSlave)
IMPLEMENT_DYNAMIC(DBTOrderLines, DBTSlaveBuffered)
IMPLEMENT_DYNCREATE(DOrder, CAbstractFormDoc)
IMPLEMENT_DYNCREATE(OrderView, CMasterFormView)
IMPLEMENT_DYNCREATE(CDFirst, CClientDoc)
IMPLEMENT_DYNCREATE(CDSecond, CClientDoc)
IMPLEMENT_DYNCREATE(CDFamily, CClientDoc)

Script& TheScript() {
    // Built at the first call and shared by every caller, so entries stay from one test to the
    // next until they are cleared.
    static Script script;
    return script;
}

void Log(const std::string& line) {
    TheScript().log.push_back(line);
}

void WriteLog(const std::string& text) {
    // The text travels as a bound parameter, so quotes in it need no escaping.
    AfxGetDefaultSqlConnection()->Execute("INSERT INTO TT_OrderLog (Text) VALUES (?)", {text});
}

std::vector<std::string> LoggedRows() {
    std::vector<std::string> rows;
    // Sorted explicitly, because SQL promises no row order without ORDER BY.
    for (const auto& row :
         AfxGetDefaultSqlConnection()->Query("SELECT Text FROM TT_OrderLog ORDER BY rowid"))
        rows.push_back(std::get<std::string>(row[0]));
    return rows;
}

// Records.

TOrder::TOrder(bool init) : SqlRecord(GetStaticName()) {
    Number.SetUpperCase();
    Customer.SetUpperCase();
    // A virtual call inside a constructor runs this class's own version, so a class derived from
    // TOrder would have to bind its extra fields itself.
    BindRecord();
    if (init) Init();
}

void TOrder::BindRecord() {
    // Positions are consecutive, and EndBindData gets the one after the last field: starting from
    // 0, the five fields take 0 to 4 and i ends at 5. A new field goes before EndBindData.
    int i = GetBindPosition();
    BindDataObj(i++, "OrderId", OrderId);
    BindDataObj(i++, "Number", Number);
    BindDataObj(i++, "Customer", Customer);
    BindDataObj(i++, "Notes", Notes);
    BindDataObj(i++, "Total", Total);
    EndBindData(i);
}

TOrderNote::TOrderNote(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

void TOrderNote::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "OrderId", OrderId);
    BindDataObj(i++, "Text", Text);
    EndBindData(i);
}

TOrderLine::TOrderLine(bool init) : SqlRecord(GetStaticName()) {
    Item.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TOrderLine::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "OrderId", OrderId);
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "Item", Item);
    BindDataObj(i++, "Qty", Qty);
    EndBindData(i);
}

TOrderLog::TOrderLog(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

void TOrderLog::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Text", Text);
    EndBindData(i);
}

// Data blocks.

DBTOrder::DBTOrder(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TOrder), document, "Order") {}

// The filter is on Number, not OrderId. The name P1 must match the one OnPrepareQuery fills in.
void DBTOrder::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetOrder()->Number, "P1");
}

void DBTOrder::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetOrder()->Number);
}

void DBTOrder::OnPreparePrimaryKey() {
    SqlConnection* connection = GetDocument()->GetUpdatableSqlSession()->GetSqlConnection();
    // MAX over an empty table is NULL, which COALESCE turns into 0, so the first order gets id 1;
    // with ids 1 and 7 stored, the next is 8.
    const auto rows = connection->Query("SELECT COALESCE(MAX(OrderId), 0) + 1 FROM TT_Order");
    GetOrder()->OrderId = static_cast<std::int32_t>(std::get<long long>(rows.at(0).at(0)));
}

bool DBTOrder::OnCheckPrimaryKey() {
    if (!GetOrder()->Number.IsEmpty()) return true;
    // The error carries the field's address as well as the text, which ties the message to the
    // empty number.
    SetError("The order needs a number", &GetOrder()->Number);
    return false;
}

void DBTOrder::OnDisableControlsForEdit() {
    // Number is the value the master query searches by, so it is locked while an existing order is
    // edited.
    GetOrder()->Number.SetReadOnly();
}

DBTOrderNote::DBTOrderNote(CAbstractFormDoc* document)
    : DBTSlave(RUNTIME_CLASS(TOrderNote), document, "Note") {}

void DBTOrderNote::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetNote()->OrderId, "P1");
}

void DBTOrderNote::OnPrepareQuery() {
    // The value comes from the master's record at each call, so the master must already hold its
    // order.
    m_pTable->SetParamValue("P1", dynamic_cast<TOrder*>(GetMasterRecord())->OrderId);
}

void DBTOrderNote::OnPreparePrimaryKey() {
    // For a new order the master's OnPreparePrimaryKey must have set the id before this copies it.
    GetNote()->OrderId = dynamic_cast<TOrder*>(GetMasterRecord())->OrderId;
}

DBTOrderLines::DBTOrderLines(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TOrderLine), document, "Lines") {}

void DBTOrderLines::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetPrototype()->OrderId, "P1");
    // Sorting on Line brings the rows back in the order of their numbers.
    m_pTable->AddSortColumn(GetPrototype()->Line);
}

void DBTOrderLines::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", dynamic_cast<TOrder*>(GetMasterRecord())->OrderId);
}

void DBTOrderLines::OnPreparePrimaryKey(int row, SqlRecord* record) {
    auto* line = dynamic_cast<TOrderLine*>(record);
    line->OrderId = dynamic_cast<TOrder*>(GetMasterRecord())->OrderId;
    line->Line = row + 1;
}

DataObj* DBTOrderLines::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* line = dynamic_cast<TOrderLine*>(record);
    // Unlike the master's check, this returns the offending field, and null means the row is
    // accepted.
    return line->Item.IsEmpty() ? &line->Item : nullptr;
}

void DBTOrderLines::Renumber(int from) {
    for (int i = from; i < GetSize(); ++i) GetLine(i)->Line = i + 1;
}

void DBTOrderLines::OnAfterInsertRow(int row, SqlRecord*) {
    Renumber(row);
}

void DBTOrderLines::OnAfterDeleteRow(int row) {
    Renumber(row);
}

DataObj* DBTOrderLines::GetDuplicateKeyPos(SqlRecord* record) {
    // The duplicate is reported on Item, although the key prepared for a row is OrderId and Line.
    return &dynamic_cast<TOrderLine*>(record)->Item;
}

std::string DBTOrderLines::GetDuplicateKeyMsg(SqlRecord* record) {
    auto* line = dynamic_cast<TOrderLine*>(record);
    return cwsprintf("Duplicate item %s at line %d", line->Item.GetString().c_str(),
                     int(line->Line));
}

// The document.

bool ADMOrderObj::IsADMClass(const std::string& admClass) const {
    // Matches this interface's name regardless of case, then falls back to the names the base
    // class knows.
    return EqualNoCase(admClass, admADMOrderObj) || ADMObj::IsADMClass(admClass);
}

DOrder::DOrder() {
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_CUSTOMER,
                 [this] {
                     Log("document customer");
                     // Replaces whatever the notes held: customer ACME gives "for ACME".
                     GetHeader()->Notes = "for " + GetHeader()->Customer.GetString();
                 })
        .Control(EN_VALUE_CHANGED, IDC_LINE_QTY, [this] {
            // Summed afresh from all rows instead of adjusted by the change, so quantities 2 and 3
            // give 5 and no rows give 0.
            double total = 0;
            for (int i = 0; i < GetLinesDBT()->GetSize(); ++i)
                total += GetLinesDBT()->GetLine(i)->Qty;
            GetHeader()->Total = total;
        });
}

bool DOrder::OnAttachData() {
    // The master goes first, because the two slaves are attached to it through GetMaster().
    Attach(new DBTOrder(this));
    GetMaster()->Attach(new DBTOrderNote(this));
    GetMaster()->Attach(new DBTOrderLines(this));
    return true;
}

TOrder* DOrder::GetHeader() const {
    return dynamic_cast<TOrder*>(GetMaster()->GetRecord());
}

DBTOrderLines* DOrder::GetLinesDBT() const {
    return dynamic_cast<DBTOrderLines*>(GetDBTObject(RUNTIME_CLASS(DBTOrderLines)));
}

DBTOrderNote* DOrder::GetNoteDBT() const {
    return dynamic_cast<DBTOrderNote*>(GetDBTObject(RUNTIME_CLASS(DBTOrderNote)));
}

// The view.

class OrderLinesBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(OrderLinesBodyEdit)
public:
    void Customize() override {
        auto* lines = dynamic_cast<DBTOrderLines*>(GetRows());
        TOrderLine* line = lines->GetPrototype();
        // Columns are described by the prototype's fields, not by a particular row. Line has a
        // static control and id 0; the id on Qty is the one the document's total handler listens
        // for.
        AddColumn("Line", "Line", 0, 0, &line->Line, RUNTIME_CLASS(CIntStatic));
        AddColumn("Item", "Item", 0, IDC_LINE_ITEM, &line->Item, RUNTIME_CLASS(CStrEdit));
        AddColumn("Qty", "Quantity", 0, IDC_LINE_QTY, &line->Qty, RUNTIME_CLASS(CQuantityEdit));
    }
};
IMPLEMENT_DYNCREATE(OrderLinesBodyEdit, CBodyEdit)

class OrderLinesTab : public CTabDialog {
    DECLARE_DYNCREATE(OrderLinesTab)
public:
    OrderLinesTab() : CTabDialog("Lines", IDD_LINES) {}
    void BuildDataControlLinks() override {
        auto* order = dynamic_cast<DOrder*>(GetUiDocument());
        AddLink(IDC_LINES, order->GetLinesDBT(), RUNTIME_CLASS(OrderLinesBodyEdit), nullptr,
                "Lines");
    }
};
IMPLEMENT_DYNCREATE(OrderLinesTab, CTabDialog)

class OrderNoteTab : public CTabDialog {
    DECLARE_DYNCREATE(OrderNoteTab)
public:
    OrderNoteTab() : CTabDialog("Note", IDD_NOTE) {}
    void BuildDataControlLinks() override {
        TOrderNote* note = dynamic_cast<DOrder*>(GetUiDocument())->GetNoteDBT()->GetNote();
        AddLink(IDC_NOTE, "TT_OrderNote_Text", note, &note->Text, RUNTIME_CLASS(CStrEdit));
    }
};
IMPLEMENT_DYNCREATE(OrderNoteTab, CTabDialog)

// A tab a client document adds.
class ClientTab : public CTabDialog {
    DECLARE_DYNCREATE(ClientTab)
public:
    // Has no data links of its own; the client document tagged "first" adds it to the order's
    // tabs.
    ClientTab() : CTabDialog("Client", IDD_CLIENT) {}
};
IMPLEMENT_DYNCREATE(ClientTab, CTabDialog)

class OrderTabs : public CTabManager {
    DECLARE_DYNCREATE(OrderTabs)
public:
    void Customize() override {
        AddDialog(RUNTIME_CLASS(OrderLinesTab), IDD_LINES);
        AddDialog(RUNTIME_CLASS(OrderNoteTab), IDD_NOTE);
    }
};
IMPLEMENT_DYNCREATE(OrderTabs, CTabManager)

void OrderView::BuildDataControlLinks() {
    TOrder* order = dynamic_cast<DOrder*>(GetUiDocument())->GetHeader();
    AddLink(IDC_NUMBER, "TT_Order_Number", order, &order->Number, RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_CUSTOMER, "TT_Order_Customer", order, &order->Customer, RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_TOTAL, "TT_Order_Total", order, &order->Total, RUNTIME_CLASS(CMoneyStatic));
    // The name "OrderTabs" must stay equal to the one CDRecording::Customize passes to
    // AddTabDialog.
    AddTabManager(IDC_TABS, RUNTIME_CLASS(OrderTabs), "OrderTabs");
}

// Client documents.

// The "Post" operation of the update manager, ticked when the order has lines.
class PostOperation : public CUpdateMngObject {
public:
    explicit PostOperation(CAbstractFormDoc* document) : m_pDocument(document) {}
    std::string GetDocumentTag() const override { return "Post"; }
    void SetOperations() override {
        // The tick follows the line count when this runs: no lines gives unticked, one or more
        // gives ticked.
        const bool lines = dynamic_cast<DOrder*>(m_pDocument)->GetLinesDBT()->GetSize() > 0;
        GetUpdateManager()->SetCaption("Post", "Post the order");
        GetUpdateManager()->SetProperties("Post", true, lines);
        Log("post set " + std::string(lines ? "ticked" : "unticked"));
    }
    void ChangeStatus() override { Log("post change"); }
    void UpdateStatus() override {
        Log("post final " +
            std::string(GetUpdateManager()->IsChecked("Post") ? "ticked" : "unticked"));
    }

private:
    CAbstractFormDoc* m_pDocument;
};

CDRecording::CDRecording(const std::string& name, int routingMode) : m_Tag(name) {
    SetMsgRoutingMode(routingMode);
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_CUSTOMER, [this] { Event("customer"); })
        .Command(ID_CLIENT_BUTTON,
                 [this] {
                     // The command is posted between the two events, so the log shows where "first
                     // posted" falls relative to "first button end".
                     Event("button");
                     if (m_Tag == "first")
                         AfxPostCommand(GetServerDoc()->GetFirstView(), ID_POSTED);
                     Event("button end");
                 })
        .Command(ID_POSTED, [this] { Event("posted"); });
}

bool CDRecording::Event(const std::string& event) {
    const std::string line = m_Tag + " " + event;
    // Logged before the answer runs, so lines the answer itself logs come after the event. The
    // lookup key is the logged line, such as "first before save"; without an entry the result is
    // true and the event goes ahead.
    Log(line);
    const auto it = TheScript().answers.find(line);
    return it == TheScript().answers.end() || it->second(GetServerDoc());
}

bool CDRecording::Asks(const std::string& what) const {
    const auto it = TheScript().answers.find(m_Tag + " " + what);
    // Without an entry the result is false, the opposite of Event. The answer is called with a
    // null document, so it must not use its argument.
    return it != TheScript().answers.end() && it->second(nullptr);
}

void CDRecording::Customize() {
    Event("customize");
    // The tab and the button come from one client document only, so they are not added again by
    // the others.
    if (m_Tag != "first") return;
    AddTabDialog(IDD_CLIENT, RUNTIME_CLASS(ClientTab), "OrderTabs");
    AddButton(ID_CLIENT_BUTTON, "Saldo", "Saldo contabile del cliente");
}

void CDRecording::OnDuringBatchExecute(SqlRecord* record) {
    Event("during " + std::to_string(int(dynamic_cast<TOrder*>(record)->OrderId)));
}

// The first and second client documents take opposite routing modes, so one log can show both
// around the document's own handler.
CDFirst::CDFirst() : CDRecording("first", ROUTE_BEFORE_DOCUMENT) {}

CDSecond::CDSecond() : CDRecording("second", ROUTE_AFTER_DOCUMENT) {}

CDFamily::CDFamily() : CDRecording("family", ROUTE_BEFORE_DOCUMENT) {}

void OrderAddOn::AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                                      const CTBNamespace& library) {
    // Leaves only when neither name matches, so the batch document gets the first and second
    // client documents too.
    if (!document->HasClientDocToAttach("DOrder", 0) &&
        !document->HasClientDocToAttach("DBatchOrders", 0))
        return;
    auto* first = new CDFirst;
    first->Init("CDFirst", library);
    clientDocs->Add(first, true);
    // PostOperation casts its document to DOrder, so it is attached to that class or ones derived
    // from it, not to the batch document.
    if (document->IsKindOf(RUNTIME_CLASS(DOrder)))
        document->GetUpdateManager()->AttachObject(new PostOperation(document), "");
    auto* second = new CDSecond;
    second->Init("CDSecond", library);
    clientDocs->Add(second, true);
}

void OrderAddOn::AOI_AttachFamilyClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                                            const CTBNamespace& library) {
    // Asks by runtime class, where the method above asks by name.
    if (!document->HasClientDocToAttach(RUNTIME_CLASS(DOrder))) return;
    auto* family = new CDFamily;
    family->Init("CDFamily", library);
    clientDocs->Add(family, true);
}

}  // namespace ordertest
