// The empties tab on a delivery note opened with a window: its grid columns, colours and
// deletion guard, its totals and buttons.
#include <optional>
#include <set>
#include <string>

#include "VuotiGridFixture.h"
#include "erp/core/HostEnums.h"
#include "erp/sales/SalesControlIds.h"
#include "qvserver/components/CDGrigliaVuotiBodyEdit.h"
#include "qvserver/components/CDGrigliaVuotiTabDlg.h"
#include "qvserver/components/CDStorageVuoti.h"
#include "qvserver/components/CalicoreFormats.h"
#include "qvserver/dbl/HKLVuoti.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/FormatStyleTable.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CLoadedAddOns.h"

using hubparts::CDGrigliaVuotiBodyEdit;
using hubparts::CDGrigliaVuotiTabDlg;

namespace {

// What the sales hooks add to the host's sales documents besides their grid: the empties tab.
class CGrigliaVuotiTab : public CClientDoc {
    // Paired with IMPLEMENT_DYNCREATE below, this gives the class the runtime information MFC uses
    // to identify it and create it by class.
    DECLARE_DYNCREATE(CGrigliaVuotiTab)
public:
    void Customize() override {
        // The tab is added to the manager by the name given here, while OpenTab reaches the same
        // manager through its control id. Activating IDD_GRIGLIA_VUOTI there depends on this call
        // having run for the document.
        AddTabDialog(hubparts::IDD_GRIGLIA_VUOTI, RUNTIME_CLASS(CDGrigliaVuotiTabDlg),
                     "CSaleDocTabManager");
    }
};
IMPLEMENT_DYNCREATE(CGrigliaVuotiTab, CClientDoc)

class CGrigliaVuotiTabAddOn : public AddOnInterfaceObj {
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override {
        // A document that does not answer to the DSaleDoc class is left as it is, so the tab is
        // tied to the sales documents.
        if (!document->HasClientDocToAttach(RUNTIME_CLASS(erp::DSaleDoc))) return;
        auto* tab = new CGrigliaVuotiTab;
        // Name and library are set before the object goes into the array; no pointer to it is kept
        // here afterwards.
        tab->Init("CGrigliaVuotiTab", library);
        clientDocs->Add(tab, true);
    }
};

// Scope guard: the tab add-on is registered for as long as an object of this type lives. The
// registry is given the address of the member m_AddOn, which is why copying is deleted: a copy
// would hold a different add-on and unregister that one when destroyed.
class TabRegistration {
public:
    TabRegistration() { CLoadedAddOns::Get().Register(&m_AddOn, CTBNamespace("Test.VuotiTab")); }
    // The destructor body runs before m_AddOn is destroyed, so the add-on is taken out of the
    // registry while its address is still valid.
    ~TabRegistration() { CLoadedAddOns::Get().Unregister(&m_AddOn); }
    TabRegistration(const TabRegistration&) = delete;
    TabRegistration& operator=(const TabRegistration&) = delete;

private:
    CGrigliaVuotiTabAddOn m_AddOn;
};

// Answers every box with OK and keeps what was asked.
class BoxRecorder {
public:
    BoxRecorder() {
        // SetResponder hands back the responder it replaces, and keeping it lets the destructor
        // put it back. The lambda captures this, so the recorder must stay at one address while
        // installed; that is the reason for the deleted copies. Nested recorders have to end in
        // reverse order to restore correctly.
        m_Previous = CMessageBoxService::Get().SetResponder([this](const MessageBoxRequest& r) {
            m_Boxes.push_back(r);
            return std::optional<int>(IDOK);
        });
    }
    ~BoxRecorder() { CMessageBoxService::Get().SetResponder(m_Previous); }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;
    const std::vector<MessageBoxRequest>& Boxes() const { return m_Boxes; }

private:
    CMessageBoxService::Responder m_Previous;
    std::vector<MessageBoxRequest> m_Boxes;
};

// The eighteen column ids in the order the grid must hold them, which is not numeric: 41186 comes
// before 41185. Two tests compare against this array, so adding a column to the grid means adding
// it here at the same position.
constexpr UINT kColumnIds[] = {41186, 41185, 41204, 41187, 41192, 41219, 41220, 41193, 41221,
                               41222, 41188, 41190, 41189, 41191, 41200, 41201, 41217, 41223};

// The tab registration is a member, so it is in force before a test body opens its first document.
// The base fixture is constructed earlier and destroyed later than the members declared here.
class CDGrigliaVuotiUiTest : public VuotiGridFixture {
protected:
    // A delivery note with a window whose grid keys itself with `docType` (0: the note's own),
    // its empties tab shown.
    CDGrigliaVuotiTabDlg* OpenTab(DWORD docType = 0) {
        CAbstractFormDoc* document = manager().RunDocument(kDeliveryNotes);
        if (!document) return nullptr;
        // Stored before the tab is looked up, so the member refers to the note just opened even
        // when the steps below fail and null is returned.
        m_pDocument = document;
        // The type has to be set before the tab is activated, so that what the dialog decides on
        // opening, such as which buttons to show, already follows it.
        GridOf(document)->SetDocTypeOverride(docType);
        auto* tabs = dynamic_cast<CTabManager*>(
            document->GetFirstView()->GetDlgItem(erp::ids::SaleDocTabManager));
        if (!tabs || !tabs->Activate(hubparts::IDD_GRIGLIA_VUOTI)) return nullptr;
        // A null result covers a tab that cannot be activated as well as a dialog of another
        // class, so callers assert on the pointer before they use it.
        return dynamic_cast<CDGrigliaVuotiTabDlg*>(tabs->GetDialog(hubparts::IDD_GRIGLIA_VUOTI));
    }
    static CDGrigliaVuotiBodyEdit* BodyOf(CDGrigliaVuotiTabDlg* tab) {
        return dynamic_cast<CDGrigliaVuotiBodyEdit*>(tab->GetDlgItem(hubparts::IDC_GRIGLIA_VUOTI));
    }

