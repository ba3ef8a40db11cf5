// The sales batch procedures and loading forms, as the host runs them for its libraries:
// deferred invoicing of delivery notes, the loading forms and the sale-orders fulfilment, with
// a client document that watches what each sends its client documents.
#include "SalesFixture.h"
#include "TestClientDocs.h"
#include "erp/core/HostEnums.h"
#include "erp/sales/BDDeferredInvoicing.h"
#include "erp/sales/BDSaleOrdersFulfilment.h"
#include "erp/sales/DBTCustQuotasDetail.h"
#include "erp/sales/DBTLoadableDocuments.h"
#include "erp/sales/DBTSaleOrdDetails.h"
#include "erp/sales/DCustQuota.h"
#include "erp/sales/DSalesOrder.h"
#include "erp/sales/FDDocumentsLoading.h"
#include "erp/sales/SalesBatchIds.h"
#include "erp/sales/TCustQuotas.h"
#include "erp/sales/TCustQuotasDetail.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "erp/sales/TSalesOrder.h"
#include "erp/sales/UpdateMngSaleDoc.h"
#include "tbges/CEventManager.h"
#include "tbges/CLoadedAddOns.h"

namespace {

using namespace erp;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Row = std::vector<DbValue>;

// What the batches and forms sent their client documents.
struct Watched {
    // The first three count commands sent by deferred invoicing: one for its query, one for each
    // line copied and one for each note referenced.
    int defineQuery = 0;
    int details = 0;
    int references = 0;
    // Ids of the records handed over during the run, in the order they came.
    std::vector<long> during;
    int after = 0;
    int browse = 0;
    // Not owned. It is read when a loading form returns to browse mode, and stays null until then.
    CAbstractFormDoc* attached = nullptr;
    // The number of lines the note had at each fulfilled-line event, or -1 if no note was open.
    std::vector<long> fulfilledWithNote;
    // Each copied line becomes a correction of twice its quantity when set.
    bool correct = false;
};
// Client documents are created by the add-on while a document opens, where a test has no hand on
// them. Both sides therefore share this single object, which SetUp replaces with a new one so that
// no count passes from one test to the next.
Watched& Watch() {
    static Watched watched;
    return watched;
}

// Listens to the fulfilment's event for a fulfilled line and records the state of the note at that
// moment. It keeps a plain pointer to the batch, which must outlive it.
class CFulfilmentEvents : public CEventManager {
public:
    explicit CFulfilmentEvents(BDSaleOrdersFulfilment* batch) : m_pBatch(batch) {}
    void AddFunctionPointers() override {
        MappedFunction(
            BDSaleOrdersFulfilment::kLineFulfilledEvent, "CFulfilmentEvents", [this](SqlRecord*) {
                // The size is read inside the handler because the timing is what is being tested.
                // A first value of 1 means that the line was already in the note when the event
                // was fired.
                ADMSaleDocObj* note = m_pBatch->GetADMDocument();
                Watch().fulfilledWithNote.push_back(note ? note->GetLinesDBT()->GetSize() : -1);
            });
    }

private:
    BDSaleOrdersFulfilment* m_pBatch;
};

// One client document serves three kinds of master: deferred invoicing, the loading forms and the
// fulfilment. Where a handler needs a particular one, it finds out by casting the master document,
// and what it sees goes into Watch().
class CDWatchBatches : public CClientDoc {
public:
    CDWatchBatches() {
        BeginMessageMap()
            .Command(ids::DeferredInvoicingDefineQueryHeaders, [] { ++Watch().defineQuery; })
            .Command(ids::DeferredInvoicingAssignDataDetails,
                     [this] {
                         ++Watch().details;
                         auto* batch = dynamic_cast<BDDeferredInvoicing*>(GetMasterDocument());
                         TSaleDocDetail* line = batch->GetCurrentDetail();
                         // The correction is made on the batch's current line while it is being
                         // copied, before the invoice is stored. With 10 pieces it becomes 20.
                         if (Watch().correct) line->CorrectionQty = line->Qty * 2.0;
                     })
            .Command(ids::DeferredInvoicingAssignDataReferences, [] { ++Watch().references; });
    }
    bool OnAttachData() override {
        // The event manager is attached to the fulfilment alone, as its handler asks that batch
        // for the note being made.
        if (auto* batch = dynamic_cast<BDSaleOrdersFulfilment*>(GetMasterDocument()))
            Attach(new CFulfilmentEvents(batch));
        return true;
    }
    void OnDuringBatchExecute(SqlRecord* record) override {
        // Deferred invoicing passes the header of the invoice it produced, so the list can be
        // compared with the ids of the stored invoices.
        Watch().during.push_back(dynamic_cast<TSaleDoc*>(record)->SaleDocId);
    }
    void OnAfterBatchExecute() override { ++Watch().after; }
    void OnGoInBrowseMode() override {
        // The attached document is read at this point to show that the form still knows its caller
        // when it goes back to browse mode.
        ++Watch().browse;
        if (auto* form = dynamic_cast<FDDocumentsLoading*>(GetMasterDocument()))
            Watch().attached = form->GetAttachedDocument();
    }
};

// Puts the watching client document on the batches and loading forms under test and leaves other
// documents alone, so invoices and notes saved along the way do not add to the counts.
class WatchAddOn : public AddOnInterfaceObj {
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override {
        const bool watched = document->HasClientDocToAttach(RUNTIME_CLASS(BDDeferredInvoicing)) ||
                             document->HasClientDocToAttach(RUNTIME_CLASS(FDDocumentsLoading)) ||
                             document->HasClientDocToAttach(RUNTIME_CLASS(BDSaleOrdersFulfilment));
        if (!watched) return;
        auto* client = new CDWatchBatches;
        client->Init("CDWatchBatches", library);
        clientDocs->Add(client, true);
    }
};

// Runs the batches on notes, quotations and orders saved through the real documents, then reads
// the results from the tables. Two add-ons are registered for each test: one watches, the other
// refuses a save when the script says so. Save, OpenInvoicing and Open prepare the documents,
// while Invoices and InvoicedFlags read back the two sides of an invoicing run.
class SalesBatchesTest : public SalesFixture {
protected:
    static constexpr const char* kDeferredInvoicing = "ERP.Sales.BatchDocuments.DeferredInvoicing";

