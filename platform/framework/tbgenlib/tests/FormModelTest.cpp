// Views, tabs, grids, toolbars and wizards driven as a user drives them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FakeDocument.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CBodyEditRows.h"
#include "tbgenlib/CMasterFormView.h"
#include "tbgenlib/CMasterFrame.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/CTaskBuilderToolBar.h"
#include "tbgenlib/CWizardFormView.h"
#include "tbgenlib/CWizardTabDialog.h"
#include "tbgenlib/ParsedControls.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr UINT IDC_CODE = 10, IDC_QTY = 11, IDC_TABS = 20, IDD_HEADER = 201, IDD_LINES = 202,
               IDD_EXTRA = 203, IDC_LINES = 100, IDC_LINE_CODE = 101, IDC_LINE_QTY = 102;

// The text FakeDocument records for a value change: Changed(10) is "10/28673", as 0x7001 is 28673.
std::string Changed(UINT id) {
    return std::to_string(id) + "/" + std::to_string(EN_VALUE_CHANGED);
}
std::string RowsChanged(UINT id) {
    return std::to_string(id) + "/" + std::to_string(BEN_ROW_CHANGED);
}

// The rows of a data block, as a buffered block offers them to a grid.
class FakeRows : public CBodyEditRows {
public:
    struct Row {
        DataStr code;
        DataQty qty;
    };
    int GetRowCount() const override { return static_cast<int>(rows.size()); }
    int GetCurrentRowIndex() const override { return current; }
    void SetCurrentRowIndex(int row) override { current = row; }
    SqlRecord* GetRowRecord(int) const override { return nullptr; }
    DataObj* GetRowDataObj(int row, const DataObj* column) const override {
        Row& r = *rows.at(static_cast<size_t>(row));
        // The column's data object serves as a key: the address of the block's own `code` picks
        // the row's code, and any other pointer gives the row's quantity.
        return column == &code ? static_cast<DataObj*>(&r.code) : &r.qty;
    }
    int AppendRow() override { return InsertRowAt(GetRowCount()); }
    // `row` must lie between 0 and the row count, as the iterator is not checked. The new row
    // becomes the current one: on an empty block AppendRow inserts at 0 and returns 0.
    int InsertRowAt(int row) override {
        rows.insert(rows.begin() + row, std::make_unique<Row>());
        return current = row;
    }
    bool DeleteRowAt(int row) override {
        rows.erase(rows.begin() + row);
        // The row that moves into the gap becomes current, or the new last one if the end was
        // deleted: with two rows, deleting row 1 gives min(1, 0) = 0. Deleting the only row gives
        // -1.
        current = rows.empty() ? -1 : std::min(row, GetRowCount() - 1);
        return true;
    }
    bool IsRowsReadOnly() const override { return false; }

    DataStr code;
    DataQty qty;
    std::vector<std::unique_ptr<Row>> rows;
    int current = -1;
};

// The grid and the tabs are created through their runtime classes, without arguments, so they
// reach the rows by this pointer. SetUp must set it before a view is built.
FakeRows* g_rows = nullptr;
// Bound to the Code and Qty controls and shared by the tests, hence reset in SetUp.
DataStr g_code;
DataQty g_qty;

class LinesBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(LinesBodyEdit)
public:
    void Customize() override {
        AddColumn("Code", "Codice", 0, IDC_LINE_CODE, &g_rows->code, RUNTIME_CLASS(CStrEdit));
        AddColumn("Qty", "Quantità", 0, IDC_LINE_QTY, &g_rows->qty, RUNTIME_CLASS(CQuantityEdit));
    }
    bool CanDoDeleteRow() override {
        // The check looks at the current row, so the grid must have moved to the row to be deleted
        // before it asks.
        const FakeRows::Row& row = *g_rows->rows.at(static_cast<size_t>(GetCurrentRow()));
        return row.code != "KEEP" && CBodyEdit::CanDoDeleteRow();
    }
    bool OnGetCustomColor(SqlRecord*, UINT column, COLORREF& text, COLORREF& back) override {
        // False means that the cell has no colours of its own, and the two references stay
        // untouched.
        if (column != IDC_LINE_QTY) return false;
        text = RGB(128, 128, 128);
        back = RGB(156, 255, 156);
        return true;
    }
};
IMPLEMENT_DYNCREATE(LinesBodyEdit, CBodyEdit)

