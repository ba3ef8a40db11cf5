// The purchase grid as the user sees it: the line columns by document and parameters, the
// empties tab with its columns and buttons, the delete guard and the colours.
#include <optional>

#include "PurchaseGridFixture.h"
#include "erp/purchases/PurchasesControlIds.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/ParsedControls.h"
#include "vodezazeduvaz/purchasesaddons/CGrigliaVuotiAcqBodyEdit.h"
#include "vodezazeduvaz/purchasesaddons/CGrigliaVuotiAcqTabDlg.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"

namespace {

using namespace cratespurchaseshooks;

// Answers every box with OK and keeps what was asked.
class PurchaseBoxRecorder {
public:
    // SetResponder hands back the responder that was in place, kept so the destructor can restore
    // it. The lambda holds this, so the recorder must stay where it was built for as long as it is
    // installed.
    PurchaseBoxRecorder() {
        m_Previous = CMessageBoxService::Get().SetResponder([this](const MessageBoxRequest& r) {
            m_Boxes.push_back(r);
            // An answer is given at once, so the code that opened the box carries on as if the
            // user had pressed OK.
            return std::optional<int>(IDOK);
        });
    }
    // Without this, boxes asked after the test would call a lambda whose recorder is gone.
    ~PurchaseBoxRecorder() { CMessageBoxService::Get().SetResponder(m_Previous); }
    // A copy would restore the previous responder a second time, while the lambda kept writing to
    // the original's list.
    PurchaseBoxRecorder(const PurchaseBoxRecorder&) = delete;
    PurchaseBoxRecorder& operator=(const PurchaseBoxRecorder&) = delete;
    const std::vector<MessageBoxRequest>& Boxes() const { return m_Boxes; }

private:
    CMessageBoxService::Responder m_Previous;
    std::vector<MessageBoxRequest> m_Boxes;
};

// The helpers reach the controls as a user would, through the tab manager and an activated tab.
// They need a document with a view, which the tests open with RunDocument, and give null when a
// tab cannot be reached, so each test asserts the result first.
class GridUiTest : public PurchaseGridFixture {
protected:
    CTabManager* Tabs(CAbstractFormDoc* document) {
        return dynamic_cast<CTabManager*>(
            document->GetFirstView()->GetDlgItem(erp::purchases_ids::IDC_PD_TAB_MANAGER));
    }
    // The tab is activated before its dialog is asked for. A missing tab manager or a refused
    // activation gives null.
    CBodyEdit* LinesOf(CAbstractFormDoc* document) {
        CTabManager* tabs = Tabs(document);
        if (!tabs || !tabs->Activate(erp::purchases_ids::IDD_PD_LINES_TAB)) return nullptr;
        return dynamic_cast<CBodyEdit*>(tabs->GetDialog(erp::purchases_ids::IDD_PD_LINES_TAB)
                                            ->GetDlgItem(erp::purchases_ids::IDC_PD_LINES));
    }
    CGrigliaVuotiAcqTabDlg* EmptiesTab(CAbstractFormDoc* document) {
        CTabManager* tabs = Tabs(document);
        if (!tabs || !tabs->Activate(IDD_GRIGLIA_VUOTI_ACQ)) return nullptr;
        return dynamic_cast<CGrigliaVuotiAcqTabDlg*>(tabs->GetDialog(IDD_GRIGLIA_VUOTI_ACQ));
    }
};

TEST_F(GridUiTest, TheLinesGetTheColumnsOfTheirDocumentAndParameters) {
    const UINT packs[] = {IDC_LINE_PACKS_UOM, IDC_LINE_NO_OF_PACKS};
    const UINT pallets[] = {IDC_LINE_PALLET_ACQ, IDC_LINE_PALLET_NO_ACQ, IDC_LINE_PALLET_AUTO_ACQ};
    // Each flag is seen both on and off over the three documents. Only the bill of lading expects
    // no added packs columns, as it has its own.
    const struct {
        const char* ns;
        bool palletManagement;
        bool editDuty;
        bool packsColumns;
    } cases[] = {{kInvoices, true, false, true},
                 {kCreditNotes, false, true, true},
                 {kBillsOfLading, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ns) + (c.palletManagement ? " pallets" : ""));
        // Both parameters are written before the document opens, so its columns are built under
        // this case's values.
        SetPurchaseParameter("PalletManagement", c.palletManagement ? 1LL : 0LL);
        SetPurchaseParameter("EditInlandDuty", c.editDuty ? 1LL : 0LL);
        CAbstractFormDoc* document = manager().RunDocument(c.ns);
        ASSERT_NE(document, nullptr);
        CBodyEdit* lines = LinesOf(document);
        ASSERT_NE(lines, nullptr);
        // Comparing presence with the flag checks both ways: a column that should be absent fails
        // the test as much as a missing one.
        for (UINT id : packs) EXPECT_EQ(lines->GetColumn(id) != nullptr, c.packsColumns) << id;
        for (UINT id : pallets)
            EXPECT_EQ(lines->GetColumn(id) != nullptr, c.palletManagement) << id;
        for (UINT id :
             {IDC_LINE_PACKS_AUTO, IDC_LINE_NET_GOODS, IDC_LINE_INLAND_DUTY, IDC_LINE_MARK_STATE,
              IDC_LINE_TRANSPORT, IDC_LINE_CONAI, IDC_LINE_PURCHASE_PRICE})
            EXPECT_NE(lines->GetColumn(id), nullptr) << id;
        // The duty column is there in every case; what the parameter changes is its control, a
        // CMoneyEdit only when the duty can be edited.
        EXPECT_EQ(lines->GetColumn(IDC_LINE_INLAND_DUTY)
                      ->GetParsedCtrl()
                      ->IsKindOf(RUNTIME_CLASS(CMoneyEdit)),
                  c.editDuty);
        // The bill of lading's own packs columns stay.
        EXPECT_EQ(lines->GetColumn(erp::purchases_ids::IDC_PD_PACKS) != nullptr, !c.packsColumns);
        manager().CloseAllDocuments();
    }
}

