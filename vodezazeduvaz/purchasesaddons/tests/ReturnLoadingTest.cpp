// Bills of lading loaded into a return to supplier by the host's form: the return's lines name
// the bill lines they send back, and once the form is back in browse mode the return has
// recalculated its grid once, with what the user typed on each bill's grid.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PurchaseGridFixture.h"
#include "erp/purchases/FDBOLForReturnLoading.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DReturnToSupplier.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "tbges/CClientDocArray.h"
#include "tbges/CLoadedAddOns.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseLoaders.h"
#include "vodezazeduvaz/purchasesaddons/CDReturnSupp.h"

namespace {

using ReturnGrid = cratespurchaseshooks::CDReturnSupp;

// Saves bills of lading with empties on their grids, loads them through the host's form into a new
// return to supplier, and checks the lines, grid rows and notices that result. SavedBill closes
// its documents and hands on only an id, so the form has to find each bill by that id. NewReturn
// opens the target, Form attaches the client documents and then the target, and LoadBills does the
// work under test. ReturnRows and Lines then read the return, which must still be open.
class ReturnLoadingTest : public PurchaseGridFixture {
protected:
    // A bill of lading of S1 saved through its document: 2 cases of BEER, with `typed` run on
    // its grid before the save.
    long SavedBill(const std::function<void(Grid*)>& typed) {
        // A bill that cannot be opened gives 0, which the callers can tell from a stored id. A
        // failed save is only recorded as a test failure, and the id is still returned.
        erp::DPurchaseDoc* bill = OpenBackGround(kBillsOfLading);
        if (!bill) return 0;
        Fill(bill, {{"BEER", "PZ", 24, "CT", 2}});
        Grid* grid = GridOf(bill);
        // The automatic rows are made before the callback runs, so that it can change row 0 as
        // well as add rows of its own.
        grid->GeneraRigheVuoti();
        typed(grid);
        EXPECT_TRUE(bill->ADMSaveDocument()) << bill->GetMessages()->ToString();
        const long id = bill->GetHeader()->PurchaseDocId;
        manager().CloseAllDocuments();
        return id;
    }
    // Plays a user's entry: setting the fields alone does not run the grid's handlers, so each is
    // called after the field it answers to. Supplier and container are in place before
    // DoVuotoChanged, the quantity before DoQuantityVuotiChanged.
    static void TypedRow(Grid* grid, const char* empty, double delivered) {
        auto* row = dynamic_cast<Row*>(grid->GetDBTRighe()->AddRecord());
        row->Supplier = "S1";
        row->Empty = empty;
        grid->DoVuotoChanged(row);
        row->ManualDeliveredQty = delivered;
        grid->DoQuantityVuotiChanged(row);
    }
    // Gives null when the document cannot be opened or put into new mode. The supplier is set
    // after ADMNewDocument, on the new header, and may be empty.
    erp::DReturnToSupplier* NewReturn(const char* supplier) {
        ADMObj* adm = manager().RunADMDocument(erp::ADMSaleDocObj::admADMSaleDocObj, "BackGround",
                                               "ERP.Sales.Documents.ReturnToSupplier");
        auto* document = adm ? dynamic_cast<erp::DReturnToSupplier*>(adm->GetDocument()) : nullptr;
        if (!document || !document->ADMNewDocument()) return nullptr;
        document->GetHeader()->CustSupp = supplier;
        return document;
    }
    // The form as the host makes it, with the client documents the libraries attach to it.
    std::unique_ptr<erp::FDBOLForReturnLoading> Form(CAbstractFormDoc* target) {
        auto form = std::make_unique<erp::FDBOLForReturnLoading>();
        CLoadedAddOns::Get().AttachClientDocs(form.get());
        form->AttachTo(target);
        return form;
    }
    static ReturnGrid* ReturnGridOf(CAbstractFormDoc* document) {
        return dynamic_cast<ReturnGrid*>(document->GetClientDoc(RUNTIME_CLASS(ReturnGrid)));
    }
    // The pointers belong to the grid and must not be used once the document is closed. A document
    // without the grid gives an empty list, the same as a grid without rows.
    static std::vector<Row*> ReturnRows(CAbstractFormDoc* document) {
        std::vector<Row*> rows;
        ReturnGrid* grid = ReturnGridOf(document);
        for (int i = 0; grid && i < grid->GetRowCount(); ++i)
            rows.push_back(grid->GetGrigliaVuotiAcqDetail(i));
        return rows;
    }
    static std::vector<erp::TSaleDocDetail*> Lines(erp::DReturnToSupplier* document) {
        std::vector<erp::TSaleDocDetail*> lines;
        for (int i = 0; i < document->GetLinesDBT()->GetSize(); ++i)
            lines.push_back(document->GetLinesDBT()->GetDetail(i));
        return lines;
    }
};

TEST_F(ReturnLoadingTest, TwoBillsComeWithTheirLinesAndTypedRowsAndOneRecalculation) {
    const long first = SavedBill([](Grid* grid) {
        // Row 0 is the CRATE row generated from the bill's two cases; the 3 typed here is looked
        // for again on the return.
        grid->GetGrigliaVuotiAcqDetail(0)->ManualReturnedQty = 3;
        TypedRow(grid, "KEG", 2);
    });
    const long second = SavedBill([](Grid* grid) { TypedRow(grid, "PALLET", 1); });
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);