int g_headerTabHeard = 0;

class HeaderTab : public CTabDialog {
    DECLARE_DYNCREATE(HeaderTab)
public:
    HeaderTab() : CTabDialog("Header", IDD_HEADER) {
        // Counts what the tab's own map hears, apart from what the document records.
        BeginMessageMap().Control(EN_VALUE_CHANGED, IDC_QTY, [] { ++g_headerTabHeard; });
    }
    void BuildDataControlLinks() override {
        AddLink(IDC_QTY, "Qty", nullptr, &g_qty, RUNTIME_CLASS(CQuantityEdit));
    }
};
IMPLEMENT_DYNCREATE(HeaderTab, CTabDialog)

class LinesTab : public CTabDialog {
    DECLARE_DYNCREATE(LinesTab)
public:
    LinesTab() : CTabDialog("Lines", IDD_LINES) {}
    void BuildDataControlLinks() override {
        AddLink(IDC_LINES, g_rows, RUNTIME_CLASS(LinesBodyEdit), nullptr, "Lines");
    }
};
IMPLEMENT_DYNCREATE(LinesTab, CTabDialog)

class ExtraTab : public CTabDialog {
    DECLARE_DYNCREATE(ExtraTab)
public:
    ExtraTab() : CTabDialog("Extra", IDD_EXTRA) {}
};
IMPLEMENT_DYNCREATE(ExtraTab, CTabDialog)

class TestTabs : public CTabManager {
    DECLARE_DYNCREATE(TestTabs)
public:
    void Customize() override {
        // The order of the calls is the order of the tabs, and the first one is shown when the
        // view opens.
        AddDialog(RUNTIME_CLASS(HeaderTab), IDD_HEADER);
        AddDialog(RUNTIME_CLASS(LinesTab), IDD_LINES);
    }
};
IMPLEMENT_DYNCREATE(TestTabs, CTabManager)

class TestView : public CMasterFormView {
    DECLARE_DYNCREATE(TestView)
public:
    TestView() : CMasterFormView("Main", 1) {}
    void BuildDataControlLinks() override {
        AddLink(IDC_CODE, "Code", nullptr, &g_code, RUNTIME_CLASS(CStrEdit));
        AddTabManager(IDC_TABS, RUNTIME_CLASS(TestTabs), "Tabs");
    }
};
IMPLEMENT_DYNCREATE(TestView, CMasterFormView)

class FormModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_rows = &rows;
        g_code = "";
        // A test may leave the flag set, and it would outlive that test because the object is
        // global.
        g_code.SetReadOnly(false);
        g_qty = 0.0;
        frame.AttachDocument(&document);
        frame.OnCreateToolBar();
    }
    // Kept out of SetUp so that a test can first prepare the document, as with customizeTabs, or
    // open a wizard instead.
    void Open() {
        view = frame.AddView(new TestView);
        view->OnInitialUpdate();
    }
    CTabManager* Tabs() { return view->Find<CTabManager>("Tabs"); }
    CBodyEdit* Grid() {
        // The grid does not exist until its tab has been shown, so the tab is activated before the
        // lookup.
        Tabs()->Activate(IDD_LINES);
        return view->Find<CBodyEdit>("Lines");
    }

    FakeRows rows;
    FakeDocument document;
    CMasterFrame frame;
    CAbstractFormView* view = nullptr;
};

TEST_F(FormModelTest, AUserEditNotifiesTheDocumentThroughTheViewAndACodeEditDoesNot) {
    Open();
    auto* code = view->Find<CParsedCtrl>("Code");
    ASSERT_NE(code, nullptr);

    EXPECT_FALSE(code->SetUserValue("A1")) << "browse mode";
    document.mode = CUiDocument::EDIT;
    EXPECT_TRUE(code->SetUserValue("A1"));
    EXPECT_TRUE(code->SetUserValue("A1")) << "the same value again";
    // An assignment by code skips the mode check and the notification, but the control shows it at
    // once.
    g_code = "B2";
    EXPECT_EQ(code->GetWindowText(), "B2");
    // One entry for two accepted inputs and one assignment: neither the repeated "A1" nor the "B2"
    // set by code is announced.
    EXPECT_THAT(document.received, ElementsAre(Changed(IDC_CODE)));

    // The document vetoes this text in OnValueTyped, and the data object keeps its value.
    EXPECT_FALSE(code->SetUserValue("REFUSED"));
    EXPECT_EQ(g_code.GetString(), "B2");
    g_code.SetReadOnly();
    EXPECT_FALSE(code->SetUserValue("C3"));
    auto* qty = view->Find<CParsedCtrl>("Qty");
    // Text that is no number is refused without a notification; in "2,5" the comma is read as the
    // decimal separator.
    EXPECT_FALSE(qty->SetUserValue("three"));
    EXPECT_TRUE(qty->SetUserValue("2,5"));
    EXPECT_DOUBLE_EQ(g_qty, 2.5);
    EXPECT_THAT(document.received, ElementsAre(Changed(IDC_CODE), Changed(IDC_QTY)));
}

