// Sales documents saved, changed and deleted: numbers, line amounts, totals, and the rows the
// tables keep.
#include <functional>

#include "SalesFixture.h"
#include "TestClientDocs.h"
#include "erp/sales/DBTSaleDocPymtSched.h"
#include "erp/sales/TSaleDocPymtSched.h"
#include "erp/sales/TSaleDocShipping.h"
#include "tbges/CLoadedAddOns.h"

namespace {

using namespace erp;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Row = std::vector<DbValue>;

// Saves, edits, deletes and refuses sales documents opened in the background, then compares the
// stored rows with figures worked out by hand. Tests fill a document, go through Save for the id,
// and read the tables with plain SQL, so the checks do not lean on the document's own memory. The
// add-on registered in SetUp lets a scripted client document refuse a save. Its script is shared
// by the whole process and is therefore reset before each test.
class SaleDocSaveTest : public SalesFixture {
protected:
    void SetUp() override {
        SalesFixture::SetUp();
        salestest::Script() = {};
        CLoadedAddOns::Get().Register(&addOn, CTBNamespace("Library.Calicore.Test.SalesHooks"));
    }
    // Documents are closed while the add-on is still registered. The register holds the address of
    // a fixture member, so the add-on has to be taken out before the fixture object is destroyed.
    void TearDown() override {
        manager().CloseAllDocuments();
        CLoadedAddOns::Get().Unregister(&addOn);
        SalesFixture::TearDown();
    }
    // A saved document's id.
    std::int32_t Save(DSaleDoc* document) {
        // An ASSERT cannot be used in a function that returns a value. A failed save is therefore
        // reported here and the id is returned all the same, for the caller's own check to catch.
        EXPECT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
        return document->GetHeader()->SaleDocId;
    }
    // A snapshot to compare before and after a refused save: the row counts of six tables, then
    // the sum of the numbering counters.
    std::vector<long long> TableCounts() {
        std::vector<long long> counts;
        for (const char* table :
             {"ERP_SaleDoc", "ERP_SaleDocDetail", "ERP_SaleDocSummary", "ERP_SaleDocShipping",
              "ERP_SaleDocPymtSched", "ERP_SalesNumbering"})
            counts.push_back(Count(table));
        // Counting rows would miss a counter that moved on in an existing row, so the last numbers
        // are summed too. COALESCE turns the null sum of an empty table into 0, which std::get
        // needs to find an integer.
        counts.push_back(std::get<long long>(
            Rows("SELECT COALESCE(SUM(LastNumber), 0) FROM ERP_SalesNumbering")[0][0]));
        return counts;
    }

    salestest::TestAddOn addOn;
};

TEST_F(SaleDocSaveTest, EachDocumentTypeIsNumberedFromOneInEachFiscalYear) {
    struct Case {
        const char* ns;
        DataDate date;
        const char* number;
    };
    // The order of the cases matters, as each number depends on the saves before it. The note of
    // 31/12/2026 comes after one of 2027 and still gets 3, so a year's counter goes on after a
    // later year was opened. The last case names the invoice with the "Document." prefix and
    // shares its counter: it gets 2 although its date is the earliest.
    const Case cases[] = {
        {kDeliveryNotes, DataDate(10, 3, 2026), "1"},
        {kDeliveryNotes, DataDate(11, 3, 2026), "2"},
        {"ERP.Sales.Documents.Invoice", DataDate(10, 3, 2026), "1"},
        {kDeliveryNotes, DataDate(5, 1, 2027), "1"},
        {kDeliveryNotes, DataDate(31, 12, 2026), "3"},
        {"ERP.Sales.Documents.CreditNote", DataDate(2, 2, 2027), "1"},
        {"Document.ERP.Sales.Documents.Invoice", DataDate(1, 1, 2026), "2"},
    };
    std::int32_t id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ns) + " " + c.date.FormatData());
        DSaleDoc* document = OpenBackGround(c.ns);
        ASSERT_NE(document, nullptr);
        Fill(document, "C2", c.date, {{"WATER", 1}});
        ASSERT_EQ(Save(document), ++id) << "ids run across the document types";
        EXPECT_EQ(document->GetHeader()->DocNo.GetString(), c.number);
        manager().CloseDocument(document);
    }
    // The row of year 0 counts the ids over all types and ends at 7, one for each document saved.
    // The others hold the last number of a type in a year: delivery notes reached 3 in 2026 and 1
    // in 2027, invoices 2, credit notes 1.
    EXPECT_THAT(Rows("SELECT Kind, FiscalYear, LastNumber FROM ERP_SalesNumbering "
                     "ORDER BY Kind, FiscalYear"),
                ElementsAre(Row{3407872LL, 0LL, 7LL}, Row{3407873LL, 2026LL, 3LL},
                            Row{3407873LL, 2027LL, 1LL}, Row{3407874LL, 2026LL, 2LL},
                            Row{3407876LL, 2027LL, 1LL}));
}

