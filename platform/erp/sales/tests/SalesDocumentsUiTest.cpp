// The host sales documents, orders and quotations driven by their control ids, as the
// libraries and the host program drive them: templates, tab managers, grids and the handlers
// of the line columns.
#include "SalesFixture.h"
#include "TestClientDocs.h"
#include "erp/sales/DCustQuota.h"
#include "erp/sales/DSalesOrder.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTabManager.h"
#include "tbges/CLoadedAddOns.h"

namespace {

using namespace erp;
using ::testing::ElementsAre;
using Row = std::vector<DbValue>;

// The helpers go from a document to its first view, from there by id to a control or tab manager,
// and from the active tab to its grid. Values set through a control or grid cell run the handlers
// that price and total, whereas assigning a record field directly runs none; the tests rely on
// that difference.
class SalesDocumentsUiTest : public SalesFixture {
protected:
    void SetUp() override {
        SalesFixture::SetUp();
        // The script outlives a single test, so it is reset here. The add-on test expects exactly
        // one notification, and a count left over from another test would spoil it.
        salestest::Script() = {};
    }
    // "Default" opens the document with a window, "BackGround" without one. A namespace that names
    // no document gives null. A document the test leaves open is closed by TearDown.
    CAbstractFormDoc* Open(const std::string& ns, const std::string& templateName = "Default") {
        return manager().RunDocument(ns, templateName);
    }
    // Null for a document without a window, and for an id that is absent or belongs to another
    // kind of control, so assert the result before using it.
    static CTabManager* TabManager(CAbstractFormDoc* document, UINT id) {
        CAbstractFormView* view = document->GetFirstView();
        return view ? dynamic_cast<CTabManager*>(view->FindControl(id)) : nullptr;
    }
    // The grid of the tab manager's active tab, as the libraries find it.
    static CBodyEdit* Grid(CAbstractFormDoc* document, UINT tabManager, UINT grid) {
        // Only the active tab is searched, so the lines tab must be in front at this call. A grid
        // already obtained can still be used after switching tabs away and back.
        CTabManager* manager = TabManager(document, tabManager);
        CTabDialog* active = manager ? manager->GetActiveDlg() : nullptr;
        return active ? dynamic_cast<CBodyEdit*>(active->GetDlgItem(grid)) : nullptr;
    }
    // False means that the control was not found, that it is not one that takes typed values, or
    // that it refused the text. The view is used unchecked, so the document must have a window.
    static bool Type(CAbstractFormDoc* document, UINT id, const std::string& text) {
        auto* control = dynamic_cast<CParsedCtrl*>(document->GetFirstView()->FindControl(id));
        return control && control->SetUserValue(text);
    }
    static std::string Text(CAbstractFormDoc* document, UINT id) {
        CWnd* control = document->GetFirstView()->FindControl(id);
        // The marker makes an absent control fail the comparison instead of passing for an empty
        // one.
        return control ? control->GetWindowText() : "<missing>";
    }
};

TEST_F(SalesDocumentsUiTest, EachDocumentOpensUnderItsNamespaceWithAndWithoutAWindow) {
    struct Case {
        const char* ns;
        const char* documentClass;
        const char* viewClass;
        // Compared even when it is 0, which six of the eight cases expect; only AccInvoice and
        // ReturnsFromCustomer name another number.
        UINT form;
        UINT tabManager;
        UINT grid;
        UINT qty;
    };
    const Case cases[] = {
        {"ERP.Sales.Documents.DeliveryNotes", "DDN", "CDNView", 0, 16582, 41969, 16038},
        {"ERP.Sales.Documents.Invoice", "DSaleInvoice", "CSaleDocView", 0, 16582, 41969, 16038},
        {"ERP.Sales.Documents.AccInvoice", "DAccompanyingInvoice", "CAccompanyingInvoiceView", 5990,
         16582, 41969, 16038},
        {"ERP.Sales.Documents.Receipt", "DReceipt", "CReceiptView", 0, 16582, 41969, 16038},
        {"ERP.Sales.Documents.ReturnsFromCustomer", "DReturnsFromCustomer",
         "CReturnsFromCustomerView", 5991, 16582, 41969, 16038},
        {"ERP.Sales.Documents.CreditNote", "DCreditNote", "CSaleDocView", 0, 16582, 41969, 16038},
        {"ERP.Sales.Documents.SaleOrder", "DSalesOrder", "CSalesOrderView", 0, 14645, 14950, 14888},
        {"ERP.Sales.Documents.CustQuota", "DCustQuota", "CCustQuotaView", 0, 10077, 40257, 10098},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ns);
        CAbstractFormDoc* document = Open(c.ns);
        ASSERT_NE(document, nullptr);
        EXPECT_STREQ(document->GetRuntimeClass()->m_lpszClassName, c.documentClass);
        // Orders and quotations must derive from this class too, not just the sale documents.
        EXPECT_TRUE(document->IsKindOf(RUNTIME_CLASS(CInvoiceDoc)));
        CAbstractFormView* view = document->GetFirstView();
        ASSERT_NE(view, nullptr);
        EXPECT_STREQ(view->GetRuntimeClass()->m_lpszClassName, c.viewClass);
        EXPECT_EQ(view->GetDialogId(), c.form);
        CBodyEdit* grid = Grid(document, c.tabManager, c.grid);
        ASSERT_NE(grid, nullptr) << "the lines are the first tab";
        // The grid's own body name serves as the expected class name, so the table needs no class
        // for it.
        EXPECT_STREQ(grid->GetRuntimeClass()->m_lpszClassName, grid->GetBodyName().c_str());
        EXPECT_NE(grid->GetColumn(c.qty), nullptr);
        manager().CloseDocument(document);

        // The namespace must also resolve with the "Document." prefix. The windowed document is
        // closed first because its pointer is reused here.
        document = Open(std::string("Document.") + c.ns, "BackGround");
        ASSERT_NE(document, nullptr);
        EXPECT_TRUE(document->IsInUnattendedMode());
        EXPECT_EQ(document->GetFirstView(), nullptr);
        manager().CloseDocument(document);
    }
    EXPECT_EQ(Open("ERP.Sales.Documents.Nothing"), nullptr);
}

