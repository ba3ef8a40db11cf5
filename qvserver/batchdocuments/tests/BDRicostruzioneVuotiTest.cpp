/*
 * Checks the one-off rebuild that sets the quantities of the two empties grids apart into
 * automatic, manual and total. The tests write rows with delivered and returned alone, run the
 * batch and compare the quantities it leaves. The split comes first; lines of the generic return
 * item then turn part of a manual return back into an automatic one. A flag in the sale parameters
 * records that the work is done, so it starts at 0 and a later run leaves the rows as they are.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qvserver/batchdocuments/BDRicostruzioneVuoti.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlConnection.h"
#include "testing/ModulesCompany.h"

namespace {

constexpr const char* kRebuild = "Calicore.QVServer.BatchDocuments.RicostruzioneVuoti";
constexpr const char* kSaleGrid = "QV_SaleEmptyMovDetail";
constexpr const char* kPurchaseGrid = "QV_PurchaseEmptyMovDetail";
constexpr long kDeliveryNote = 3407873;
constexpr long kReturnFromCustomer = 3407877;
constexpr long kReturnToSupplier = 3407881;
constexpr long kPurchaseInvoice = 9830401;
// A return to supplier has two numbers: this one on its row in the purchase grid, and
// kReturnToSupplier on its line among the sales documents.
constexpr long kReturnToSupplierGrid = 6684706;

// Delivered, returned, manual delivered, manual returned, total delivered, total returned.
using Quantities = std::vector<double>;

class BDRicostruzioneVuotiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApplicationContext::Get().ClearAssertionReports();
        // Both parameter tables are emptied first, so that each holds exactly one row. The updates
        // without a WHERE and the single value read by Rebuilt count on that.
        Db().ExecuteScript(
            "DELETE FROM QV_SaleDefault; DELETE FROM QV_PurchaseDefault;"
            "INSERT INTO QV_SaleDefault (Default_Id, RicostruzioneVuoti) VALUES (1, 0);"
            "INSERT INTO QV_PurchaseDefault DEFAULT VALUES;"
            // The container every grid row counts, and the generic items that take it back.
            "INSERT INTO ERP_Item (Item) VALUES ('CASSA'), ('RESO'), ('RESOFOR');");
    }
    void TearDown() override {
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    SqlConnection& Db() { return company.GetConnection(); }

    void SaleParameters(const char* returnEmpty, bool packs, bool base) {
        Db().Execute(
            "UPDATE QV_SaleDefault SET ReturnEmpty = ?, PacksUoMMoviment = ?, BaseUoMMoviment = ?",
            {std::string(returnEmpty), packs ? 1 : 0, base ? 1 : 0});
    }
    void PurchaseParameters(const char* returnEmpty, bool packs, bool base) {
        Db().Execute(
            "UPDATE QV_PurchaseDefault SET ReturnEmpty = ?, PacksUoMMoviment = ?, "
            "BaseUoMMoviment = ?",
            {std::string(returnEmpty), packs ? 1 : 0, base ? 1 : 0});
    }
    void GridRow(const char* table, int docId, long docType, int line, const char* empty,
                 bool automatic, double delivered, double returned) {
        // The manual and total columns are not named, so they keep their default of 0 and the row
        // looks as it did before the rebuild.
        Db().Execute(std::string("INSERT INTO ") + table +
                         " (Document_Id, DocType, Line, Empty, IsAutomatic, DeliveredQty, "
                         "ReturnedQty) VALUES (?, ?, ?, ?, ?, ?, ?)",
                     {docId, static_cast<long long>(docType), line, std::string(empty),
                      automatic ? 1 : 0, delivered, returned});
    }
    Quantities Row(const char* table, int docId, int line) {
        const auto rows = Db().Query(
            std::string("SELECT DeliveredQty, ReturnedQty, ManualDeliveredQty, ManualReturnedQty, "
                        "TotalDeliveredQty, TotalReturnedQty FROM ") +
                table + " WHERE Document_Id = ? AND Line = ?",
            {docId, line});
        // Anything but exactly one row gives an empty list, which cannot equal six expected
        // numbers. The document type is not in the filter, so an id used under two types on the
        // same line ends here too.
        if (rows.size() != 1) return {};
        Quantities values;
        for (const DbValue& v : rows[0]) values.push_back(std::get<double>(v));
        return values;
    }
    void ComparableUoM(const char* item, const char* uom, const char* empty) {
        Db().Execute(
            "INSERT INTO ERP_ItemsComparableUoM (Item, ComparableUoM, Empty) VALUES (?, ?, ?)",
            {std::string(item), std::string(uom), std::string(empty)});
    }
    void SaleLine(int docId, int line, long docType, const char* custSupp, const char* item,
                  const char* packsUoM, double packs) {
        Db().Execute(
            "INSERT INTO ERP_SaleDocDetail (SaleDocId, Line, DocumentType, Customer, Item, "
            "PacksUoM, Packs) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {docId, line, static_cast<long long>(docType), std::string(custSupp), std::string(item),
             std::string(packsUoM), packs});
    }
    bool Rebuilt() {
        return std::get<long long>(
                   Db().Query("SELECT RicostruzioneVuoti FROM QV_SaleDefault")[0][0]) != 0;
    }
    // Opens a new batch for each run and gathers its messages before closing it, as they go with
    // the batch. If it does not open, the text returned says so and appears in the failed check.
    std::string Run() {
        CAbstractFormDoc* batch = AfxGetTbCmdManager()->RunDocument(kRebuild, "BackGround");
        if (!batch) return "not opened";
        batch->BatchStart();
        std::string text;
        for (const auto& m : batch->GetMessages()->GetMessages()) text += m.text + "\n";
        AfxGetTbCmdManager()->CloseDocument(batch);
        return text;
    }

    ModulesCompany company{"HubBatches"};
};

TEST_F(BDRicostruzioneVuotiTest, TheScriptsSetTheStoredQuantitiesApartOnBothSides) {
    struct Case {
        const char* table;
        long docType;
        bool automatic;
        double delivered, returned;
        Quantities expected;
    };
    // In each case the automatic and manual parts add up to the total: for the automatic delivery
    // note, 6 + 0 = 6 delivered and 0 + 4 = 4 returned.
    const Case cases[] = {
        // A manual row: everything becomes manual; the totals take the former quantities.
        {kSaleGrid, kDeliveryNote, false, 5, 2, {0, 0, 5, 2, 5, 2}},
        // An automatic delivery note row: its return becomes manual.
        {kSaleGrid, kDeliveryNote, true, 6, 4, {6, 0, 0, 4, 6, 4}},
        // An automatic return from customer stays automatic.
        {kSaleGrid, kReturnFromCustomer, true, 0, 4, {0, 4, 0, 0, 0, 4}},
        {kPurchaseGrid, kPurchaseInvoice, false, 5, 2, {0, 0, 5, 2, 5, 2}},
        {kPurchaseGrid, kReturnToSupplierGrid, true, 0, 3, {0, 3, 0, 0, 0, 3}},
        {kPurchaseGrid, 9830402, true, 1, 3, {1, 3, 0, 0, 1, 3}},
    };
    // The ids run on across both tables and are counted again in the same order after the run, so
    // each case finds its own row.
    int id = 1;
    for (const Case& c : cases)
        GridRow(c.table, id++, c.docType, 1, "CASSA", c.automatic, c.delivered, c.returned);

    const std::string messages = Run();

    EXPECT_NE(messages.find("non è necessaria"), std::string::npos) << messages;
    EXPECT_NE(messages.find("La ricostruzione è terminata."), std::string::npos) << messages;
    id = 1;
    for (const Case& c : cases)
        EXPECT_EQ(Row(c.table, id++, 1), c.expected) << c.table << " " << c.docType;
    EXPECT_TRUE(Rebuilt());
}

TEST_F(BDRicostruzioneVuotiTest, ASecondRunChangesNothing) {
    GridRow(kSaleGrid, 1, kDeliveryNote, 1, "CASSA", false, 5, 2);
    Run();
    // A manual row would show a repeated split: its delivered and returned columns now hold 0, and
    // taking those as the stored quantities again would lose the 5 and the 2.
    const Quantities once = Row(kSaleGrid, 1, 1);

    const std::string messages = Run();

    // Said as the failure it is, in the list and in its box.
    EXPECT_NE(messages.find("La ricostruzione è già stata eseguita e non è più necessaria."),
              std::string::npos)
        << messages;
    EXPECT_EQ(Row(kSaleGrid, 1, 1), once);
}

TEST_F(BDRicostruzioneVuotiTest, TheGenericReturnItemGivesTheReturnBackToTheFirstAutomaticRow) {
    // With the packs movement on, a line counts by its Packs in PacksUoM, and the CS unit of RESO
    // leads to the container CASSA.
    SaleParameters("RESO", true, false);
    ComparableUoM("RESO", "CS", "CASSA");
    struct Case {
        // Written to the returned column; it becomes manual only through the split, because the
        // rows are automatic and of a delivery note.
        double manualReturned;
        Quantities first, second;
    };
    // The split first leaves both rows with the whole return as manual, such as {6, 0, 0, 4, 6,
    // 4}. The 3 packs then go back to the first row, where 4 − 3 = 1 stays manual and the totals
    // do not move. A manual return of 2 cannot give up 3, so that row is not even corrected in
    // part.
    const Case cases[] = {
        // 3 packs returned through the generic item: only the first row by line is corrected.
        {4, {6, 3, 0, 1, 6, 4}, {6, 0, 0, 4, 6, 4}},
        // Less than the quantity: left alone.
        {2, {6, 0, 0, 2, 6, 2}, {6, 0, 0, 2, 6, 2}},
    };
    int docId = 10;
    for (const Case& c : cases) {
        SaleLine(docId, 1, kDeliveryNote, "C1", "RESO", "CS", 3);
        GridRow(kSaleGrid, docId, kDeliveryNote, 1, "CASSA", true, 6, c.manualReturned);
        GridRow(kSaleGrid, docId, kDeliveryNote, 2, "CASSA", true, 6, c.manualReturned);
        ++docId;
    }

    Run();

    docId = 10;
    for (const Case& c : cases) {
        EXPECT_EQ(Row(kSaleGrid, docId, 1), c.first) << c.manualReturned;
        EXPECT_EQ(Row(kSaleGrid, docId, 2), c.second) << c.manualReturned;
        ++docId;
    }
}

TEST_F(BDRicostruzioneVuotiTest, AReturnToSupplierLineLooksOnlyAtItsOwnPurchaseSideRow) {
    PurchaseParameters("RESOFOR", true, false);
    ComparableUoM("RESOFOR", "CS", "");
    // On the purchase side the container depends on the supplier too: this row links RESOFOR in CS
    // from F1 to CASSA.
    Db().Execute(
        "INSERT INTO QV_EmptyAssociation (Item, Supplier, UoM, Empty) VALUES (?, ?, ?, ?)",
        {std::string("RESOFOR"), std::string("F1"), std::string("CS"), std::string("CASSA")});
    // Document 20 is a return to supplier; a purchase document with the same id must not be
    // corrected by its line.
    SaleLine(20, 1, kReturnToSupplier, "F1", "RESOFOR", "CS", 2);
    // Id 20 stands in this grid under two document types, so a row must be told by its type as
    // well as by its id.
    GridRow(kPurchaseGrid, 20, kReturnToSupplierGrid, 1, "CASSA", true, 0, 5);
    GridRow(kPurchaseGrid, 20, kPurchaseInvoice, 1, "CASSA", true, 0, 5);
    Db().Execute(
        "INSERT INTO ERP_PurchaseDocDetail (PurchaseDocId, Line, DocumentType, Supplier, Item, "
        "PacksUoM, Packs) VALUES (21, 1, ?, 'F1', 'RESOFOR', 'CS', 1)",
        {static_cast<long long>(kPurchaseInvoice)});
    GridRow(kPurchaseGrid, 21, kPurchaseInvoice, 1, "CASSA", true, 0, 5);

    Run();

    const auto rows = Db().Query(
        "SELECT Document_Id, DocType, ReturnedQty, ManualReturnedQty FROM "
        "QV_PurchaseEmptyMovDetail ORDER BY Document_Id, DocType");
    ASSERT_EQ(rows.size(), 3u);
    // Had the 2 packs of the return also reached the invoice row of document 20, it would read 2
    // and 3 instead of 0 and 5.
    const std::vector<std::vector<double>> expected{
        {20, kReturnToSupplierGrid, 5, 0},  // a return's row keeps its return automatic
        {20, kPurchaseInvoice, 0, 5},       // not the return's row: untouched
        {21, kPurchaseInvoice, 1, 4},       // its own line's one pack
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(std::get<long long>(rows[i][0]), expected[i][0]);
        EXPECT_EQ(std::get<long long>(rows[i][1]), expected[i][1]);
        EXPECT_EQ(std::get<double>(rows[i][2]), expected[i][2]) << i;
        EXPECT_EQ(std::get<double>(rows[i][3]), expected[i][3]) << i;
    }
}

TEST_F(BDRicostruzioneVuotiTest, ARunThatCannotHaveTheDatabaseAloneChangesNothingAndCanBeRunAgain) {
    GridRow(kSaleGrid, 1, kDeliveryNote, 1, "CASSA", false, 5, 2);
    {
        // Other work of this process still open on the connection.
        ASSERT_TRUE(Db().BeginTransaction());
        const std::string messages = Run();
        // Ends the test's own transaction, without which the second run would be refused like the
        // first.
        Db().Rollback();
        EXPECT_NE(messages.find("in uso"), std::string::npos) << messages;
    }
    // The manual and total columns still hold 0 and the flag is still off, so the refused run did
    // no part of its work. A flag set at this point would keep the next run from doing it.
    EXPECT_EQ(Row(kSaleGrid, 1, 1), (Quantities{5, 2, 0, 0, 0, 0}));
    EXPECT_FALSE(Rebuilt());

    Run();

    EXPECT_EQ(Row(kSaleGrid, 1, 1), (Quantities{0, 0, 5, 2, 5, 2}));
    EXPECT_TRUE(Rebuilt());
}

}  // namespace