TEST_F(FormModelTest, ATabBuildsItsLinksWhenFirstShownAndTheDocumentAddsItsTabs) {
    // Index 1 puts the document's tab between Header and Lines, which makes three.
    document.customizeTabs = [](CTabManager* manager) {
        manager->AddDialog(RUNTIME_CLASS(ExtraTab), IDD_EXTRA, 1);
    };
    Open();
    CTabManager* tabs = Tabs();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->GetDialogCount(), 3);
    EXPECT_EQ(tabs->GetDialogId(1), IDD_EXTRA);
    EXPECT_EQ(tabs->GetActiveDialogId(), IDD_HEADER);
    // Lines has not been shown yet, so neither its dialog nor its grid exists, and `built` names
    // only the view and the first tab.
    EXPECT_EQ(tabs->GetDialog(IDD_LINES), nullptr);
    EXPECT_EQ(view->FindControl(IDC_LINES), nullptr);
    EXPECT_THAT(document.built, ElementsAre("Main", "Header"));

    // A disabled tab cannot be activated. It is not built by the attempt either: "Lines" enters
    // `built` once, after the tab is enabled again.
    tabs->EnableDialog(IDD_LINES, false);
    EXPECT_FALSE(tabs->Activate(IDD_LINES));
    tabs->EnableDialog(IDD_LINES);
    EXPECT_TRUE(tabs->Activate(IDD_LINES));
    EXPECT_EQ(tabs->GetActiveDlg()->GetFormName(), "Lines");
    EXPECT_NE(view->FindControl(IDC_LINES), nullptr);
    EXPECT_NE(view->FindControl("Qty"), nullptr) << "the header tab stays built";
    EXPECT_THAT(document.built, ElementsAre("Main", "Header", "Lines"));
}

TEST_F(FormModelTest, GridEditsMoveTheCurrentRowAndNotifyWithTheColumnId) {
    Open();
    CBodyEdit* grid = Grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->AddRow(), -1) << "browse mode";

    document.mode = CUiDocument::EDIT;
    EXPECT_EQ(grid->AddRow(), 0);
    EXPECT_TRUE(grid->SetCellValue(0, "Code", "crate"));
    EXPECT_EQ(grid->AddRow(), 1);
    // Row 1 is current after the second AddRow, so this edit has to move the grid to row 0 first.
    EXPECT_TRUE(grid->SetCellValue(0, IDC_LINE_QTY, "4"));
    EXPECT_EQ(rows.current, 0);
    // In order: the first row added, its code typed, the second row added, the move back to row 0,
    // its quantity typed. The code edit brings no row change because row 0 was current already.
    EXPECT_THAT(document.received,
                ElementsAre(RowsChanged(IDC_LINES), Changed(IDC_LINE_CODE), RowsChanged(IDC_LINES),
                            RowsChanged(IDC_LINES), Changed(IDC_LINE_QTY)));
    EXPECT_EQ(grid->GetCellText(0, IDC_LINE_CODE), "crate");

    // The flag belongs to one cell: the quantity of row 1 is refused while its code can still be
    // typed.
    rows.rows[1]->qty.SetReadOnly();
    EXPECT_FALSE(grid->SetCellValue(1, IDC_LINE_QTY, "5"));
    EXPECT_TRUE(grid->SetCellValue(1, IDC_LINE_CODE, "KEEP"));
    EXPECT_FALSE(grid->DeleteRow(1));
    // The current row was the one holding "KEEP", so this succeeds only because the grid moves to
    // row 0 before CanDoDeleteRow looks at the current row.
    EXPECT_TRUE(grid->DeleteRow(0));
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.rows[0]->code.GetString(), "KEEP");

    COLORREF text = 0, back = 0;
    EXPECT_TRUE(grid->GetCellColors(0, IDC_LINE_QTY, text, back));
    EXPECT_EQ(back, RGB(156, 255, 156));
    EXPECT_FALSE(grid->GetCellColors(0, IDC_LINE_CODE, text, back));
    // The column goes out of sight with this status, and typing into its cells is refused from
    // then on.
    grid->GetColumn(IDC_LINE_QTY)->SetStatus(3);
    EXPECT_FALSE(grid->GetColumn(IDC_LINE_QTY)->IsVisible());
    EXPECT_FALSE(grid->SetCellValue(0, IDC_LINE_QTY, "1")) << "a hidden column";
    // Here the column is found by its title; the edits above used its name "Code" or its id.
    EXPECT_TRUE(grid->GetColumn("Codice")->IsVisible());
}