    void SetUp() override {
        SalesFixture::SetUp();
        // Both shared states are cleared before the add-ons are registered, so a correction or
        // refusal asked for by an earlier test cannot reach this one.
        Watch() = Watched();
        salestest::Script() = salestest::ClientScript();
        CLoadedAddOns::Get().Register(&watch, CTBNamespace("Library.Calicore.Test.Batches"));
        CLoadedAddOns::Get().Register(&refusing, CTBNamespace("Library.Calicore.Test.Refusing"));
    }
    void TearDown() override {
        // The base fixture is torn down while both add-ons are still registered. They are members
        // of this fixture and have to leave the register before it is destroyed.
        SalesFixture::TearDown();
        CLoadedAddOns::Get().Unregister(&watch);
        CLoadedAddOns::Get().Unregister(&refusing);
    }

    struct Note {
        const char* customer;
        DataDate date;
        std::vector<std::pair<std::string, double>> lines;
        bool issued = true;
        // Header columns set by name, as other documents of the host would.
        std::vector<std::pair<std::string, std::string>> columns = {};
    };
    // Saves a document of the given type and closes it, returning its id. If the document does not
    // open, the failure is reported and 0 is returned, as an ASSERT cannot be used in a function
    // with a result.
    long Save(const Note& note, const std::string& ns = kDeliveryNotes) {
        DSaleDoc* document = OpenBackGround(ns);
        EXPECT_NE(document, nullptr);
        if (!document) return 0;
        Fill(document, note.customer, note.date, note.lines);
        // A note not issued is saved with "Emissione" unticked, as a user would.
        if (!note.issued) document->GetUpdateManager()->SetUserChoice(kSaleDocIssueTag, false);
        // Set after Fill, so these values are the ones saved. The column is found by its name and
        // the value is given as text, a date included.
        for (const auto& [column, value] : note.columns)
            document->GetHeader()->GetDataObjFromColumnName(column)->SetDbValue(DbValue(value));
        EXPECT_TRUE(document->ADMSaveDocument()) << document->GetMessages()->ToString();
        // The id is copied before the document is closed, after which the pointer must not be
        // used.
        const long id = document->GetHeader()->SaleDocId;
        manager().CloseDocument(document);
        return id;
    }
    BDDeferredInvoicing* OpenInvoicing() {
        return dynamic_cast<BDDeferredInvoicing*>(
            manager().RunDocument(kDeferredInvoicing, "BackGround"));
    }
    // Sorted by id, so the invoices come in the order in which they were stored.
    std::vector<Row> Invoices() {
        return Rows(
            "SELECT SaleDocId, CustSupp FROM ERP_SaleDoc WHERE DocumentType = ? ORDER BY "
            "SaleDocId",
            {static_cast<long long>(DataEnum::MakeValue(52, 2))});
    }
    std::vector<Row> InvoicedFlags() {
        return Rows(
            "SELECT SaleDocId, Invoiced FROM ERP_SaleDoc WHERE DocumentType = ? ORDER BY "
            "SaleDocId",
            {static_cast<long long>(DataEnum::MakeValue(52, 1))});
    }
    template <class Form>
    Form* Open(const std::string& ns, CAbstractFormDoc* caller = nullptr) {
        // A form opened with a caller works on that document. Without one it runs on its own and
        // needs a customer and a target. The result is null if the document is of another class.
        return dynamic_cast<Form*>(manager().RunDocument(ns, "BackGround", caller));
    }
    // Selects rows by position, counting from 0. The tests tick again after each listing, as the
    // ticks belong to the rows listed at that time.
    static void Tick(DBTLoadableDocuments* rows, std::initializer_list<int> which) {
        for (const int row : which) rows->GetDocument(row)->l_Selected = true;
    }