TEST_F(GridUiTest, TheEmptiesTabShowsTheGridTheTotalsAndTheButtons) {
    CAbstractFormDoc* document = manager().RunDocument(kBillsOfLading);
    ASSERT_NE(document, nullptr);
    CGrigliaVuotiAcqTabDlg* tab = EmptiesTab(document);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetFormName(), "Tab Vuoti");
    auto* body = dynamic_cast<CGrigliaVuotiAcqBodyEdit*>(tab->GetDlgItem(IDC_GRIGLIA_VUOTI_ACQ));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetColumns().size(), 17u);
    EXPECT_NE(body->GetColumn("ManualReturneDate"), nullptr);
    for (UINT id : {IDC_TOT_MERCURIALE, IDC_TOT_CAUZIONI, IDC_IMP_CAUZIONI})
        EXPECT_NE(tab->GetDlgItem(id), nullptr) << id;
    // The control's name joins table and column with an underscore: QV_PurchaseEmptyMov and
    // DepositTotAmount.
    EXPECT_EQ(tab->GetDlgItem(IDC_TOT_CAUZIONI)->GetName(), "QV_PurchaseEmptyMov_DepositTotAmount");
    for (UINT id : {ID_MOV_CONSEGNA_VUOTI_ACQ, ID_MOV_RESO_VUOTI_ACQ, ID_DEPOSITO_VUOTI_ACQ}) {
        auto* button = dynamic_cast<CPushButton*>(tab->GetDlgItem(id));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_TRUE(button->IsWindowVisible()) << id;
    }
    EXPECT_EQ(tab->GetDlgItem(ID_DEPOSITO_VUOTI_ACQ)->GetName(), "Deposito Vuoti");
}