// One note is followed from the New button to the stored rows, so the steps build on each other:
// the customer comes before the items because the usual price of BEER belongs to C1.
TEST_F(SalesDocumentsUiTest, TypingIntoTheLineColumnsPricesAndTotalsTheDeliveryNote) {
    CAbstractFormDoc* document = Open(kDeliveryNotes);
    ASSERT_NE(document, nullptr);
    auto* note = dynamic_cast<DSaleDoc*>(document);
    for (const UINT button : {33131u, 33135u})
        EXPECT_TRUE(document->GetMasterFrame()->GetToolBar()->HasButton(button));
    ASSERT_TRUE(document->GetMasterFrame()->GetToolBar()->Press(ID_EXTDOC_NEW));
    EXPECT_EQ(Text(document, 16410), "1") << "the provisional number";
    // The line above has read this same control, so false here means that the value was refused,
    // not that the control is absent.
    EXPECT_FALSE(Type(document, 16410, "7")) << "numbered at the save";
    // Read day first: this is 5 January 2027, stored below as 2027-01-05, and not 1 May.
    ASSERT_TRUE(Type(document, 16411, "05/01/2027"));
    // Typed in lower case on purpose; the stored row must hold C1.
    ASSERT_TRUE(Type(document, 16123, "c1"));
    EXPECT_EQ(note->GetHeader()->Salesperson.GetString(), "S1");

    CBodyEdit* grid = Grid(document, 16582, 41969);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->AddRow(), 0);
    ASSERT_TRUE(grid->SetCellValue(0, 16169, "beer"));
    // C1's usual price for BEER, which wins over the item's base price of 1.50.
    EXPECT_EQ(grid->GetCellText(0, 16060), "2.00");
    ASSERT_TRUE(grid->SetCellValue(0, 16038, "10"));
    // The discount "10+5" applies in sequence: 2.00 less 10% is 1.80, less 5% is 1.71, and ten
    // make 17.10. A single 15% would give 17.00.
    EXPECT_EQ(grid->GetCellText(0, 16407), "17.10");
    ASSERT_EQ(grid->AddRow(), 1);
    ASSERT_TRUE(grid->SetCellValue(1, 16169, "WATER"));
    ASSERT_TRUE(grid->SetCellValue(1, 16038, "5"));
    ASSERT_TRUE(grid->SetCellValue(1, 16030, "50"));
    // WATER has no usual price, so the base 0.40 applies; the typed 50% leaves 0.20, and five make
    // 1.00.
    EXPECT_EQ(grid->GetCellText(1, 16406), "0.20");
    EXPECT_EQ(grid->GetCellText(1, 16407), "1.00");

    CTabManager* tabs = TabManager(document, 16582);
    ASSERT_TRUE(tabs->Activate(6016));
    EXPECT_EQ(Text(document, 16422), "18.10");
    // A decimal comma is accepted: 18.10 plus 1.50 gives 19.60.
    ASSERT_TRUE(Type(document, 16424, "1,5"));
    EXPECT_EQ(Text(document, 16425), "19.60");
    ASSERT_TRUE(tabs->Activate(6007));
    ASSERT_TRUE(grid->DeleteRow(1));
    EXPECT_EQ(Text(document, 16422), "17.10") << "a deleted line leaves the totals";

    ASSERT_TRUE(document->GetMasterFrame()->GetToolBar()->Press(ID_EXTDOC_SAVE));
    EXPECT_EQ(document->GetFormMode(), CAbstractFormDoc::BROWSE);
    EXPECT_THAT(Rows("SELECT DocNo, DocumentDate, CustSupp FROM ERP_SaleDoc"),
                ElementsAre(Row{"1", "2027-01-05 00:00:00", "C1"}));
    // Rows are compared exactly, without a tolerance. The typed charge survives the deletion of
    // the WATER line: 17.1 + 1.5 = 18.6.
    EXPECT_THAT(Rows("SELECT TaxableAmount, CollectionCharges, PayableAmount "
                     "FROM ERP_SaleDocSummary"),
                ElementsAre(Row{17.1, 1.5, 18.6}));
}