TEST_F(FormModelTest, AToolbarButtonSendsItsCommandThroughTheFrame) {
    Open();
    CTBToolBar* bar = frame.GetToolBar();
    // The test adds no handler for this command, so true tells that the button was pressed, not
    // that somebody handled the command.
    EXPECT_TRUE(bar->Press(ID_EXTDOC_SAVE));
    bar->RemoveButton(ID_EXTDOC_DELETE);
    EXPECT_FALSE(bar->Press(ID_EXTDOC_DELETE));
    bar->EnableButton(ID_EXTDOC_NEW, false);
    EXPECT_FALSE(bar->Press(ID_EXTDOC_NEW));
    bar->AddButton(28146, "Saldo", "Saldo contabile del cliente");
    EXPECT_TRUE(bar->Press(28146));
    // Only the two accepted presses arrive; the removed and the disabled button sent nothing.
    EXPECT_THAT(document.received, ElementsAre(std::to_string(ID_EXTDOC_SAVE) + "/0", "28146/0"));
    // A toggle's button shows its image set's other picture, and back.
    EXPECT_FALSE(bar->IsAlternativeImage(28146));
    bar->SetAlternativeImage(28146, true);
    EXPECT_TRUE(bar->IsAlternativeImage(28146));
    EXPECT_EQ(bar->GetButton(28146)->image, "Saldo") << "the same image set";
    bar->SetAlternativeImage(28146, false);
    EXPECT_FALSE(bar->IsAlternativeImage(28146));
    // The button was removed above: setting its picture does nothing, and no entry appears for it.
    bar->SetAlternativeImage(ID_EXTDOC_DELETE, true);
    EXPECT_FALSE(bar->IsAlternativeImage(ID_EXTDOC_DELETE)) << "no such button";
}

// FirstPage's answer to Next: 0 lets the wizard go on, 1 keeps it on the page. It is global
// because the page is created through its runtime class.
int g_stay = 0;

class FirstPage : public CWizardTabDialog {
    DECLARE_DYNCREATE(FirstPage)
public:
    FirstPage() : CWizardTabDialog("Selezioni", 301) {}
    int OnWizardNext() override { return g_stay; }
};
IMPLEMENT_DYNCREATE(FirstPage, CWizardTabDialog)

class LastPage : public CWizardTabDialog {
    DECLARE_DYNCREATE(LastPage)
public:
    LastPage() : CWizardTabDialog("Esegui", 302) {}
};
IMPLEMENT_DYNCREATE(LastPage, CWizardTabDialog)

class TestWizard : public CWizardFormView {
    DECLARE_DYNCREATE(TestWizard)
public:
    void CustomizeTabWizard(CTabManager* pages) override {
        // The wizard walks the pages in the order they are added here.
        pages->AddDialog(RUNTIME_CLASS(FirstPage), 301);
        pages->AddDialog(RUNTIME_CLASS(LastPage), 302);
    }
};
IMPLEMENT_DYNCREATE(TestWizard, CWizardFormView)