    CAbstractFormDoc* m_pDocument = nullptr;
    TabRegistration tabRegistration;
};

// Opens one note per case and changes nothing but the type its grid is keyed with. Delivery note
// and invoice must show both movement buttons, sale order and customer quotation must hide them,
// and the deposit button stays in all four.
TEST_F(CDGrigliaVuotiUiTest, MovementButtonsOnlyWhereTheDocumentPostsMovements) {
    struct Case {
        const char* name;
        DWORD docType;
        bool movements;
    };
    const Case cases[] = {
        {"delivery note", 0, true},
        {"invoice", erp::enums::SaleDocInvoice, true},
        {"sale order", hubparts::VUOTI_DOCTYPE_SALE_ORDER, false},
        {"customer quotation", hubparts::VUOTI_DOCTYPE_CUST_QUOTA, false},
    };
    for (const Case& c : cases) {
        CDGrigliaVuotiTabDlg* tab = OpenTab(c.docType);
        ASSERT_NE(tab, nullptr) << c.name;
        EXPECT_EQ(tab->GetFormName(), "Tab Vuoti");
        for (const UINT id : {hubparts::IDC_MOVIMENTO_CONSEGNA, hubparts::IDC_MOVIMENTO_RESO}) {
            auto* button = dynamic_cast<CPushButton*>(tab->GetDlgItem(id));
            // The button must exist even in the cases where it is hidden: hiding is tested as a
            // state of the control, not as its absence.
            ASSERT_NE(button, nullptr) << c.name << " " << id;
            EXPECT_EQ(button->IsWindowVisible(), c.movements) << c.name << " " << id;
            // Click answers whether the press was accepted, and it must agree with visibility. For
            // "sale order" movements is false, so the button is found, is not visible and refuses
            // the press.
            EXPECT_EQ(button->Click(), c.movements) << c.name << " " << id;
        }
        EXPECT_EQ(tab->GetDlgItem(hubparts::IDC_MOVIMENTO_CONSEGNA)->GetName(),
                  "Movimento di Consegna Vuoti");
        EXPECT_EQ(tab->GetDlgItem(hubparts::IDC_MOVIMENTO_RESO)->GetName(),
                  "Movimento di Reso Vuoti");
        CWnd* deposit = tab->GetDlgItem(hubparts::ID_STORAGE_VUOTI_MONITOR);
        ASSERT_NE(dynamic_cast<CPushButton*>(deposit), nullptr) << c.name;
        EXPECT_TRUE(deposit->IsWindowVisible()) << c.name;
        EXPECT_EQ(deposit->GetName(), "Deposito Vuoti presso Cliente");
        // The next case opens its own note, so this one is closed first; m_pDocument is then
        // replaced by the next OpenTab.
        manager().CloseDocument(m_pDocument);
    }
}

TEST_F(CDGrigliaVuotiUiTest, TotalsAreLinkedToTheHeaderByTheirColumnNames) {
    CDGrigliaVuotiTabDlg* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // The record is the one held by the note's own grid client document. The table below takes the
    // addresses of its fields, so the checks are about identity and not about equal amounts.
    hubtables::TGrigliaVuoti* header = GridOf(m_pDocument)->GetTestaVuoti();
    ASSERT_NE(header, nullptr);
    const struct {
        UINT id;
        DataMon* column;
        const char* name;
    } totals[] = {
        {41199, &header->MarketListTotAmount, "QV_SaleEmptyMov_MarketListTotAmount"},
        {41197, &header->DepositTotAmount, "QV_SaleEmptyMov_DepositTotAmount"},
        {41198, &header->BeDepositTotAmount, "QV_SaleEmptyMov_BeDepositTotAmount"},
    };
    for (const auto& t : totals) {
        auto* control = dynamic_cast<CMoneyEdit*>(tab->GetDlgItem(t.id));
        ASSERT_NE(control, nullptr) << t.name;
        // Both sides are pointers: a control bound to another record with the same amount would
        // fail here.
        EXPECT_EQ(control->GetCtrlData(), t.column) << t.name;
        EXPECT_EQ(control->GetRecord(), header) << t.name;
        EXPECT_EQ(control->GetName(), t.name);
    }
    CDGrigliaVuotiBodyEdit* body = BodyOf(tab);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetName(), "Vuoti");
    EXPECT_EQ(body->GetBodyName(), "Griglia Vuoti");
    // The body edit must work on the very row collection the grid document owns, otherwise edits
    // in the tab would not reach it.
    EXPECT_EQ(body->GetRows(), GridOf(m_pDocument)->GetDBTRigheVuoti());
}

