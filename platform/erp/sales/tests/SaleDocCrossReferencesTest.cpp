// The cross references that invoices and credit notes write to the documents their lines come
// from, as the reports and the invoicing hooks read them back.
#include "SalesFixture.h"
#include "TestClientDocs.h"
#include "erp/sales/DBTSaleDocCrossReferences.h"
#include "erp/sales/DSaleInvoice.h"
#include "tbges/CLoadedAddOns.h"
#include "tboledb/SqlConnection.h"

namespace {

using namespace erp;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Row = std::vector<DbValue>;

// Saves invoices and credit notes whose lines name earlier documents, then reads the links from
// ERP_CrossReferences. The fixture first stores two delivery notes, a return and a receipt, and
// the tests use their ids as line references. A link is a row of origin type and id, derived type
// and id. The tests follow those rows through saving, editing, a refused save and deletion. Two
// add-ons take part: one can refuse a save on request, the other counts the links while a deletion
// is being confirmed.
constexpr long long kReturn = 27066382;        // 413:14
// The pair in the trailing comment is the high and the low 16 bits of the value: 413 * 65536 + 15
// = 27066383.
constexpr long long kDeliveryNote = 27066383;  // 413:15
constexpr long long kInvoice = 27066387;       // 413:19
constexpr long long kAccInvoice = 27066388;    // 413:20
constexpr long long kCreditNote = 27066389;    // 413:21

// What the invoicing hooks see when they confirm a deletion: the links of the invoice.
long long g_LinksAtDelete = -1;

// Attached to an invoice to record the moment at which its links go.
class CDLinksAtDelete : public CClientDoc {
    DECLARE_DYNCREATE(CDLinksAtDelete)
public:
    // Called while the deletion is being confirmed. It counts the links stored for this invoice
    // and leaves the number in the global for the test to read.
    bool OnOkDelete() override {
        const auto* invoice = dynamic_cast<DSaleDoc*>(GetServerDoc());
        // COUNT(*) gives one row with one column, hence the two at(0). std::get throws if the
        // value is not held as a long long.
        g_LinksAtDelete = std::get<long long>(
            AfxGetDefaultSqlConnection()
                ->Query("SELECT COUNT(*) FROM ERP_CrossReferences WHERE DerivedDocId = ?",
                        {static_cast<long long>(invoice->GetHeader()->SaleDocId)})
                .at(0)
                .at(0));
        // Agrees to the deletion; the hook is here to look, not to refuse.
        return true;
    }
};
IMPLEMENT_DYNCREATE(CDLinksAtDelete, CClientDoc)

class LinksAtDeleteAddOn : public AddOnInterfaceObj {
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override {
        // Matched by runtime class rather than by name.
        if (!document->HasClientDocToAttach(RUNTIME_CLASS(DSaleInvoice))) return;
        auto* client = new CDLinksAtDelete;
        client->Init("CDLinksAtDelete", library);
        clientDocs->Add(client, true);
    }
};

// Holds the documents that the lines refer to, and the helpers that make, save and reopen sale
// documents.
class SaleDocCrossReferencesTest : public SalesFixture {
protected:
    void SetUp() override {
        SalesFixture::SetUp();
        // The script is shared by the tests, so a refusal left on by one of them must not reach
        // the next.
        salestest::Script() = {};
        // Registered before the first document is opened, so that the add-on can attach to those
        // saved below as well.
        CLoadedAddOns::Get().Register(&addOn, CTBNamespace("Library.Calicore.Test.SalesHooks"));
        // Each with the line 1 that the lines loaded from it name.
        firstNote = SaveDocument(kDeliveryNotes, DataDate(10, 3, 2026), {0});
        // Dated before the first note although it is saved after it, so the earliest date, 2
        // March, cannot come from taking the lowest id.
        secondNote = SaveDocument(kDeliveryNotes, DataDate(2, 3, 2026), {0});
        customerReturn =
            SaveDocument("ERP.Sales.Documents.ReturnsFromCustomer", DataDate(3, 3, 2026), {0});
        receipt = SaveDocument("ERP.Sales.Documents.Receipt", DataDate(4, 3, 2026), {0});
    }
    // Undoes SetUp in reverse. The documents are closed while the add-on is still registered, and
    // the add-on is taken out before the fixture that owns it is destroyed.
    void TearDown() override {
        manager().CloseAllDocuments();
        CLoadedAddOns::Get().Unregister(&addOn);
        SalesFixture::TearDown();
    }