TEST_F(SalesDocumentsUiTest, ALibrarysTabAndColumnJoinTheManagerAndGridItNamesAndHearTheirCells) {
    salestest::TestAddOn addOn;
    CLoadedAddOns::Get().Register(&addOn, CTBNamespace("Library.Calicore.Test.SalesHooks"));
    CAbstractFormDoc* document = Open(kDeliveryNotes);
    // Unregistering before the first assertion matters: a failed ASSERT leaves the test at once
    // and would leave the registry pointing to a destroyed local. The open document keeps the tab
    // and column it received.
    CLoadedAddOns::Get().Unregister(&addOn);
    ASSERT_NE(document, nullptr);
    auto* note = dynamic_cast<DSaleDoc*>(document);
    CTabManager* tabs = TabManager(document, 16582);
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->HasDialog(salestest::IDD_EMPTIES_TAB));
    // The lines tab 6007 is among those switched off, yet its grid must still be found below and
    // accept values.
    for (const UINT hidden : {6007u, 6005u, 6016u, 6017u, 6014u, 6013u, 6006u, 6015u, 6033u, 6039u,
                              6046u, 4336u, 6045u, 6019u})
        EXPECT_TRUE(document->TabDialogEnable(16582, hidden, false)) << hidden;

    CBodyEdit* grid = Grid(document, 16582, 41969);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->GetColumn(salestest::IDC_PALLETS), nullptr);
    ASSERT_TRUE(document->NewRecord());
    // Assigned in code, so the customer handler does not run and the price list L1 plays no part
    // in the amounts below.
    note->GetHeader()->CustSupp = "C2";
    ASSERT_EQ(grid->AddRow(), 0);
    ASSERT_TRUE(grid->SetCellValue(0, "Item", "WINE"));
    ASSERT_TRUE(grid->SetCellValue(0, salestest::IDC_PALLETS, "2"));
    // Setting the item by column name does not count; only the library's own cell notifies it.
    EXPECT_EQ(salestest::Script().notified, 1);

    // A library changes the quantity by code and has the quantity control notify, as if typed.
    TSaleDocDetail* line = note->GetLinesDBT()->GetDetail(0);
    line->Qty = 4;
    // The assignment alone recalculates nothing, so the amount is still zero until the control
    // notifies.
    EXPECT_NEAR(line->TaxableAmount, 0.0, 1e-9);
    ASSERT_TRUE(AfxSendCommand(document->GetFirstView(), 16038, EN_VALUE_CHANGED));
    // Four at WINE's base price of 6.00 make 24. The L1 price of 5.00 less 10% would have made 18.
    EXPECT_NEAR(line->TaxableAmount, 24.0, 1e-9);
    EXPECT_NEAR(note->GetSummary()->TaxableAmount, 24.0, 1e-9);
}