    // A return without a supplier takes the bills'.
    erp::DReturnToSupplier* document = NewReturn("");
    ASSERT_NE(document, nullptr);
    const auto form = Form(document);
    ASSERT_TRUE(form->LoadBills({first, second})) << form->GetMessages()->ToString();

    EXPECT_EQ(document->GetHeader()->CustSupp, DataStr("S1"));
    const std::vector<erp::TSaleDocDetail*> lines = Lines(document);
    ASSERT_EQ(lines.size(), 2u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]->Item, DataStr("BEER"));
        EXPECT_EQ(lines[i]->PurchaseDocId, DataLng(i == 0 ? first : second));
        EXPECT_EQ(lines[i]->PurchaseDocLine, DataInt(1));
    }
    // The cases of both bills go back; each bill's typed rows come along as typed.
    const std::vector<Row*> rows = ReturnRows(document);
    // Both bills bring CRATE, which is merged into one row; KEG and PALLET add one each, making
    // three.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->Empty, DataStr("CRATE"));
    // Two cases from each bill make 2 + 2 = 4, while the typed quantity stays 3, as only the first
    // bill had one.
    EXPECT_DOUBLE_EQ(rows[0]->ReturnedQty, 4);
    EXPECT_DOUBLE_EQ(rows[0]->ManualReturnedQty, 3);
    EXPECT_EQ(rows[1]->Empty, DataStr("KEG"));
    EXPECT_FALSE(rows[1]->IsAutomatic);
    EXPECT_DOUBLE_EQ(rows[1]->ManualDeliveredQty, 2);
    EXPECT_EQ(rows[2]->Empty, DataStr("PALLET"));
    EXPECT_DOUBLE_EQ(rows[2]->ManualDeliveredQty, 1);
    // One notice for two bills shows that the grid was recalculated once for the whole load, not
    // once per bill.
    EXPECT_EQ(purchasegrid::Occurrences(
                  document, cratespurchaseshooks::CDGrigliaVuotiAcq::kEmptiesUpdatedText),
              1);
    // The bills are forgotten once the return has recalculated: a later recalculation carries
    // nothing twice.
    EXPECT_TRUE(document->GetLoadedBills().empty());
    ASSERT_TRUE(document->ADMSaveDocument()) << document->GetMessages()->ToString();
    // One stored line for each bill shows that the link to the bill survives the save.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM ERP_SaleDocDetail WHERE PurchaseDocId IS NOT NULL "
                    "AND PurchaseDocId <> 0"),
              (std::vector<std::vector<DbValue>>{{2LL}}));
}