TEST_F(CDGrigliaVuotiUiTest, ColumnsInOrderWithTheirControlsStatusAndDepositFormat) {
    CDGrigliaVuotiTabDlg* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    CDGrigliaVuotiBodyEdit* body = BodyOf(tab);
    ASSERT_NE(body, nullptr);
    const auto& columns = body->GetColumns();
    // Asserted before the loop because kColumnIds is indexed by the grid's own column count; a
    // longer grid would read past the array.
    ASSERT_EQ(columns.size(), std::size(kColumnIds));
    for (size_t i = 0; i < columns.size(); ++i)
        EXPECT_EQ(columns[i]->GetCtrlID(), kColumnIds[i]) << i;

    // The four columns expected to have status 3; the other fourteen must have 0. For instance
    // 41189 is in the set and gives 3, while 41188 is not and gives 0.
    const std::set<UINT> status3 = {41186, 41189, 41191, 41223};
    for (const auto& column : columns)
        EXPECT_EQ(column->GetStatus(), status3.count(column->GetCtrlID()) ? 3 : 0)
            << column->GetName();

    // Columns are bound to the fields of this record, so the addresses taken from it below are
    // what GetDataObj must return.
    const auto* row = dynamic_cast<Row*>(GridOf(m_pDocument)->GetDBTRigheVuoti()->GetRecord());
    // A sample of eight columns covering different kinds of control. Names and titles are compared
    // literally, including "ManualReturneDate", which is the name of the column bound to
    // ReturnDate.
    const struct {
        UINT id;
        const char* name;
        const char* title;
        const DataObj* column;
        const CRuntimeClass* control;
    } expected[] = {
        {41186, "Riga", "Riga", &row->Line, RUNTIME_CLASS(CIntStatic)},
        {41185, "Vuoto", "Vuoto", &row->Empty, RUNTIME_CLASS(CStrEdit)},
        {41219, "ManualDeliveredQty", "Consegnato Manuale", &row->ManualDeliveredQty,
         RUNTIME_CLASS(CQuantityEdit)},
        {41193, "ManualReturneDate", "Data Reso Manuale", &row->ReturnDate,
         RUNTIME_CLASS(CDateEdit)},
        {41221, "TotalDeliveredQty", "Totale Consegnato", &row->TotalDeliveredQty,
         RUNTIME_CLASS(CQuantityStatic)},
        {41190, "Imp.Cauzionale", "Imp.Cauzionale", &row->DepositTaxAmount,
         RUNTIME_CLASS(CMoneyStatic)},
        {41201, "a Perdere", "a Perdere", &row->IsOneWay, RUNTIME_CLASS(CBoolButton)},
        {41223, "Fatturata", "Fatturata", &row->Invoiced, RUNTIME_CLASS(CBoolButton)},
    };
    for (const auto& e : expected) {
        const ColumnInfo* column = body->GetColumn(e.id);
        ASSERT_NE(column, nullptr) << e.name;
        EXPECT_EQ(column->GetName(), e.name);
        EXPECT_EQ(column->GetTitle(), e.title);
        EXPECT_EQ(column->GetDataObj(), e.column) << e.name;
        // Compares the exact runtime class, so a control derived from the expected one does not
        // pass.
        EXPECT_EQ(column->GetParsedCtrl()->GetRuntimeClass(), e.control) << e.name;
    }
    // The column must share the grid document's lookup object, not merely have one of the same
    // class.
    EXPECT_EQ(body->GetColumn(41185)->GetParsedCtrl()->GetHotLink(),
              GridOf(m_pDocument)->GetHKLVuoti());
    EXPECT_EQ(body->GetColumn(41204)->GetCtrlWidth(), 32);
    EXPECT_EQ(body->GetColumn(41204)->GetCtrlHeight(), 2);

    const int deposit = AfxGetFormatStyleTable()->GetFormatIdx(hubparts::szCalicoreDepositFmt);
    // A missing format gives a negative index. Without this assertion an index of -1 would equal
    // the -1 of a control with no formatter, and the next two checks would pass without proving
    // anything.
    ASSERT_GE(deposit, 0);
    EXPECT_EQ(body->GetColumn(41188)->GetParsedCtrl()->GetFormatter(), deposit);
    EXPECT_EQ(body->GetColumn(41189)->GetParsedCtrl()->GetFormatter(), deposit);
    // The tax amount is the counterexample: it sits between the two deposit columns but keeps -1,
    // no formatter of its own.
    EXPECT_EQ(body->GetColumn(41190)->GetParsedCtrl()->GetFormatter(), -1);
}

