// What the user typed on the grid of a document travels to the document loaded from it.
#include "PurchaseGridFixture.h"
#include "erp/purchases/FDBOLLoading.h"
#include "erp/purchases/FDBillOfLadingToInvoiceLoading.h"
#include "erp/purchases/FDPurchaseInvoiceLoading.h"
#include "erp/purchases/FDPurchaseOrderLoading.h"
#include "tbgenlib/CCommandBus.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseLoaders.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"

namespace {

using Kind = cratespurchaseshooks::CDGrigliaVuotiAcq::SeldocumentType;

// Gives the invoice loading form its target as the document that opens it would.
class TestInvoiceLoading : public erp::FDPurchaseInvoiceLoading {
public:
    // SetAttachedDocument is called from inside a derived class so that a test can set the target
    // from outside. The bill loading forms are given theirs through AttachTo instead.
    void Attach(CAbstractFormDoc* target) { SetAttachedDocument(target); }
};

// The tests share one pattern: the source's rows are written straight into the detail table, a
// target document is opened and told which source it was loaded from, and the carry-over is then
// started by a direct call, by a command or by a loader's event. Apart from the test that saves a
// real bill, document 7 is nothing more than these rows and the key passed to SetLoadedDocument.
class CarryOverTest : public PurchaseGridFixture {
protected:
    // The stored grid of source document 7 of `type`: the automatic row of CRATE with 3
    // returned and 1 delivered typed on it, and a row of KEG with 4 delivered typed by hand.
    static void SourceGrid(DWORD type) {
        // The crate row is not copied as a row. Its typed quantities go onto the CRATE row that
        // the target built from its own lines, and without such a row they are dropped. The 3 and
        // the 1 differ so that a swap of the two sides shows.
        Row crate;
        crate.Line = 1;
        crate.Document_Id = 7;
        // The tests pass the same id and type to SetLoadedDocument, so that the stored rows and
        // the loaded document name the same source.
        crate.DocType = DataEnum(type);
        crate.Supplier = "S1";
        crate.Empty = "CRATE";
        crate.IsAutomatic = true;
        crate.ManualReturnedQty = 3;
        crate.ManualDeliveredQty = 1;
        crate.ReturnDate = DataDate(2, 3, 2026);
        InsertRecord(crate);
        // IsAutomatic is left unset here, which marks the row as typed by hand. Such a row travels
        // whole and becomes a new row of the target.
        Row keg;
        keg.Line = 2;
        keg.Document_Id = 7;
        keg.DocType = DataEnum(type);
        keg.Supplier = "S1";
        keg.Empty = "KEG";
        keg.Description = "Container KEG";
        keg.ManualDeliveredQty = 4;
        // The row goes straight into the table, so the total and the amount are filled in by hand
        // to agree with the quantity: 4 delivered at a deposit of 10 give 40.
        keg.TotalDeliveredQty = 4;
        keg.DepositValue = 10;
        keg.DepositTaxAmount = 40;
        keg.IsDeposit = true;
        InsertRecord(keg);
    }
};

// RiportaVuotiManuali is called directly here, so the kind alone decides whether rows are carried
// and on which side they land, with no form or command involved. In the credit note case the
// crate's 3 returned and 1 delivered arrive as 1 returned and 3 delivered, and the keg's 4
// delivered as 4 returned.
TEST_F(CarryOverTest, TheSourcesTypedQuantitiesComeAlongByKind) {
    const struct {
        const char* name;
        Kind kind;
        DWORD sourceType;
        const char* target;
        double crateReturned, crateDelivered;
        bool keg;
        double kegDelivered, kegReturned;
    } cases[] = {
        {"bills of lading into an invoice", Kind::SelImportazioneBolle, 9830400, kInvoices, 3, 1,
         true, 4, 0},
        {"an invoice into a credit note swaps the sides", Kind::SelImportazioneFattureAcq, 9830401,
         kCreditNotes, 1, 3, true, 0, 4},
        {"a purchase order", Kind::SelImportazioneOrdine, 6684687, kInvoices, 3, 1, true, 4, 0},
        {"a customer order carries nothing", Kind::SelImportazioneOrdineCliente, 9830400, kInvoices,
         0, 0, false, 0, 0},
        {"bills of lading into a return are not a purchase document's", Kind::SelReturnSupp,
         9830400, kInvoices, 0, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Query("DELETE FROM QV_PurchaseEmptyMovDetail");
        SourceGrid(c.sourceType);
        erp::DPurchaseDoc* document = OpenBackGround(c.target);
        ASSERT_NE(document, nullptr);
        // The BEER line is what gives the target a CRATE row of its own when the grid is
        // generated. KEG is on no line, so a KEG row can only have come from the source.
        Fill(document, {{"BEER", "PZ", 24, "CT", 2}});
        document->SetLoadedDocument(
            {DataLng(7), DataEnum(c.sourceType), DataStr("B7"), DataDate(1, 3, 2026)});
        Grid* grid = GridOf(document);
        // The rows must be generated before the carry-over, because the crate's typed quantities
        // need an existing CRATE row to land on.
        ASSERT_TRUE(grid->GeneraRigheVuoti());
        grid->RiportaVuotiManuali(c.kind);
        const std::vector<Row*> rows = GridRows(grid);
        // A kind that carries nothing still leaves the generated CRATE row, with both typed
        // quantities at zero. That is why one row is expected there and not none.
        ASSERT_EQ(rows.size(), c.keg ? 2u : 1u);
        EXPECT_EQ(rows[0]->Empty, DataStr("CRATE"));
        EXPECT_DOUBLE_EQ(rows[0]->ManualReturnedQty, c.crateReturned);
        EXPECT_DOUBLE_EQ(rows[0]->ManualDeliveredQty, c.crateDelivered);
        if (c.keg) {
            EXPECT_FALSE(rows[1]->IsAutomatic);
            EXPECT_EQ(rows[1]->Empty, DataStr("KEG"));
            EXPECT_EQ(static_cast<int>(rows[1]->Line), 2);
            EXPECT_DOUBLE_EQ(rows[1]->ManualDeliveredQty, c.kegDelivered);
            EXPECT_DOUBLE_EQ(rows[1]->ManualReturnedQty, c.kegReturned);
            // The amounts are the source's, not worked out again.
            EXPECT_DOUBLE_EQ(rows[1]->DepositTaxAmount, 40);
        }
        manager().CloseAllDocuments();
    }
}

// The command each of the host's loaders sends once it copied the lines: the grid is rebuilt
// from them and takes what was typed on the loaded document's grid.
TEST_F(CarryOverTest, EachLoadersCommandCarriesTheLoadedDocumentsManualRows) {
    // A row count of zero means that the command did not even rebuild the grid. Had it done so
    // without carrying anything, the BEER line would still have produced one CRATE row.
    const struct {
        const char* name;
        UINT command;
        DWORD sourceType;
        const char* target;
        std::size_t rows;
        double crateReturned, crateDelivered;
    } cases[] = {
        {"bills of lading", cratespurchaseshooks::ID_RICALCOLO_BOLLE, 9830400, kInvoices, 2, 3, 1},
        {"an invoice into a credit note", cratespurchaseshooks::ID_RICALCOLO_FATTURE_ACQ, 9830401,
         kCreditNotes, 2, 1, 3},
        {"an invoice into an invoice leaves the grid alone",
         cratespurchaseshooks::ID_RICALCOLO_FATTURE_ACQ, 9830401, kInvoices, 0, 0, 0},
        {"a purchase order", cratespurchaseshooks::ID_RICALCOLO_ORDINE, 6684687, kInvoices, 2, 3,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Query("DELETE FROM QV_PurchaseEmptyMovDetail");
        SourceGrid(c.sourceType);
        erp::DPurchaseDoc* document = OpenBackGround(c.target);
        ASSERT_NE(document, nullptr);
        Fill(document, {{"BEER", "PZ", 24, "CT", 2}});
        document->SetLoadedDocument(
            {DataLng(7), DataEnum(c.sourceType), DataStr("B7"), DataDate(1, 3, 2026)});
        // GeneraRigheVuoti is not called in this test, so the CRATE row at index 0 shows that the
        // command rebuilds the grid before it carries the typed rows. The command counts as
        // handled also for an invoice loaded into an invoice, where the grid stays empty.
        ASSERT_TRUE(AfxSendCommand(document, c.command));
        const std::vector<Row*> rows = GridRows(GridOf(document));
        ASSERT_EQ(rows.size(), c.rows);
        // With no rows expected the vector is empty, and reading rows[0] would be out of range.
        if (c.rows) {
            EXPECT_EQ(rows[0]->Empty, DataStr("CRATE"));
            EXPECT_DOUBLE_EQ(rows[0]->ManualReturnedQty, c.crateReturned);
            EXPECT_DOUBLE_EQ(rows[0]->ManualDeliveredQty, c.crateDelivered);
            EXPECT_EQ(rows[1]->Empty, DataStr("KEG"));
        }
        manager().CloseAllDocuments();
    }
}

// The loader tells the form's target once, in the form's own event; a form of another class,
// the other event, or a target that is no purchase document, leaves the target's grid as it was.
TEST_F(CarryOverTest, TheLoadersTellTheTargetInTheirFormsEvent) {
    using cratespurchaseshooks::CDPurchaseLoaders;
    // These lambdas capture nothing, so they convert to the plain function pointer held in the
    // case table. The casts give them all one return type, and each case gets a new form from
    // them.
    const auto bills = [] { return static_cast<CAbstractFormDoc*>(new erp::FDBOLLoading); };
    const auto several = [] {
        return static_cast<CAbstractFormDoc*>(new erp::FDBillOfLadingToInvoiceLoading);
    };
    const auto invoices = [] { return static_cast<CAbstractFormDoc*>(new TestInvoiceLoading); };
    const struct {
        const char* name;
        CAbstractFormDoc* (*form)();
        const char* target;
        DWORD sourceType;
        bool browse;
        bool fulfilment;  // the bill ticked in a multiple fulfilment
        std::size_t rows;
        double crateReturned;
    } cases[] = {
        {"bills of lading, back to browse", bills, kInvoices, 9830400, true, false, 2, 3},
        {"bills of lading, after the batch", bills, kInvoices, 9830400, false, false, 0, 0},
        {"several bills of lading, back to browse", several, kInvoices, 9830400, true, true, 0, 0},
        {"several bills of lading, after the batch", several, kInvoices, 9830400, false, true, 2,
         3},
        {"several bills of lading, none offered", several, kInvoices, 9830400, false, false, 0, 0},
        {"invoices into a credit note, back to browse", invoices, kCreditNotes, 9830401, true,
         false, 2, 1},
        {"invoices, after the batch", invoices, kCreditNotes, 9830401, false, false, 0, 0},
        {"purchase orders: another library's loader",
         [] { return static_cast<CAbstractFormDoc*>(new erp::FDPurchaseOrderLoading); }, kInvoices,
         9830400, true, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Query("DELETE FROM QV_PurchaseEmptyMovDetail");
        SourceGrid(c.sourceType);
        erp::DPurchaseDoc* document = OpenBackGround(c.target);
        ASSERT_NE(document, nullptr);
        Fill(document, {{"BEER", "PZ", 24, "CT", 2}});
        document->SetLoadedDocument(
            {DataLng(7), DataEnum(c.sourceType), DataStr("B7"), DataDate(1, 3, 2026)});
        // Bill 8 is listed but not ticked, and no rows are stored for it. The two rows expected
        // can therefore only come from bill 7, the ticked one. SetLoadedDocument names document 7
        // in every case, so the empty grid of the case with none offered shows that this form goes
        // by the ticked bill.
        if (c.fulfilment)
            document->GetMultipleFulfilment().Fill(
                {{DataBool(false), DataLng(8), DataEnum(c.sourceType)},
                 {DataBool(true), DataLng(7), DataEnum(c.sourceType)}});
        // The target is set according to the form's class: through AttachTo for the purchase
        // loading forms, through the test's own Attach for the invoice form. A form of neither
        // class would be left without a target.
        const std::unique_ptr<CAbstractFormDoc> form(c.form());
        if (auto* purchase = dynamic_cast<erp::FDPurchaseDocsLoading*>(form.get()))
            purchase->AttachTo(document);
        else if (auto* invoicesForm = dynamic_cast<TestInvoiceLoading*>(form.get()))
            invoicesForm->Attach(document);
        // The loader's events take no arguments, so adding it to the form is what links it to that
        // form and its target. This has to come before the event is called.
        auto* loader = new CDPurchaseLoaders;
        form->GetClientDocs()->Add(loader);
        // The event is called directly, without running a batch, so each case tries one form with
        // one event and nothing else can have filled the grid.
        if (c.browse)
            loader->OnGoInBrowseMode();
        else
            loader->OnAfterBatchExecute();
        const std::vector<Row*> rows = GridRows(GridOf(document));
        ASSERT_EQ(rows.size(), c.rows);
        if (c.rows) {
            EXPECT_DOUBLE_EQ(rows[0]->ManualReturnedQty, c.crateReturned);
        }
        manager().CloseAllDocuments();
    }
}

// A stored bill of lading loaded into an invoice by the form: its lines come with their source,
// and once the form is back in browse mode the invoice's grid carries the bill's typed rows.
TEST_F(CarryOverTest, ABillOfLadingLoadedIntoAnInvoiceBringsItsLinesAndTypedRows) {
    // This test needs a bill that really exists, because the form reads its lines from the
    // database. The bill's own grid rows are then replaced by those of SourceGrid, so that the
    // typed quantities are known.
    erp::DPurchaseDoc* bill = OpenBackGround(kBillsOfLading);
    ASSERT_NE(bill, nullptr);
    Fill(bill, {{"BEER", "PZ", 24, "CT", 2}});
    ASSERT_TRUE(bill->ADMSaveDocument()) << bill->GetMessages()->ToString();
    // The id is copied before the documents are closed, since the header is not to be used after
    // that.
    const long billId = bill->GetHeader()->PurchaseDocId;
    manager().CloseAllDocuments();
    Query("DELETE FROM QV_PurchaseEmptyMovDetail");
    SourceGrid(9830400);
    // SourceGrid writes its rows for document 7, so they are moved to the saved bill here. The
    // update needs no condition because the table was emptied just before and holds only these two
    // rows.
    Query("UPDATE QV_PurchaseEmptyMovDetail SET Document_Id = " + std::to_string(billId));

    erp::DPurchaseDoc* invoice = OpenBackGround(kInvoices);
    ASSERT_NE(invoice, nullptr);
    ASSERT_TRUE(invoice->ADMNewDocument());
    // The supplier is set by hand because Fill is not called on the invoice. It matches the
    // supplier on the stored rows.
    invoice->GetHeader()->Supplier = "S1";
    erp::FDBOLLoading form;
    form.AttachTo(invoice);
    auto* loader = new cratespurchaseshooks::CDPurchaseLoaders;
    form.GetClientDocs()->Add(loader);
    // SetLoadedDocument is not called in this test, so the invoice learns its source from the load
    // itself. The copied BEER line is also what the CRATE row is rebuilt from, which is why the
    // load must come before the browse event.
    ASSERT_TRUE(form.LoadPurchaseDoc(billId)) << form.GetMessages()->ToString();
    loader->OnGoInBrowseMode();

    EXPECT_EQ(form.GetLoadedLines(), 1);
    const auto* line = dynamic_cast<erp::TPurchaseDocDetail*>(invoice->GetLinesDBT()->GetRow(0));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Item, DataStr("BEER"));
    EXPECT_EQ(line->SourceDocId, DataLng(billId));
    EXPECT_EQ(line->SourceLine, DataInt(1));
    const std::vector<Row*> rows = GridRows(GridOf(invoice));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[0]->ManualReturnedQty, 3);
    EXPECT_EQ(rows[1]->Empty, DataStr("KEG"));

    // Loading reports failure through its result in both cases: for an id that belongs to no
    // stored bill, and for an existing bill when the form has no target to copy the lines into.
    EXPECT_FALSE(form.LoadPurchaseDoc(billId + 100));
    erp::FDBOLLoading unattached;
    EXPECT_FALSE(unattached.LoadPurchaseDoc(billId));
}

// A form with no target sends nothing and does not fail.
TEST_F(CarryOverTest, ALoaderWithoutATargetDoesNothing) {
    erp::FDBOLLoading form;
    auto* loader = new cratespurchaseshooks::CDPurchaseLoaders;
    form.GetClientDocs()->Add(loader);
    loader->OnGoInBrowseMode();
    SUCCEED();
}

TEST_F(CarryOverTest, ABlankRowGivesWayToTheCarriedRowsNumberedFromOne) {
    SourceGrid(9830400);
    erp::DPurchaseDoc* document = OpenBackGround(kInvoices);
    ASSERT_NE(document, nullptr);
    Fill(document, {});
    document->SetLoadedDocument({DataLng(7), DataEnum(9830400), DataStr("B7"), DataDate()});
    Grid* grid = GridOf(document);
    grid->GetDBTRighe()->AddRecord();
    grid->RiportaVuotiManuali(Kind::SelImportazioneBolle);
    const std::vector<Row*> rows = GridRows(grid);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Empty, DataStr("KEG"));
    EXPECT_EQ(static_cast<int>(rows[0]->Line), 1);
}

}  // namespace