    WatchAddOn watch;
    salestest::TestAddOn refusing;
};

TEST_F(SalesBatchesTest, DeferredInvoicingMakesOneInvoicePerCustomerOfTheIssuedNotesUpToToday) {
    const long first = Save({"C1", DataDate(2, 3, 2026), {{"BEER", 10}, {"WATER", 6}}});
    const long second = Save({"C1", DataDate(5, 3, 2026), {{"WINE", 2}}});
    const long other = Save({"C2", DataDate(6, 3, 2026), {{"WATER", 12}}});
    // Dated after the 10th, where the default selection ends, so it has to stay uninvoiced
    // although it was issued and its customer has an invoice made in the same run.
    const long later = Save({"C1", DataDate(20, 3, 2026), {{"BEER", 1}}});
    const long notIssued = Save({"C2", DataDate(3, 3, 2026), {{"BEER", 1}}, false});

    BDDeferredInvoicing* batch = OpenInvoicing();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->DateTo, DataDate(10, 3, 2026)) << "the default selection";
    EXPECT_TRUE(batch->DateFrom.IsEmpty());
    ASSERT_TRUE(batch->BatchStart()) << batch->GetMessages()->ToString();

    const auto invoices = Invoices();
    ASSERT_EQ(invoices.size(), 2u) << batch->GetMessages()->ToString();
    EXPECT_EQ(std::get<std::string>(invoices[0][1]), "C1");
    EXPECT_EQ(std::get<std::string>(invoices[1][1]), "C2");
    const long long c1 = std::get<long long>(invoices[0][0]);
    const long long c2 = std::get<long long>(invoices[1][0]);
    EXPECT_THAT(batch->GetProducedIds(), ElementsAre(c1, c2));
    // Counts the notes taken, not the invoices made: two of C1 and one of C2 give 3, against two
    // invoices.
    EXPECT_EQ(batch->GetCollected(), 3);
    // Lines of both notes follow one another in the invoice, while ReferenceLine keeps the
    // position in the source note, so it starts again from 1 at the wine. The notes' prices are
    // kept: 10 x 1.71 = 17.10, 6 x 0.40 = 2.40 and 2 x 6.00 = 12.00.
    EXPECT_THAT(Rows("SELECT Item, Qty, ReferenceDocId, ReferenceLine, TaxableAmount FROM "
                     "ERP_SaleDocDetail WHERE SaleDocId = ? ORDER BY Line",
                     {c1}),
                ElementsAre(Row{"BEER", 10.0, static_cast<long long>(first), 1LL, 17.10},
                            Row{"WATER", 6.0, static_cast<long long>(first), 2LL, 2.40},
                            Row{"WINE", 2.0, static_cast<long long>(second), 1LL, 12.00}));
    EXPECT_THAT(InvoicedFlags(), ElementsAre(Row{first, 1LL}, Row{second, 1LL}, Row{other, 1LL},
                                             Row{later, 0LL}, Row{notIssued, 0LL}));
    // Links go by document and not by line: the invoice has three lines but two source notes.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM ERP_CrossReferences WHERE DerivedDocId = ?", {c1})[0][0],
              DbValue(2LL))
        << "the invoice links both notes";
    // The client documents' part of the run.
    EXPECT_EQ(Watch().defineQuery, 1);
    // The three notes taken have 2 + 1 + 1 = 4 lines, and each line sends one command. The
    // references below are sent once for each note.
    EXPECT_EQ(Watch().details, 4);
    EXPECT_EQ(Watch().references, 3);
    EXPECT_THAT(Watch().during, ElementsAre(c1, c2));
    EXPECT_EQ(Watch().after, 1);

    // Run again: nothing is left to invoice.
    ASSERT_TRUE(batch->BatchStart());
    // The list of produced ids belongs to the latest run, so it is empty now. The end of the batch
    // is still announced, which takes the count to 2.
    EXPECT_TRUE(batch->GetProducedIds().empty());
    EXPECT_EQ(Invoices().size(), 2u);
    EXPECT_EQ(Watch().after, 2);
}