    // A document of the customer C2 with one line per reference (0: a line of its own).
    DSaleDoc* NewDocument(const std::string& ns, const DataDate& date,
                          const std::vector<std::int32_t>& references) {
        DSaleDoc* document = OpenBackGround(ns);
        // The ASSERT macros return without a value and cannot be used in a function that returns
        // one, so the failure is recorded here and a null pointer returned.
        EXPECT_NE(document, nullptr);
        if (!document) return nullptr;
        Fill(document, "C2", date, {});
        for (const std::int32_t reference : references) {
            TSaleDocDetail* line = document->AddaLine();
            line->Item = "WATER";
            line->Qty = 1;
            document->DoItemChanged(line);
            // This is the field that makes a link: at the save the invoice takes its origins from
            // the lines' references.
            line->ReferenceDocId = reference;
            line->ReferenceLine = 1;
        }
        return document;
    }
    // Returns the id of the saved document, or 0 when it could not be opened.
    std::int32_t SaveDocument(const std::string& ns, const DataDate& date,
                              const std::vector<std::int32_t>& references) {
        DSaleDoc* document = NewDocument(ns, date, references);
        if (!document) return 0;
        EXPECT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
        // Read before the document is closed, as the header belongs to it.
        const std::int32_t id = document->GetHeader()->SaleDocId;
        manager().CloseDocument(document);
        return id;
    }
    // Loads a stored document by its id and leaves it in edit mode, ready to be changed and saved.
    DSaleDoc* Reopen(const std::string& ns, std::int32_t id) {
        DSaleDoc* document = OpenBackGround(ns);
        document->GetHeader()->SaleDocId = id;
        EXPECT_TRUE(document->ADMEditDocument());
        return document;
    }
    // Ordered by the derived document first, so the links of a document saved earlier come before
    // those of a later one.
    std::vector<Row> References() {
        return Rows(
            "SELECT OriginDocType, OriginDocId, DerivedDocType, DerivedDocId "
            "FROM ERP_CrossReferences ORDER BY DerivedDocId, OriginDocType, OriginDocId");
    }
    // The values go in the order of the columns selected by References, so that whole rows can be
    // compared.
    static Row Reference(long long originType, long long originId, long long derivedType,
                         long long derivedId) {
        return Row{originType, originId, derivedType, derivedId};
    }