// Works on a body edit built on its own, with no document or window: the colour depends on the
// row's two flags and the column id passed in.
TEST(CDGrigliaVuotiColoursTest, OneWayWinsOverAutomaticAndManualQuantitiesAreGreen) {
    constexpr COLORREF grey = RGB(128, 128, 128);
    constexpr COLORREF silver = RGB(192, 192, 192);
    constexpr COLORREF cyan = RGB(128, 255, 255);
    constexpr COLORREF green = RGB(156, 255, 156);
    // A marker that differs from the four real colours, so an output the method did not touch can
    // be told from one it set.
    constexpr COLORREF none = RGB(1, 2, 3);
    struct Case {
        bool oneWay;
        bool automatic;
        UINT column;
        bool set;
        COLORREF background;
    };
    // On column 41185 a row that is both one-way and automatic gives silver, so the one-way flag
    // is decided first; cyan needs automatic alone. Columns 41219 and 41220 are green whatever the
    // flags say. With neither flag, 41185 answers false and both outputs keep the marker.
    const Case cases[] = {
        {true, false, 41185, true, silver}, {true, true, 41185, true, silver},
        {false, true, 41185, true, cyan},   {false, false, 41185, false, none},
        {true, true, 41219, true, green},   {false, true, 41220, true, green},
        {false, false, 41219, true, green}, {false, false, 41220, true, green},
    };
    CDGrigliaVuotiBodyEdit body;
    for (const Case& c : cases) {
        hubtables::TGrigliaVuotiDetail row;
        row.IsOneWay = c.oneWay;
        row.IsAutomatic = c.automatic;
        COLORREF text = none;
        COLORREF background = none;
        EXPECT_EQ(body.OnGetCustomColor(&row, c.column, text, background), c.set)
            << c.oneWay << c.automatic << " " << c.column;
        EXPECT_EQ(background, c.background) << c.oneWay << c.automatic << " " << c.column;
        // The text colour does not vary with the case: grey whenever a colour is set, untouched
        // otherwise.
        EXPECT_EQ(text, c.set ? grey : none) << c.oneWay << c.automatic << " " << c.column;
    }
}