TEST_F(SalesBatchesTest, EachRangeOfTheSelectionTakesItsNotesAndLeavesTheOthers) {
    // The two notes differ in every column a range can select, so a filter that is ignored, or
    // applied to the wrong column, shows up as a wrong set of ids.
    const long a = Save({"C1",
                         DataDate(1, 3, 2026),
                         {{"BEER", 1}},
                         true,
                         {{"StubBook", "SB1"},
                          {"TaxJournal", "TJ1"},
                          {"InvoiceType", "IT1"},
                          {"AlternativeDate", "2026-02-20 00:00:00"}}});
    const long b = Save({"C2",
                         DataDate(4, 3, 2026),
                         {{"BEER", 1}},
                         true,
                         {{"StubBook", "SB2"},
                          {"TaxJournal", "TJ2"},
                          {"InvoiceType", "IT2"},
                          {"AlternativeDate", "2026-03-04 00:00:00"}}});
    // Each case changes a fresh batch from its default selection and names the notes that must end
    // up invoiced.
    const struct {
        const char* name;
        std::function<void(BDDeferredInvoicing&)> select;
        std::vector<long> collected;
    } cases[] = {
        {"default", [](BDDeferredInvoicing&) {}, {a, b}},
        {"dates", [](BDDeferredInvoicing& d) { d.DateFrom = DataDate(2, 3, 2026); }, {b}},
        {"alternative dates",
         [](BDDeferredInvoicing& d) {
             // The range now applies to the alternative date. The first note has 20 February there
             // and falls within the limit, while by document date both notes are of March and
             // neither would be taken.
             d.ByDocumentDate = false;
             d.DateTo = DataDate(28, 2, 2026);
         },
         {a}},
        {"customers",
         [](BDDeferredInvoicing& d) {
             d.SelCustomers = true;
             d.CustomerFrom = "C2";
             d.CustomerTo = "C9";
         },
         {b}},
        {"customers not selected",
         [](BDDeferredInvoicing& d) {
             // The same limits as above but without the flag: they have no effect and both notes
             // are taken.
             d.CustomerFrom = "C2";
             d.CustomerTo = "C9";
         },
         {a, b}},
        {"salespeople",
         [](BDDeferredInvoicing& d) {
             // Equal limits select a single value, so both ends of the range are included. The
             // note of C1 carries salesperson S1.
             d.SelSalespeople = true;
             d.SalespersonFrom = "S1";
             d.SalespersonTo = "S1";
         },
         {a}},
        {"stub books",
         [](BDDeferredInvoicing& d) {
             d.SelStubBooks = true;
             d.StubBookFrom = "SB2";
             d.StubBookTo = "SB9";
         },
         {b}},
        {"tax journals",
         [](BDDeferredInvoicing& d) {
             d.SelTaxJournals = true;
             d.TaxJournalFrom = "TJ1";
             d.TaxJournalTo = "TJ1";
         },
         {a}},
        {"numbers",
         [](BDDeferredInvoicing& d) {
             // The notes are the first two of 2026, so the second one has number 2.
             d.SelDocNumbers = true;
             d.DocNoFrom = "2";
             d.DocNoTo = "2";
         },
         {b}},
        {"invoice type",
         [](BDDeferredInvoicing& d) {
             d.SelInvoiceType = true;
             d.InvoiceType = "IT1";
         },
         {a}},
        {"perishables", [](BDDeferredInvoicing& d) { d.Perishables = true; }, {a, b}},
    };
    for (const auto& c : cases) {
        BDDeferredInvoicing* batch = OpenInvoicing();
        ASSERT_NE(batch, nullptr);
        c.select(*batch);
        // Each case runs inside a transaction that is rolled back at its end, so the next one
        // finds both notes uninvoiced again. The flags have to be read before the rollback, which
        // clears them.
        company.GetConnection().BeginTransaction();
        ASSERT_TRUE(batch->BatchStart()) << c.name;
        std::vector<long> collected;
        for (const auto& row : Rows("SELECT SaleDocId FROM ERP_SaleDoc WHERE DocumentType = ? "
                                    "AND Invoiced = 1 ORDER BY SaleDocId",
                                    {static_cast<long long>(DataEnum::MakeValue(52, 1))}))
            collected.push_back(static_cast<long>(std::get<long long>(row[0])));
        EXPECT_EQ(collected, c.collected) << c.name;
        company.GetConnection().Rollback();
        manager().CloseDocument(batch);
    }
}