// The note saved first takes number 1 of 2026. A new note, dated by the fixture in that year,
// therefore shows 2, while 2027 has no notes and starts at 1.
TEST_F(SalesDocumentsUiTest, TypingTheDateOfANewNoteShowsTheNumberOfItsYear) {
    DSaleDoc* earlier = OpenBackGround();
    Fill(earlier, "C2", DataDate(1, 3, 2026), {{"WATER", 1}});
    ASSERT_TRUE(earlier->SaveRecord());
    CAbstractFormDoc* document = Open(kDeliveryNotes);
    ASSERT_TRUE(document->NewRecord());
    EXPECT_EQ(Text(document, 16410), "2");
    ASSERT_TRUE(Type(document, 16411, "2027-02-01"));
    EXPECT_EQ(Text(document, 16410), "1");
    // Going back to 2026 shows 2 again, so displaying a number does not use it up.
    ASSERT_TRUE(Type(document, 16411, "2026-12-01"));
    EXPECT_EQ(Text(document, 16410), "2");
}

// Orders and quotations: the same lines, their own ids, the total on the header.
TEST_F(SalesDocumentsUiTest, OrdersAndQuotationsAreFilledThroughTheirGridsAndNumbered) {
    struct Case {
        const char* ns;
        UINT customer, number, total, tabManager, grid, item, qty, discount;
        // Results are read by position, so both queries must start with the same five columns in
        // the same order. A sixth column, where selected, is SubId.
        const char* linesSql;
    };
    const Case cases[] = {
        {"ERP.Sales.Documents.SaleOrder", 14603, 14601, 14604, 14645, 14950, 14949, 14888, 14707,
         "SELECT SaleOrdId, Line, Item, Qty, TaxableAmount FROM ERP_SaleOrdDetails ORDER BY "
         "SaleOrdId, Line"},
        {"ERP.Sales.Documents.CustQuota", 10003, 10001, 10004, 10077, 40257, 10195, 10098, 10097,
         "SELECT CustQuotaId, Line, Item, Qty, TaxableAmount, SubId FROM ERP_CustQuotasDetail "
         "ORDER BY CustQuotaId, Line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ns);
        // The second round shows that numbers and ids advance. Quotations start again at 1 after
        // two orders, so the two kinds are counted apart.
        for (int round = 1; round <= 2; ++round) {
            CAbstractFormDoc* document = Open(c.ns);
            ASSERT_NE(document, nullptr);
            ASSERT_TRUE(document->NewRecord());
            ASSERT_TRUE(Type(document, c.customer, "C1"));
            CBodyEdit* grid = Grid(document, c.tabManager, c.grid);
            ASSERT_NE(grid, nullptr);
            ASSERT_EQ(grid->AddRow(), 0);
            ASSERT_TRUE(grid->SetCellValue(0, c.item, "BEER"));
            ASSERT_TRUE(grid->SetCellValue(0, c.qty, std::to_string(round * 10)));
            ASSERT_EQ(grid->AddRow(), 1);
            ASSERT_TRUE(grid->SetCellValue(1, c.item, "WINE"));
            ASSERT_TRUE(grid->SetCellValue(1, c.qty, "1"));
            ASSERT_TRUE(grid->SetCellValue(1, c.discount, "50"));
            // Ten BEER at 1.71 make 17.10, and one WINE at 6.00 less 50% adds 3.00, giving 20.10.
            // Twenty BEER make 34.20, giving 37.20.
            EXPECT_EQ(Text(document, c.total), round == 1 ? "20.10" : "37.20");
            ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
            EXPECT_EQ(Text(document, c.number), std::to_string(round));
            manager().CloseDocument(document);
        }
        // Sorted by document and line, indexes 0 and 1 belong to the first document, 2 and 3 to
        // the second. Index 2 is thus its BEER line, worth 34.20.
        const auto lines = Rows(c.linesSql);
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[2][0], DbValue(2LL));
        EXPECT_EQ(lines[2][1], DbValue(1LL));
        EXPECT_EQ(lines[2][4], DbValue(34.2));
        // Only the quotation query returns a sixth column; the check keeps the order rows, which
        // have five, from being read past their end.
        if (lines[0].size() > 5) {
            EXPECT_EQ(lines[0][5], DbValue(1LL));
            EXPECT_EQ(lines[1][5], DbValue(2LL));
        }
    }
}

}  // namespace