TEST_F(CDGrigliaVuotiUiTest, AutomaticRowsAreNotDeletedAndTheGridsOwnRefusalHolds) {
    CDGrigliaVuotiTabDlg* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    CDGrigliaVuotiBodyEdit* body = BodyOf(tab);
    ASSERT_NE(body, nullptr);
    // No row to delete.
    EXPECT_FALSE(body->CanDoDeleteRow());

    // Rows are added to a new record; the Escape at the end leaves that entry, and the test makes
    // no save call in between.
    ASSERT_TRUE(m_pDocument->NewRecord());
    Grid* grid = GridOf(m_pDocument);
    ASSERT_EQ(body->AddRow(), 0);
    ASSERT_EQ(body->AddRow(), 1);
    grid->GetVuotiDetail(0)->Empty = "CRATE";
    // Row 0 is automatic and row 1 is left manual, so one grid shows both outcomes of a deletion.
    grid->GetVuotiDetail(0)->IsAutomatic = true;
    grid->GetVuotiDetail(1)->Empty = "KEG";

    // Installed after the rows are set up, so the boxes counted below come from the deletions.
    BoxRecorder boxes;
    EXPECT_FALSE(body->DeleteRow(0));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text,
              "Impossibile cancellare le righe generate in automatico!\n"
              "Intervenire sulle righe del documento");
    EXPECT_EQ(boxes.Boxes()[0].flags, MB_ICONSTOP);
    EXPECT_EQ(body->GetRowCount(), 2);

    EXPECT_TRUE(body->DeleteRow(1));
    ASSERT_EQ(body->GetRowCount(), 1);
    // The surviving row must be the automatic one, which shows that the index passed to DeleteRow
    // picked the right row.
    EXPECT_EQ(grid->GetVuotiDetail(0)->Empty.GetString(), "CRATE");

    // Where the grid itself forbids deleting, a manual row stays too, without a message.
    ASSERT_EQ(body->AddRow(), 1);
    body->EnableDeleteRow(false);
    EXPECT_FALSE(body->DeleteRow(1));
    EXPECT_EQ(body->GetRowCount(), 2);
    // Still the single box of the first refusal: neither the successful deletion nor the forbidden
    // one added another.
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    m_pDocument->Escape();
}

// Without the library's formats in the table (the library's registration has not run), the
// value columns keep the money format.
class CDGrigliaVuotiNoFormatsTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so both registrations are
    // withdrawn before the company goes.
    ModulesCompany company{"CratesTables"};
    hubparts::testgrid::TestGridRegistration registration;
    TabRegistration tabRegistration;
};

TEST_F(CDGrigliaVuotiNoFormatsTest, ValueColumnsKeepTheMoneyFormat) {
    // The format table is shared by the whole process, so a test that ran earlier may have filled
    // it. The condition under test cannot be produced then, and the test is skipped before it
    // opens anything.
    if (AfxGetFormatStyleTable()->GetFormatIdx(hubparts::szCalicoreDepositFmt) >= 0)
        GTEST_SKIP() << "the formats were registered earlier in this process";
    hubtables::TCalicoreDefault parameters;
    parameters.Default_Id = 1;
    parameters.RicostruzioneVuoti = true;
    {
        // The table works on a clone of the record, and the clone is declared first so that it
        // outlives the table. The inner scope ends both before the document is opened.
        const auto copy = parameters.Clone();
        SqlTable table(copy.get());
        table.Open(true);
        table.AddNew(false);
        table.Update();
    }
    CAbstractFormDoc* document =
        AfxGetTbCmdManager()->RunDocument("ERP.Sales.Documents.DeliveryNotes");
    ASSERT_NE(document, nullptr);
    auto* tabs = dynamic_cast<CTabManager*>(
        document->GetFirstView()->GetDlgItem(erp::ids::SaleDocTabManager));
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(tabs->Activate(hubparts::IDD_GRIGLIA_VUOTI));
    auto* tab = dynamic_cast<CDGrigliaVuotiTabDlg*>(tabs->GetDialog(hubparts::IDD_GRIGLIA_VUOTI));
    ASSERT_NE(tab, nullptr);
    auto* body =
        dynamic_cast<CDGrigliaVuotiBodyEdit*>(tab->GetDlgItem(hubparts::IDC_GRIGLIA_VUOTI));
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->GetColumns().size(), std::size(kColumnIds));
    // The same columns that take the deposit format when it is registered must fall back to -1
    // here, while the full set of columns is still built.
    EXPECT_EQ(body->GetColumn(41188)->GetParsedCtrl()->GetFormatter(), -1);
    EXPECT_EQ(body->GetColumn(41189)->GetParsedCtrl()->GetFormatter(), -1);
    // Closed inside the test body, while the add-ons that attached parts to the document are still
    // registered.
    AfxGetTbCmdManager()->CloseAllDocuments();
}

}  // namespace