TEST_F(SalesBatchesTest, ACustomerWhoseOptionsAskForItGetsAnInvoicePerNote) {
    // Written straight to the customer's options before the batch is opened. Without it, the two
    // notes of C1 would share one invoice, as in the first test.
    Rows("UPDATE ERP_CustSuppCustomerOptions SET InvoicePerDocument = 1 WHERE CustSupp = 'C1'");
    Save({"C1", DataDate(2, 3, 2026), {{"BEER", 1}}});
    Save({"C1", DataDate(3, 3, 2026), {{"BEER", 2}}});
    BDDeferredInvoicing* batch = OpenInvoicing();
    ASSERT_TRUE(batch->BatchStart());
    EXPECT_EQ(batch->GetProducedIds().size(), 2u);
}

TEST_F(SalesBatchesTest, ACorrectionTakesItsQuantityOffTheInvoiceLine) {
    Save({"C1", DataDate(2, 3, 2026), {{"BEER", 10}}});
    // Makes the watching client document write a correction while the line is copied, as a client
    // library could.
    Watch().correct = true;
    BDDeferredInvoicing* batch = OpenInvoicing();
    ASSERT_TRUE(batch->BatchStart());
    ASSERT_EQ(batch->GetProducedIds().size(), 1u);
    // The quantity stored is what remains after the correction, 10 - 20 = -10. It goes below zero
    // and is not cut off there.
    EXPECT_THAT(Rows("SELECT Qty, CorrectionQty FROM ERP_SaleDocDetail WHERE SaleDocId = ?",
                     {static_cast<long long>(batch->GetProducedIds()[0])}),
                ElementsAre(Row{-10.0, 20.0}));
}

TEST_F(SalesBatchesTest, AnInvoiceRefusedStoresNothingOfTheRun) {
    Save({"C1", DataDate(2, 3, 2026), {{"BEER", 1}}});
    Save({"C2", DataDate(3, 3, 2026), {{"BEER", 1}}});
    // Set after the notes are saved, as the same client document would refuse those saves too.
    salestest::Script().refuseAtOkTransaction = true;
    BDDeferredInvoicing* batch = OpenInvoicing();
    // The outcome is judged from the tables and the message, so the result of the call is not
    // checked.
    batch->BatchStart();
    EXPECT_TRUE(Invoices().empty());
    // No note may stay marked as invoiced when its invoice was refused, or later runs would pass
    // over it.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM ERP_SaleDoc WHERE Invoiced = 1")[0][0], DbValue(0LL));
    EXPECT_TRUE(batch->GetProducedIds().empty());
    EXPECT_THAT(batch->GetMessages()->ToString(), HasSubstr("non eseguita"));
}