TEST_F(SaleDocSaveTest, TwoNotesPreparedTogetherShowTheSameNumberAndAreSavedWithTwo) {
    DSaleDoc* first = OpenBackGround();
    DSaleDoc* second = OpenBackGround();
    Fill(first, "C1", DataDate(10, 3, 2026), {{"BEER", 1}});
    Fill(second, "C2", DataDate(10, 3, 2026), {{"WINE", 1}});
    EXPECT_EQ(first->GetHeader()->DocNo.GetString(), "1");
    EXPECT_EQ(second->GetHeader()->DocNo.GetString(), "1") << "both provisional";
    // The later document is saved first on purpose. The final number is given by the order of the
    // saves, so the 1 shown by the first note becomes 2 when its turn comes.
    ASSERT_EQ(Save(second), 1);
    ASSERT_EQ(Save(first), 2);
    EXPECT_THAT(Rows("SELECT SaleDocId, DocNo, CustSupp FROM ERP_SaleDoc ORDER BY SaleDocId"),
                ElementsAre(Row{1LL, "1", "C2"}, Row{2LL, "2", "C1"}));
}

TEST_F(SaleDocSaveTest, ADeliveryNoteIsStoredWithItsLinesCalculatedAndTotalled) {
    DSaleDoc* document = OpenBackGround();
    ASSERT_NE(document, nullptr);
    Fill(document, "C1", DataDate(10, 3, 2026),
         {{"BEER", 10}, {"WINE", 3}, {"WATER", 12}, {"DEPOSIT", 2}});
    // A note line is given a quantity and a price so that its zero amounts below can come from
    // nothing but its line type. With 4 x 1 counted, the goods total would be 4 too high.
    TSaleDocDetail* note = document->AddaLine();
    note->LineType = enums::SaleLineNote;
    note->Description = "Deliver before noon";
    note->Qty = 4;
    note->UnitValue = 1;
    // The fields were written straight into the record, so the line is calculated by an explicit
    // call.
    document->CalculateLine(note);
    document->GetSummary()->StampsCharges = 2.0;
    // Typed in lower case to show that the carrier is stored as "DHL".
    document->GetShipping()->Carrier = "dhl";
    ASSERT_EQ(Save(document), 1);

    EXPECT_THAT(Rows("SELECT SaleDocId, DocumentType, DocNo, DocumentDate, CustSupp, Salesperson "
                     "FROM ERP_SaleDoc"),
                ElementsAre(Row{1LL, 3407873LL, "1", "2026-03-10 00:00:00", "C1", "S1"}));
    // The formula "10+5" applies its discounts one after the other: 2.00 x 0.90 x 0.95 = 1.71, and
    // 10 pieces make 17.1. A single discount of 15% would give 1.70.
    EXPECT_THAT(
        Rows("SELECT SaleDocId, Line, DocumentType, Customer, LineType, Item, Description, UoM, "
             "Qty, UnitValue, DiscountFormula, NetPrice, TaxableAmount, TotalAmount "
             "FROM ERP_SaleDocDetail ORDER BY Line"),
        ElementsAre(Row{1LL, 1LL, 3407873LL, "C1", 3538947LL, "BEER", "Lager 33cl", "PZ", 10.0, 2.0,
                        "10+5", 1.71, 17.1, 17.1},
                    Row{1LL, 2LL, 3407873LL, "C1", 3538947LL, "WINE", "Red wine", "BT", 3.0, 6.0,
                        "", 6.0, 18.0, 18.0},
                    Row{1LL, 3LL, 3407873LL, "C1", 3538947LL, "WATER", "Still water", "PZ", 12.0,
                        0.4, "", 0.4, 4.8, 4.8},
                    Row{1LL, 4LL, 3407873LL, "C1", 3538946LL, "DEPOSIT", "Crate deposit", "NR", 2.0,
                        3.0, "", 3.0, 6.0, 6.0},
                    Row{1LL, 5LL, 3407873LL, "C1", 3538944LL, "", "Deliver before noon", "", 4.0,
                        1.0, "", 0.0, 0.0, 0.0}));
    // Goods are the undiscounted amounts, 20 + 18 + 4.8 + 6 = 48.8. Taking off the beer's discount
    // of 2.9 leaves 45.9, and the stamps of 2.0 bring the payable amount to 47.9.
    EXPECT_THAT(Rows("SELECT SaleDocId, GoodsAmount, DiscountAmount, TaxableAmount, "
                     "StampsCharges, CollectionCharges, PayableAmount FROM ERP_SaleDocSummary"),
                ElementsAre(Row{1LL, 48.8, 2.9, 45.9, 2.0, 0.0, 47.9}));
    EXPECT_THAT(Rows("SELECT SaleDocId, Branch, Carrier FROM ERP_SaleDocShipping"),
                ElementsAre(Row{1LL, "", "DHL"}));
}