TEST_F(FormModelTest, AWizardMovesBetweenPagesAsTheActivePageAnswers) {
    auto* wizard = static_cast<CWizardFormView*>(frame.AddView(new TestWizard));
    wizard->OnInitialUpdate();
    auto* next = wizard->Find<CParsedCtrl>("Next");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(wizard->GetPages()->GetActiveDialogId(), 301u);

    g_stay = 1;
    // The click succeeds although the page does not change: its result tells of the press, not of
    // the move.
    EXPECT_TRUE(next->Click());
    EXPECT_EQ(wizard->GetPages()->GetActiveDialogId(), 301u);
    g_stay = 0;
    next->Click();
    EXPECT_EQ(wizard->GetPages()->GetActiveDialogId(), 302u);
    EXPECT_FALSE(wizard->Next()) << "no page after the last";
    wizard->Find<CParsedCtrl>("Back")->Click();
    EXPECT_EQ(wizard->GetPages()->GetActiveDialogId(), 301u);
}

// Once its work is done a wizard keeps Cancel alone, under the label it is given, and Cancel
// closes it.
TEST_F(FormModelTest, AFinishedWizardOnlyClosesAndItsCancelClosesIt) {
    // AddView returns the base view type; the cast holds because the object was created as a
    // TestWizard in the same expression.
    auto* wizard = static_cast<CWizardFormView*>(frame.AddView(new TestWizard));
    wizard->OnInitialUpdate();
    auto* cancel = wizard->Find<CParsedCtrl>("Cancel");
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->GetDlgCtrlID(), IDC_WIZARD_CANCEL);
    EXPECT_EQ(cancel->GetWindowText(), "&Annulla");
    EXPECT_EQ(wizard->Find<CParsedCtrl>("Next")->GetWindowText(), "&Avanti >");

    // The Cancel control itself gets the new label, so the pointer taken before stays good for the
    // checks below.
    ASSERT_TRUE(wizard->LeaveOnlyCancel("&Fine"));
    EXPECT_EQ(cancel->GetWindowText(), "&Fine");
    EXPECT_TRUE(cancel->IsWindowVisible());
    for (const char* name : {"Back", "Next"}) {
        EXPECT_FALSE(wizard->Find<CParsedCtrl>(name)->IsWindowVisible()) << name;
        // CPushButton::Click tests visibility before it notifies, so a hidden button sends no
        // command.
        EXPECT_FALSE(wizard->Find<CParsedCtrl>(name)->Click()) << name;
    }
    // Finishing the work closes nothing by itself; the count rises only with the click on Cancel.
    EXPECT_EQ(document.closed, 0);
    EXPECT_TRUE(cancel->Click());
    EXPECT_EQ(document.closed, 1);
}

TEST(ParsedTextTest, ATimeOfDayIsTypedAsHoursAndMinutesAndANumberAsDigits) {
    DataLng time;
    time.SetAsTimeOfDay();
    // 8 * 3600 + 30 * 60 = 30600, so the value is held in seconds.
    EXPECT_TRUE(CParsedCtrl::ParseText(time, "8:30"));
    EXPECT_EQ(static_cast<std::int32_t>(time), 30600);
    // An hour beyond the day and bare digits are both refused, and a refused text leaves the
    // earlier 30600 in place.
    EXPECT_FALSE(CParsedCtrl::ParseText(time, "25:00"));
    EXPECT_FALSE(CParsedCtrl::ParseText(time, "30600"));
    EXPECT_EQ(static_cast<std::int32_t>(time), 30600);
    DataLng number;
    // Without SetAsTimeOfDay the rule is reversed for the same type: digits are taken and the
    // colon is refused.
    EXPECT_TRUE(CParsedCtrl::ParseText(number, "30600"));
    EXPECT_FALSE(CParsedCtrl::ParseText(number, "8:30"));
}

// A frame with a toolbar of its own beside the standard one.
class AuxFrame : public CMasterFrame {
public:
    bool CreateAuxToolBar() override {
        auto bar = std::make_unique<CTaskBuilderToolBar>(this);
        // The early return drops the local bar, so the frame's member is set only once the toolbar
        // is complete.
        if (fail || !bar->CreateEmptyTabbedToolbar(0x50402934)) return false;
        bar->AddButton(30, "IMGSET_IMPORT", "Importa");
        bar->AddSeparator();
        m_pAuxToolBar = std::move(bar);
        return true;
    }
    bool fail = false;
};