TEST_F(SalesBatchesTest, TheLoadingFormsKnowTheirTargets) {
    // Pairs a form with the class name of a target. The refused pairs matter as much as the
    // others: a delivery note cannot be loaded into another delivery note, nor an invoice into an
    // invoice.
    const struct {
        const char* form;
        const char* target;
        bool loads;
    } cases[] = {
        {"ERP.Sales.LoadingForms.DNLoading", "DSaleInvoice", true},
        {"ERP.Sales.LoadingForms.DNLoading", "DReturnsFromCustomer", true},
        {"ERP.Sales.LoadingForms.DNLoading", "DCreditNote", true},
        {"ERP.Sales.LoadingForms.DNLoading", "DDN", false},
        {"ERP.Sales.LoadingForms.InvoiceLoading", "DCreditNote", true},
        {"ERP.Sales.LoadingForms.SaleInvoiceLoading", "DCreditNote", true},
        {"ERP.Sales.LoadingForms.SaleInvoiceLoading", "DSaleInvoice", false},
        {"ERP.Sales.LoadingForms.RFCLoading", "DCreditNote", true},
        {"ERP.Sales.LoadingForms.CustQuotaLoading", "DSalesOrder", true},
        {"ERP.Sales.LoadingForms.SaleOrderLoading", "DSalesOrder", true},
        {"ERP.Sales.LoadingForms.SaleOrderLoading", "DCustQuota", false},
    };
    for (const auto& c : cases) {
        auto* form = Open<FDDocumentsLoading>(c.form);
        ASSERT_NE(form, nullptr) << c.form;
        // FindTarget returns null for a class the form does not load into.
        EXPECT_EQ(form->FindTarget(c.target) != nullptr, c.loads) << c.form << " " << c.target;
        manager().CloseDocument(form);
    }
}

TEST_F(SalesBatchesTest, DeliveryNotesAreLoadedIntoTheInvoiceThatOpenedTheForm) {
    const long first = Save({"C1", DataDate(2, 3, 2026), {{"BEER", 10}, {"WATER", 6}}});
    Save({"C2", DataDate(3, 3, 2026), {{"BEER", 1}}});
    const long second = Save({"C1", DataDate(4, 3, 2026), {{"WINE", 2}}});
    DSaleDoc* invoice = OpenBackGround("ERP.Sales.Documents.Invoice");
    // The invoice has a customer but no lines and is not saved. The form takes the customer from
    // it, so it must be filled before the form is opened.
    Fill(invoice, "C1", DataDate(10, 3, 2026), {});

    auto* form = Open<FDDocumentsLoading>("ERP.Sales.LoadingForms.DNLoading", invoice);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetAttachedDocument(), invoice);
    EXPECT_EQ(form->Customer.Str(), "C1");
    // The form has already listed the documents on opening, with no call to ListDocuments, as the
    // caller gave it the customer.
    DBTLoadableDocuments* listed = form->GetDocumentsDBT();
    ASSERT_EQ(listed->GetSize(), 2) << "the customer's notes only";
    EXPECT_EQ(static_cast<long>(listed->GetDocument(0)->l_DocId), first);
    EXPECT_EQ(static_cast<long>(listed->GetDocument(1)->l_DocId), second);
    Tick(listed, {1});
    // Opening the form may already have passed through browse mode, so the check is on the
    // difference and not on the total.
    const int browsedBefore = Watch().browse;
    ASSERT_TRUE(form->BatchStart());
    EXPECT_EQ(form->GetLoadedLines(), 1);
    EXPECT_EQ(Watch().browse, browsedBefore + 1) << "back to browse mode after the load";
    EXPECT_EQ(Watch().attached, invoice);
    ASSERT_EQ(invoice->GetLinesDBT()->GetSize(), 1);
    const TSaleDocDetail& line = *invoice->GetLinesDBT()->GetDetail(0);
    EXPECT_EQ(line.Item.Str(), "WINE");
    // The loaded line points back to its note and line, the link by which its origin can be found.
    EXPECT_EQ(static_cast<long>(line.ReferenceDocId), second);
    EXPECT_EQ(static_cast<int>(line.ReferenceLine), 1);
    // The three documents are the delivery notes. The invoice has its new line in memory, and
    // saving it is left to whoever opened it.
    EXPECT_EQ(Count("ERP_SaleDoc"), 3) << "the form saves no document it did not open";
}