// The cases part the two conditions: disabling the notice still leaves the one grid row, while a
// line without packs gives neither row nor notice.
TEST_F(ReturnLoadingTest, TheNoticeComesOnlyWithGridRowsAndWhileNotDisabled) {
    const struct {
        const char* name;
        Line line;
        bool disabled;
        int rows, notices;
    } cases[] = {
        {"cases of BEER", {"BEER", "PZ", 24, "CT", 2}, false, 1, 1},
        {"the notice disabled", {"BEER", "PZ", 24, "CT", 2}, true, 1, 0},
        {"no container on the bill", {"BEER", "PZ", 24}, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetPurchaseParameter("DisableImportMsg", c.disabled ? 1LL : 0LL);
        erp::DPurchaseDoc* bill = OpenBackGround(kBillsOfLading);
        ASSERT_NE(bill, nullptr);
        Fill(bill, {c.line});
        ASSERT_TRUE(bill->ADMSaveDocument()) << bill->GetMessages()->ToString();
        const long id = bill->GetHeader()->PurchaseDocId;
        erp::DReturnToSupplier* document = NewReturn("S1");
        ASSERT_NE(document, nullptr);
        // The form is a temporary, gone at the end of this statement, so the checks below rest on
        // what the return itself holds.
        ASSERT_TRUE(Form(document)->LoadBills({id}));
        EXPECT_EQ(ReturnGridOf(document)->GetRowCount(), c.rows);
        EXPECT_EQ(purchasegrid::Occurrences(
                      document, cratespurchaseshooks::CDGrigliaVuotiAcq::kEmptiesUpdatedText),
                  c.notices);
        manager().CloseAllDocuments();
    }
}

TEST_F(ReturnLoadingTest, ARefusedLoadLeavesTheReturnAsItWas) {
    // S2 is entered so that the first case has a real supplier differing from the S1 of the bill.
    purchasegrid::Supplier("S2");
    const long bill = SavedBill([](Grid*) {});
    erp::DPurchaseDoc* invoice = OpenBackGround(kInvoices);
    ASSERT_NE(invoice, nullptr);
    Fill(invoice, {{"BEER", "PZ", 24, "CT", 2}});
    // The invoice is saved so that its id does exist: the refusal must come from the kind of
    // document, though the message is the one for a missing bill.
    ASSERT_TRUE(invoice->ADMSaveDocument()) << invoice->GetMessages()->ToString();
    const long invoiceId = invoice->GetHeader()->PurchaseDocId;
    const struct {
        const char* name;
        const char* supplier;
        std::vector<long> bills;
        const char* message;
    } cases[] = {
        {"another supplier's bill", "S2", {bill}, "è di un altro fornitore"},
        {"a bill that does not exist, after a good one", "S1", {bill, bill + 100}, "non esiste"},
        {"an invoice is no bill of lading", "S1", {invoiceId}, "non esiste"},
        {"no bill at all", "S1", {}, "Nessuna bolla da caricare"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        erp::DReturnToSupplier* document = NewReturn(c.supplier);
        ASSERT_NE(document, nullptr);
        const auto form = Form(document);
        EXPECT_FALSE(form->LoadBills(c.bills));
        EXPECT_THAT(form->GetMessages()->ToString(), ::testing::HasSubstr(c.message));
        // This matters most for the list whose first bill is good: the load is all or nothing, so
        // that bill must leave no line behind either.
        EXPECT_TRUE(Lines(document).empty());
        EXPECT_EQ(ReturnGridOf(document)->GetRowCount(), 0);
        EXPECT_EQ(purchasegrid::Occurrences(
                      document, cratespurchaseshooks::CDGrigliaVuotiAcq::kEmptiesUpdatedText),
                  0);
        manager().CloseAllDocuments();
    }
    // A stored return shown, not edited, takes no lines it could not save.
    erp::DReturnToSupplier* stored = NewReturn("S1");
    ASSERT_NE(stored, nullptr);
    ASSERT_TRUE(stored->ADMSaveDocument()) << stored->GetMessages()->ToString();
    // Makes sure that the save has left the return in browse mode, without which the refusal below
    // would prove nothing.
    ASSERT_EQ(stored->GetFormMode(), CUiDocument::BROWSE);
    EXPECT_FALSE(Form(stored)->LoadBills({bill}));
    EXPECT_TRUE(Lines(stored).empty());
    manager().CloseAllDocuments();
    // A form that fills a purchase document loads no bill into it as into a return.
    erp::DPurchaseDoc* other = OpenBackGround(kInvoices);
    ASSERT_NE(other, nullptr);
    // Filled with no lines, so the count of 0 below shows that the refused load added none.
    Fill(other, {});
    EXPECT_FALSE(Form(other)->LoadBills({bill}));
    EXPECT_EQ(other->GetLinesDBT()->GetSize(), 0);
}

}  // namespace