TEST_F(FormModelTest, ACommandsStateEnablesItsButtonsAndADisabledPressRunsNothing) {
    bool allowed = false;
    int run = 0;
    // The state handler reads `allowed` by reference and is asked again at each query, so changing
    // the flag is enough to enable the button.
    document.Map().Command(30, [&] { ++run; }).CommandState(30, [&] { return allowed; });
    AuxFrame aux;
    aux.AttachDocument(&document);
    ASSERT_TRUE(aux.CreateAuxToolBar());
    CTBToolBar* bar = aux.GetAuxToolBar();
    EXPECT_FALSE(bar->IsButtonEnabled(30));
    // The press itself checks the command's state: it answers false and the handler does not run.
    EXPECT_FALSE(bar->Press(30));
    EXPECT_EQ(run, 0);
    allowed = true;
    EXPECT_TRUE(bar->IsButtonEnabled(30));
    EXPECT_TRUE(bar->Press(30));
    EXPECT_EQ(run, 1);
    // The separator is no button anyone presses; a command without state handler is enabled.
    EXPECT_FALSE(bar->Press(0));
    frame.GetToolBar()->AddButton(31, "", "");
    EXPECT_TRUE(frame.GetToolBar()->IsButtonEnabled(31));
    // CreateAuxToolBar was not called on this frame, so it has no second toolbar to return.
    EXPECT_EQ(CMasterFrame().GetAuxToolBar(), nullptr);
}

TEST_F(FormModelTest, TabDialogsHearTheirControlsAndTypingLimitsRefuseWhatIsBeyondThem) {
    Open();
    document.mode = CUiDocument::EDIT;
    Tabs()->Activate(IDD_HEADER);
    auto* qty = view->Find<CParsedCtrl>("Qty");
    ASSERT_NE(qty, nullptr);
    // The counter is global, and typing into Qty in another test raises it too.
    g_headerTabHeard = 0;
    EXPECT_TRUE(qty->SetUserValue("3"));
    EXPECT_EQ(g_headerTabHeard, 1);

    auto* code = view->Find<CParsedCtrl>("Code");
    code->SetCtrlMaxLen(2, 1);
    EXPECT_FALSE(code->SetUserValue("ABC"));
    // The limit of 2 counts characters: these are "àè" in UTF-8, two bytes each, while the three
    // letters of "ABC" are one too many.
    EXPECT_TRUE(code->SetUserValue("\xC3\xA0\xC3\xA8")) << "two characters, four bytes";
    EXPECT_TRUE(code->SetUserValue("AB"));
    EXPECT_EQ(g_code.GetString(), "AB");

    // A count declares its least value: below it the value stays as it was, unheard.
    qty->SetCtrlMinValue(0);
    // -5 lies below the least value 0, so the handler count stays at 1 and the control goes on
    // showing the 3 typed before.
    EXPECT_FALSE(qty->SetUserValue("-5"));
    EXPECT_EQ(g_headerTabHeard, 1);
    EXPECT_EQ(qty->GetWindowText(), "3.000");
    // The least value itself is allowed.
    EXPECT_TRUE(qty->SetUserValue("0"));
}

}  // namespace

namespace {

TEST_F(FormModelTest, ARadioButtonTicksItselfAndUnticksTheOthersOfItsGroup) {
    Open();
    document.mode = CUiDocument::EDIT;
    // One flag starts ticked, so the click on the third radio has something to undo.
    DataBool first(true), second(false), third(false);
    std::vector<CBoolButton*> radios;
    UINT id = 50;
    for (DataBool* flag : {&first, &second, &third}) {
        auto* radio = dynamic_cast<CBoolButton*>(view->AddLink(
            id, "Radio" + std::to_string(id), nullptr, flag, RUNTIME_CLASS(CBoolButton)));
        ASSERT_NE(radio, nullptr);
        // Each radio gets the whole group, its own flag included; Click tells that one apart by
        // its address.
        radio->SetRadioGroup({&first, &second, &third});
        radios.push_back(radio);
        ++id;
    }
    // Drops whatever was recorded while the form and the links were built, leaving only what the
    // clicks send.
    document.received.clear();
    EXPECT_TRUE(radios[2]->Click());
    EXPECT_EQ(std::vector<bool>({first, second, third}), std::vector<bool>({false, false, true}));
    // Click returns true at once for a ticked radio, before it touches a flag or notifies.
    EXPECT_TRUE(radios[2]->Click()) << "ticked already";
    EXPECT_TRUE(third);
    // The ids run 50, 51, 52, so the single entry comes from the third radio; the first was
    // unticked by Assign and announces nothing.
    EXPECT_THAT(document.received, ElementsAre(Changed(52)));
}

}  // namespace