TEST_F(SalesBatchesTest, RunOnItsOwnTheFormFillsAndSavesANewTarget) {
    const long note = Save({"C1", DataDate(2, 3, 2026), {{"BEER", 10}}});
    auto* form = Open<FDDocumentsLoading>("ERP.Sales.LoadingForms.DNLoading");
    form->Customer = "C1";
    // With no caller to take the customer from, the listing has to be asked for once the customer
    // is set.
    form->ListDocuments();
    Tick(form->GetDocumentsDBT(), {0});
    // Names the kind of document to create. The form then fills it and saves it itself, unlike a
    // document passed by a caller.
    form->TargetName = "CreditNote";
    ASSERT_TRUE(form->BatchStart());
    EXPECT_THAT(Rows("SELECT d.DocumentType, l.ReferenceDocId, l.Qty FROM ERP_SaleDoc d JOIN "
                     "ERP_SaleDocDetail l ON l.SaleDocId = d.SaleDocId WHERE d.SaleDocId <> ?",
                     {static_cast<long long>(note)}),
                ElementsAre(Row{static_cast<long long>(DataEnum::MakeValue(52, 4)),
                                static_cast<long long>(note), 10.0}));

    // Into the credit note just stored, then into one of another customer.
    const long long creditNote =
        std::get<long long>(Rows("SELECT SaleDocId FROM ERP_SaleDoc WHERE SaleDocId <> ?",
                                 {static_cast<long long>(note)})[0][0]);
    // With an id set, the lines are added to that stored document and no new one is made. The same
    // note is listed and loaded a second time, which takes the credit note from one line to two.
    form->TargetId = static_cast<long>(creditNote);
    form->ListDocuments();
    Tick(form->GetDocumentsDBT(), {0});
    ASSERT_TRUE(form->BatchStart());
    EXPECT_EQ(
        Rows("SELECT COUNT(*) FROM ERP_SaleDocDetail WHERE SaleDocId = ?", {creditNote})[0][0],
        DbValue(2LL));
    // TargetId still names the credit note of C1, so loading a note of C2 into it has to be
    // refused, and its line count stays at 2.
    form->Customer = "C2";
    Save({"C2", DataDate(3, 3, 2026), {{"BEER", 1}}});
    form->ListDocuments();
    Tick(form->GetDocumentsDBT(), {0});
    form->BatchStart();
    EXPECT_THAT(form->GetMessages()->ToString(), HasSubstr("di un altro cliente"));
    EXPECT_EQ(
        Rows("SELECT COUNT(*) FROM ERP_SaleDocDetail WHERE SaleDocId = ?", {creditNote})[0][0],
        DbValue(2LL));

    // An id of 0 goes back to creating a target by name. "Receipt" is not one the form knows, so
    // it reports this and the table keeps its three documents: two notes and one credit note.
    form->TargetId = 0;
    form->TargetName = "Receipt";
    form->ListDocuments();
    Tick(form->GetDocumentsDBT(), {0});
    form->BatchStart();
    EXPECT_THAT(form->GetMessages()->ToString(), HasSubstr("sconosciuto"));
    EXPECT_EQ(Count("ERP_SaleDoc"), 3);
}

TEST_F(SalesBatchesTest, AQuotationLoadedIntoAnOrderKeepsItsQuotationLines) {
    auto* quotation = dynamic_cast<DCustQuota*>(
        manager().RunDocument("ERP.Sales.Documents.CustQuota", "BackGround"));
    ASSERT_TRUE(quotation->NewRecord());
    quotation->GetHeader()->CustSupp = "C1";
    auto* quotationLine = dynamic_cast<TCustQuotasDetail*>(quotation->GetLinesDBT()->AddRecord());
    quotationLine->Item = "BEER";
    quotationLine->Qty = 24;
    // The item was written straight into the record, so the handler is called to complete the line
    // from it.
    quotation->DoItemChanged(quotationLine);
    ASSERT_TRUE(quotation->SaveRecord()) << quotation->GetMessages()->ToString();
    const long quotationId = quotation->GetHeader()->CustQuotaId;
    // The line's identity is read after the save and before the quotation is closed, as the row
    // belongs to the document.
    const long subId = dynamic_cast<TCustQuotasDetail*>(quotation->GetLinesDBT()->GetRow(0))->SubId;
    manager().CloseDocument(quotation);

    auto* order = dynamic_cast<DSalesOrder*>(
        manager().RunDocument("ERP.Sales.Documents.SaleOrder", "BackGround"));
    ASSERT_TRUE(order->NewRecord());
    // The customer must be set before the form is opened, because the quotations listed are those
    // of the order's customer.
    order->GetHeader()->CustSupp = "C1";
    auto* form = Open<FDDocumentsLoading>("ERP.Sales.LoadingForms.CustQuotaLoading", order);
    ASSERT_EQ(form->GetDocumentsDBT()->GetSize(), 1);
    Tick(form->GetDocumentsDBT(), {0});
    ASSERT_TRUE(form->BatchStart());
    // Loading changes the order in memory, and the test saves it like a user would. The rows are
    // read from the table after that.
    ASSERT_TRUE(order->SaveRecord()) << order->GetMessages()->ToString();
    // Two links are kept: ReferenceLine is the position of the line in the quotation, while
    // CustQuotaSubId is its identity, compared with the one read above.
    EXPECT_THAT(
        Rows("SELECT Item, Qty, ReferenceDocId, ReferenceLine, CustQuotaId, "
             "CustQuotaSubId FROM ERP_SaleOrdDetails"),
        ElementsAre(Row{"BEER", 24.0, static_cast<long long>(quotationId), 1LL,
                        static_cast<long long>(quotationId), static_cast<long long>(subId)}));
}