TEST_F(GridUiTest, AutomaticRowsAreNotDeletedAndTheGridsOwnRefusalHolds) {
    CAbstractFormDoc* document = manager().RunDocument(kBillsOfLading);
    ASSERT_NE(document, nullptr);
    CGrigliaVuotiAcqTabDlg* tab = EmptiesTab(document);
    ASSERT_NE(tab, nullptr);
    auto* body = dynamic_cast<CGrigliaVuotiAcqBodyEdit*>(tab->GetDlgItem(IDC_GRIGLIA_VUOTI_ACQ));
    ASSERT_NE(body, nullptr);
    // No record is being entered yet, so there is no row to delete; NewRecord below opens the
    // document for typing.
    EXPECT_FALSE(body->CanDoDeleteRow());
    ASSERT_TRUE(document->NewRecord());
    Grid* grid = GridOf(document);
    ASSERT_EQ(body->AddRow(), 0);
    ASSERT_EQ(body->AddRow(), 1);
    // The flag is set by hand instead of through a rebuild: row 0 becomes automatic, row 1 stays
    // as a user would add it.
    grid->GetGrigliaVuotiAcqDetail(0)->Empty = "CRATE";
    grid->GetGrigliaVuotiAcqDetail(0)->IsAutomatic = true;
    grid->GetGrigliaVuotiAcqDetail(1)->Empty = "KEG";

    PurchaseBoxRecorder boxes;
    EXPECT_FALSE(body->DeleteRow(0));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text,
              "Impossibile cancellare le righe generate in automatico!\n"
              "Intervenire sulle righe del documento");
    EXPECT_EQ(boxes.Boxes()[0].flags, MB_ICONSTOP);
    // A manual row goes without a box. Row 0 is then alone, which is why the next AddRow gives 1
    // again.
    EXPECT_TRUE(body->DeleteRow(1));
    ASSERT_EQ(body->AddRow(), 1);
    // Row 1 is manual, so only the grid's own switch can refuse it here. That refusal is silent:
    // the count stays at the one box of the automatic row.
    body->EnableDeleteRow(false);
    EXPECT_FALSE(body->DeleteRow(1));
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    document->Escape();
}

TEST_F(GridUiTest, RowsAreDrawnByKindAndManualQuantitiesGreen) {
    constexpr COLORREF grey = RGB(128, 128, 128);
    constexpr COLORREF silver = RGB(192, 192, 192);
    constexpr COLORREF cyan = RGB(128, 255, 255);
    constexpr COLORREF green = RGB(156, 255, 156);
    // A colour that none of the kinds uses, so an argument left untouched can be told from one
    // written.
    constexpr COLORREF none = RGB(1, 2, 3);
    // The column wins over the row: a manual quantity is green whatever the row's kind. Elsewhere
    // one-way wins over automatic, so a row that is both is silver, not cyan. A plain manual row
    // returns false and leaves both colours alone.
    const struct {
        bool oneWay, automatic;
        UINT column;
        bool set;
        COLORREF background;
    } cases[] = {
        {true, true, IDC_ACQ_EMPTY, true, silver},
        {false, true, IDC_ACQ_EMPTY, true, cyan},
        {false, false, IDC_ACQ_EMPTY, false, none},
        {true, true, IDC_ACQ_MANUAL_DELIVERED, true, green},
        {false, false, IDC_ACQ_MANUAL_RETURNED, true, green},
    };
    // The body has no window or document here: the colours come from the record and the column
    // passed in.
    CGrigliaVuotiAcqBodyEdit body;
    for (const auto& c : cases) {
        Row row;
        row.IsOneWay = c.oneWay;
        row.IsAutomatic = c.automatic;
        COLORREF text = none;
        COLORREF background = none;
        EXPECT_EQ(body.OnGetCustomColor(&row, c.column, text, background), c.set);
        EXPECT_EQ(background, c.background);
        EXPECT_EQ(text, c.set ? grey : none);
    }
}

}  // namespace

namespace {

TEST_F(GridUiTest, AMovementButtonWithoutAPostedEntrySaysSo) {
    CAbstractFormDoc* document = manager().RunDocument(kBillsOfLading);
    ASSERT_NE(document, nullptr);
    CGrigliaVuotiAcqTabDlg* tab = EmptiesTab(document);
    ASSERT_NE(tab, nullptr);
    PurchaseBoxRecorder boxes;
    // The clicks follow the order of the texts checked below, delivery first and return second.
    // Click returns true even though the button has only a message to show.
    for (UINT id : {ID_MOV_CONSEGNA_VUOTI_ACQ, ID_MOV_RESO_VUOTI_ACQ})
        EXPECT_TRUE(dynamic_cast<CPushButton*>(tab->GetDlgItem(id))->Click()) << id;
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Nessun movimento di Consegna associato!");
    EXPECT_EQ(boxes.Boxes()[1].text, "Nessun movimento di Reso associato!");
}

}  // namespace