TEST_F(SaleDocSaveTest, AChangedOrDeletedDocumentLeavesNoStaleRows) {
    DSaleDoc* other = OpenBackGround();
    Fill(other, "C2", DataDate(9, 3, 2026), {{"WATER", 1}});
    // The other document needs an instalment as well, or the last check would find that table
    // empty instead of holding document 1.
    other->GetPymtSchedDBT()->AddRecord();
    ASSERT_EQ(Save(other), 1);

    DSaleDoc* document = OpenBackGround();
    Fill(document, "C1", DataDate(10, 3, 2026), {{"BEER", 1}, {"WINE", 2}, {"WATER", 3}});
    document->GetPymtSchedDBT()->AddRecord();
    document->GetPymtSchedDBT()->AddRecord();
    ASSERT_EQ(Save(document), 2);

    ASSERT_TRUE(document->EditRecord());
    DBTSaleDocDetail* lines = document->GetLinesDBT();
    ASSERT_EQ(lines->GetSize(), 3);
    ASSERT_TRUE(lines->DeleteRecord(1));
    lines->GetDetail(0)->Qty = 4;
    // Writing Qty does not go through the user's input, so the change handler is called to bring
    // the line's amounts up to date.
    document->DoQuantityChanged(lines->GetDetail(0));
    TSaleDocDetail* added = document->AddaLine();
    added->Item = "BEER";
    added->Qty = 5;
    document->DoItemChanged(added);
    ASSERT_TRUE(document->GetPymtSchedDBT()->DeleteRecord(0));
    ASSERT_EQ(Save(document), 2);
    EXPECT_EQ(document->GetHeader()->DocNo.GetString(), "2") << "an edit keeps the number";

    // The amounts follow the new quantities: 4 x 1.71 = 6.84, 3 x 0.4 = 1.2 and 5 x 1.71 = 8.55.
    EXPECT_THAT(Rows("SELECT Line, Item, Qty, TaxableAmount FROM ERP_SaleDocDetail "
                     "WHERE SaleDocId = 2 ORDER BY Line"),
                ElementsAre(Row{1LL, "BEER", 4.0, 6.84}, Row{2LL, "WATER", 3.0, 1.2},
                            Row{3LL, "BEER", 5.0, 8.55}));
    EXPECT_THAT(Rows("SELECT GoodsAmount, TaxableAmount, PayableAmount FROM ERP_SaleDocSummary "
                     "WHERE SaleDocId = 2"),
                ElementsAre(Row{19.2, 16.59, 16.59}));
    // The first of two instalments was deleted, and the one that stays is stored as number 1.
    EXPECT_THAT(Rows("SELECT InstalmentNo FROM ERP_SaleDocPymtSched WHERE SaleDocId = 2"),
                ElementsAre(Row{1LL}));

    ASSERT_TRUE(document->DeleteRecord()) << document->GetMessages()->ToString();
    for (const char* table : {"ERP_SaleDoc", "ERP_SaleDocDetail", "ERP_SaleDocSummary",
                              "ERP_SaleDocShipping", "ERP_SaleDocPymtSched"}) {
        SCOPED_TRACE(table);
        EXPECT_THAT(Rows(std::string("SELECT DISTINCT SaleDocId FROM ") + table),
                    ElementsAre(Row{1LL}))
            << "only the other document's rows are left";
    }
}