TEST_F(SalesBatchesTest, FulfilmentTurnsTheChosenOrdersIntoOneDeliveryNote) {
    // The note goes to the orders' branch, which the customer must have.
    Rows("INSERT INTO ERP_CustSuppBranches (CustSuppType, CustSupp, Branch) VALUES (?, 'C1', 'B1')",
         {static_cast<long long>(enums::CustSuppCustomer)});
    std::vector<long> orders;
    // The quantities differ so that the note's lines tell which order they came from: 5 for the
    // first and 7 for the second.
    for (const double qty : {5.0, 7.0}) {
        auto* order = dynamic_cast<DSalesOrder*>(
            manager().RunDocument("ERP.Sales.Documents.SaleOrder", "BackGround"));
        ASSERT_TRUE(order->NewRecord());
        order->GetHeader()->CustSupp = "C1";
        order->GetHeader()->ShipToBranch = "B1";
        for (const char* item : {"BEER", "WATER"}) {
            auto* line = dynamic_cast<TSaleOrdDetails*>(order->GetLinesDBT()->AddRecord());
            line->Item = item;
            line->Qty = qty;
            order->DoItemChanged(line);
        }
        ASSERT_TRUE(order->SaveRecord()) << order->GetMessages()->ToString();
        orders.push_back(order->GetHeader()->SaleOrdId);
        manager().CloseDocument(order);
    }
    auto* batch = dynamic_cast<BDSaleOrdersFulfilment*>(
        manager().RunDocument("ERP.Sales.BatchDocuments.SaleOrdersFulfilment", "BackGround"));
    ASSERT_NE(batch, nullptr);
    batch->Customer = "C1";
    batch->ListOrders();
    ASSERT_EQ(batch->GetOrdersDBT()->GetSize(), 2);
    // Ticks the second order alone, so the first one serves as a check that an order not chosen is
    // left as it was.
    Tick(batch->GetOrdersDBT(), {1});
    ASSERT_TRUE(batch->BatchStart());
    ASSERT_NE(batch->GetProducedId(), 0) << batch->GetMessages()->ToString();
    // The order has two lines. The note holds one line at the first event and two at the second,
    // so each event follows the line it is about.
    EXPECT_THAT(Watch().fulfilledWithNote, ElementsAre(1, 2))
        << "fired for each line, while the note is being made";
    const long long note = batch->GetProducedId();
    EXPECT_THAT(
        Rows("SELECT Item, Qty FROM ERP_SaleDocDetail WHERE SaleDocId = ? ORDER BY Line", {note}),
        ElementsAre(Row{"BEER", 7.0}, Row{"WATER", 7.0}));
    EXPECT_THAT(Rows("SELECT Branch FROM ERP_SaleDocShipping WHERE SaleDocId = ?", {note}),
                ElementsAre(Row{"B1"}));
    // Both lines of the second order were delivered in full, which marks it as delivered. The
    // first order keeps 0 and is the one still listed below.
    EXPECT_THAT(Rows("SELECT SaleOrdId, Delivered FROM ERP_SalesOrder ORDER BY SaleOrdId"),
                ElementsAre(Row{static_cast<long long>(orders[0]), 0LL},
                            Row{static_cast<long long>(orders[1]), 1LL}));
    batch->ListOrders();
    EXPECT_EQ(batch->GetOrdersDBT()->GetSize(), 1) << "a delivered order is no longer listed";
}

}  // namespace