    salestest::TestAddOn addOn;
    std::int32_t firstNote = 0, secondNote = 0, customerReturn = 0, receipt = 0;
};

// Six lines give three links: the first note is named twice but linked once, and neither the line
// without a reference nor the receipt adds a row.
TEST_F(SaleDocCrossReferencesTest, AnInvoiceLinksEachDocumentItsLinesComeFromOnce) {
    // Two lines of the first note, one of its own, one of itself (no id yet), a receipt (no
    // cross-reference type). A line naming a document that does not exist is refused at the
    // commit, so it links nothing either.
    const std::int32_t invoice =
        SaveDocument("ERP.Sales.Documents.Invoice", DataDate(20, 3, 2026),
                     {firstNote, 0, secondNote, firstNote, receipt, customerReturn});
    ASSERT_NE(invoice, 0);
    // The return comes first although it was saved after both notes: within one invoice the rows
    // are sorted by origin type, and 27066382 is below 27066383.
    EXPECT_THAT(References(), ElementsAre(Reference(kReturn, customerReturn, kInvoice, invoice),
                                          Reference(kDeliveryNote, firstNote, kInvoice, invoice),
                                          Reference(kDeliveryNote, secondNote, kInvoice, invoice)));
    // As the reports read them: the delivery notes of the invoice, the earliest first.
    EXPECT_THAT(Rows("SELECT MIN(d.DocumentDate) FROM ERP_CrossReferences r "
                     "JOIN ERP_SaleDoc d ON d.SaleDocId = r.OriginDocId "
                     "WHERE r.DerivedDocType = ? AND r.DerivedDocId = ? AND r.OriginDocType = ?",
                     {kInvoice, static_cast<long long>(invoice), kDeliveryNote}),
                ElementsAre(Row{"2026-03-02 00:00:00"}));
}

TEST_F(SaleDocCrossReferencesTest, ChangedInvoiceRewritesItsLinksAndLeavesOthers) {
    // Comes from the same return that the invoice will name later, so a rewrite that removed links
    // by their origin would lose this one too.
    const std::int32_t creditNote =
        SaveDocument("ERP.Sales.Documents.CreditNote", DataDate(21, 3, 2026), {customerReturn});
    const std::int32_t invoice =
        SaveDocument("ERP.Sales.Documents.Invoice", DataDate(20, 3, 2026), {firstNote, secondNote});
    const Row creditNoteLink = Reference(kReturn, customerReturn, kCreditNote, creditNote);

    DSaleDoc* document = Reopen("ERP.Sales.Documents.Invoice", invoice);
    ASSERT_EQ(document->GetCrossReferencesDBT()->GetSize(), 2) << "read with the invoice";
    // One line moves to the return and the other is deleted, so both old links have to go and a
    // single new one takes their place.
    document->GetLinesDBT()->GetDetail(0)->ReferenceDocId = customerReturn;
    ASSERT_TRUE(document->GetLinesDBT()->DeleteRecord(1));
    ASSERT_TRUE(document->ADMSaveDocument()) << document->GetMessages()->ToString();
    EXPECT_THAT(References(),
                ElementsAre(creditNoteLink, Reference(kReturn, customerReturn, kInvoice, invoice)));

    // A refused save keeps the links as stored.
    ASSERT_TRUE(document->ADMEditDocument());
    document->GetLinesDBT()->GetDetail(0)->ReferenceDocId = secondNote;
    // Makes the fixture's add-on refuse the save at its transaction step, when the line already
    // names the second note in memory.
    salestest::Script().refuseAtOkTransaction = true;
    EXPECT_FALSE(document->ADMSaveDocument());
    EXPECT_THAT(References(),
                ElementsAre(creditNoteLink, Reference(kReturn, customerReturn, kInvoice, invoice)));
    salestest::Script().refuseAtOkTransaction = false;

    // Lines that no longer come from anywhere leave no link.
    document->GetLinesDBT()->GetDetail(0)->ReferenceDocId = 0;
    ASSERT_TRUE(document->ADMSaveDocument()) << document->GetMessages()->ToString();
    EXPECT_THAT(References(), ElementsAre(creditNoteLink));
}

// Two invoices with one link each: deleting the first must leave the other's link alone.
TEST_F(SaleDocCrossReferencesTest, DeletedInvoiceTakesItsLinksAlong) {
    const std::int32_t invoice =
        SaveDocument("ERP.Sales.Documents.Invoice", DataDate(20, 3, 2026), {firstNote});
    const std::int32_t other =
        SaveDocument("ERP.Sales.Documents.Invoice", DataDate(20, 3, 2026), {secondNote});
    LinksAtDeleteAddOn hooks;
    CLoadedAddOns::Get().Register(&hooks, CTBNamespace("Library.Calicore.Test.InvoicingHooks"));
    DSaleDoc* document = OpenBackGround("ERP.Sales.Documents.Invoice");
    // The hook was attached when the document was opened, so it still runs at the deletion
    // although its add-on is no longer registered.
    CLoadedAddOns::Get().Unregister(&hooks);
    document->GetHeader()->SaleDocId = invoice;
    ASSERT_TRUE(document->ADMFetchDocument());
    // Tells a hook that never ran, which leaves -1, from one that found no links, which gives 0.
    g_LinksAtDelete = -1;
    ASSERT_TRUE(document->ADMDeleteDocument()) << document->GetMessages()->ToString();
    EXPECT_EQ(g_LinksAtDelete, 1) << "the links go after the hooks confirmed the deletion";
    EXPECT_THAT(References(), ElementsAre(Reference(kDeliveryNote, secondNote, kInvoice, other)));
}

// Every case saves a line that refers to the first note, so a missing link is due to the kind of
// document and not to a missing reference.
TEST_F(SaleDocCrossReferencesTest, OnlyDocumentsThatCollectOthersWriteLinks) {
    struct Case {
        const char* ns;
        long long type;  // 0: no links
    };
    const Case cases[] = {
        {"ERP.Sales.Documents.AccInvoice", kAccInvoice},
        {"ERP.Sales.Documents.CreditNote", kCreditNote},
        {kDeliveryNotes, 0},
        {"ERP.Sales.Documents.ReturnsFromCustomer", 0},
        {"ERP.Sales.Documents.Receipt", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ns);
        DSaleDoc* document = NewDocument(c.ns, DataDate(20, 3, 2026), {firstNote});
        ASSERT_NE(document, nullptr);
        // Documents that write no links have no cross-reference table object at all, so code that
        // uses it has to allow for null.
        EXPECT_EQ(document->GetCrossReferencesDBT() != nullptr, c.type != 0);
        ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
        const long long id = document->GetHeader()->SaleDocId;
        manager().CloseDocument(document);
        // Filtered by the derived id alone, so a link written under a wrong document type would
        // still be found.
        const auto links = Rows(
            "SELECT OriginDocType, OriginDocId, DerivedDocType FROM ERP_CrossReferences "
            "WHERE DerivedDocId = ?",
            {id});
        if (c.type == 0)
            EXPECT_THAT(links, IsEmpty());
        else
            EXPECT_THAT(links,
                        ElementsAre(Row{kDeliveryNote, static_cast<long long>(firstNote), c.type}));
    }
}

}  // namespace