TEST_F(SaleDocSaveTest, ARefusedSaveStoresNothingAndKeepsTheUsersEdits) {
    // This note takes number 1 of 2026, which the case of the number taken by hand runs into. It
    // also uses id 1, so the cases start from 2.
    DSaleDoc* first = OpenBackGround();
    Fill(first, "C2", DataDate(1, 3, 2026), {{"WATER", 1}});
    ASSERT_EQ(Save(first), 1);

    struct Case {
        const char* name;
        std::function<void(DSaleDoc*)> spoil;
        const char* message;
        std::function<void(DSaleDoc*)> mend;
    };
    const Case cases[] = {
        {"no customer", [](DSaleDoc* d) { d->GetHeader()->CustSupp.Clear(); },
         "The customer is required", [](DSaleDoc* d) { d->GetHeader()->CustSupp = "C1"; }},
        {"a discount that is no formula",
         [](DSaleDoc* d) { d->GetLinesDBT()->GetDetail(1)->DiscountFormula = "10+x"; },
         "Line 2: the discount \"10+x\" is not valid",
         [](DSaleDoc* d) { d->GetLinesDBT()->GetDetail(1)->DiscountFormula = "10"; }},
        {"a number taken by hand that another note has",
         [](DSaleDoc* d) {
             // With automatic numbering on, the save would pick the number itself. The switch
             // stays off after the mend, so this case skips the comparison with the provisional
             // number below.
             d->SetAutomaticNumbering(false);
             d->GetHeader()->DocNo = "1";
         },
         "The number 1 is already used in 2026",
         [](DSaleDoc* d) { d->GetHeader()->DocNo = "1bis"; }},
        {"a ship-to branch the customer does not have, set by a caller",
         [](DSaleDoc* d) { d->GetShipping()->Branch = "NOPE"; },
         "The ship-to branch \"NOPE\" is no branch of C1",
         [](DSaleDoc* d) { d->GetShipping()->Branch.Clear(); }},
        {"refused by a client document at its last step",
         [](DSaleDoc*) { salestest::Script().refuseAtOkTransaction = true; }, "",
         [](DSaleDoc*) { salestest::Script().refuseAtOkTransaction = false; }},
    };
    // Goes up by one for each case, although the case's document is deleted at its end: a deletion
    // does not free the id.
    std::int32_t nextId = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DSaleDoc* document = OpenBackGround();
        Fill(document, "C1", DataDate(10, 3, 2026), {{"BEER", 1}, {"WINE", 2}});
        const std::string provisional = document->GetHeader()->DocNo;
        c.spoil(document);
        const std::string typed = document->GetHeader()->DocNo;
        // Taken after the document is filled and spoiled, so a difference can come from the save
        // alone.
        const auto before = TableCounts();

        EXPECT_FALSE(document->SaveRecord());
        EXPECT_EQ(TableCounts(), before);
        // The client document's case expects an empty text, which any message contains. It
        // therefore checks the refusal and its traces, not the wording.
        EXPECT_THAT(document->GetMessages()->ToString(), HasSubstr(c.message));
        EXPECT_EQ(document->GetFormMode(), CAbstractFormDoc::NEW);
        EXPECT_TRUE(document->GetHeader()->SaleDocId.IsEmpty()) << "the id taken is given back";
        EXPECT_EQ(document->GetHeader()->DocNo.GetString(), typed);
        EXPECT_EQ(document->GetLinesDBT()->GetSize(), 2);
        EXPECT_TRUE(document->GetLinesDBT()->GetDetail(0)->SaleDocId.IsEmpty());

        c.mend(document);
        // The same document object is saved again after the mend, which shows that a refused save
        // leaves it usable.
        const std::int32_t id = Save(document);
        EXPECT_EQ(id, nextId++) << "the refused save used up no id";
        if (document->IsAutomaticNumbering()) {
            EXPECT_EQ(document->GetHeader()->DocNo.GetString(), provisional);
        }
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM ERP_SaleDocDetail WHERE SaleDocId = ?", {id})[0][0],
                  DbValue(2LL));
        ASSERT_TRUE(document->DeleteRecord());
        manager().CloseDocument(document);
    }
}

}  // namespace
