// The grid's two data blocks: keys and line numbers, document types of another enumeration,
// the header stored with every save, the locked columns, and documents without a grid.
#include "VuotiGridFixture.h"
#include "erp/core/HostEnums.h"
#include "tbges/DBTMaster.h"

namespace {

using ::testing::ElementsAre;
using DbRow = std::vector<DbValue>;

// Works on background documents from the shared fixture, mostly by filling a sale, saving it and
// comparing the stored rows or a reopened copy with the grid.
class DBTRigheVuotiTest : public VuotiGridFixture {
protected:
    // Takes the line numbers in grid order, so comparing them with 1, 2, 3 checks the numbering
    // and the order of the rows at once.
    static std::vector<int> Lines(Grid* grid) {
        std::vector<int> lines;
        for (const Row* row : Rows(grid)) lines.push_back(row->Line);
        return lines;
    }
};

TEST_F(DBTRigheVuotiTest, RowsAreNumberedWithoutGapsAfterEveryInsertionAndDeletion) {
    erp::DSaleDoc* document = OpenBackGround();
    // No sales lines are given, so the grid starts empty and holds just the rows added below.
    Fill(document, "C1", {});
    Grid* grid = GridOf(document);
    hubparts::DBTRigheVuoti* rows = grid->GetDBTRigheVuoti();
    for (const char* empty : {"A", "B", "C", "D", "E"})
        dynamic_cast<Row*>(rows->AddRecord())->Empty = empty;
    EXPECT_THAT(Lines(grid), ElementsAre(1, 2, 3, 4, 5));

    dynamic_cast<Row*>(rows->InsertRecord(2))->Empty = "X";
    EXPECT_THAT(Lines(grid), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(grid->GetVuotiDetail(2)->Empty.GetString(), "X");
    EXPECT_EQ(grid->GetVuotiDetail(3)->Empty.GetString(), "C");

    // Removing A leaves B, X, C, D, E, and the lines close up to 1 to 5 instead of starting at 2.
    ASSERT_TRUE(rows->DeleteRecord(0));
    EXPECT_THAT(Lines(grid), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(grid->GetVuotiDetail(0)->Empty.GetString(), "B");
}

TEST_F(DBTRigheVuotiTest, ASavedGridIsKeyedByItsDocumentAndReadBackInLineOrder) {
    erp::DSaleDoc* document = OpenBackGround();
    // This single sales line gives two rows, CRATE and then KEG, which is what makes the line
    // order visible after saving.
    Fill(document, "C1", {{"BEER", "MIX", 1}});
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    const long long id = document->GetHeader()->SaleDocId;
    // The detail rows repeat the document's id, type, number, customer and date, so they can be
    // found without going through the grid's header.
    EXPECT_THAT(Query("SELECT Document_Id, DocType, DocNo, Customer, Line, Empty, DocDate "
                      "FROM QV_SaleEmptyMovDetail ORDER BY Line"),
                ElementsAre(DbRow{id, 3407873LL, "1", "C1", 1LL, "CRATE", "2026-03-10 00:00:00"},
                            DbRow{id, 3407873LL, "1", "C1", 2LL, "KEG", "2026-03-10 00:00:00"}));
    EXPECT_THAT(Query("SELECT Document_Id, DocType, DocDate FROM QV_SaleEmptyMov"),
                ElementsAre(DbRow{id, 3407873LL, "2026-03-10 00:00:00"}));

    erp::DSaleDoc* reopened = OpenBackGround();
    // The id alone identifies the document to fetch; the grid's rows must come in with it, in line
    // order and without being generated by the test.
    reopened->GetHeader()->SaleDocId = id;
    ASSERT_TRUE(reopened->ADMFetchDocument());
    Grid* grid = GridOf(reopened);
    ASSERT_EQ(Rows(grid).size(), 2u);
    EXPECT_EQ(grid->GetVuotiDetail(0)->Empty.GetString(), "CRATE");
    EXPECT_EQ(grid->GetVuotiDetail(1)->Empty.GetString(), "KEG");
    // These compare pointers: both blocks must refer to the header record of the reopened document
    // itself, not to a copy or to the first document's header.
    EXPECT_EQ(grid->GetDBTRigheVuoti()->GetHeaderDocVendita(), reopened->GetHeader());
    EXPECT_EQ(grid->GetDBTTestaVuoti()->GetHeaderDocVendita(), reopened->GetHeader());
}

TEST_F(DBTRigheVuotiTest, TheHeaderIsStoredEvenWithoutRows) {
    erp::DSaleDoc* document = OpenBackGround();
    // This line yields no empties, which leaves a header without any detail row.
    Fill(document, "C1", {{"BEER", "PZ", 10}});
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_EQ(Count("QV_SaleEmptyMov"), 1);
    EXPECT_EQ(Count("QV_SaleEmptyMovDetail"), 0);
    // A second save of the same document updates its header.
    ASSERT_TRUE(document->EditRecord());
    // The header is already stored, so this save must update it; inserting it again would give a
    // count of 2 or a failed save.
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_EQ(Count("QV_SaleEmptyMov"), 1);
}

TEST_F(DBTRigheVuotiTest, SaleOrderAndQuotationTypesAreStoredAndReadBackWhole) {
    for (const DWORD type : {erp::enums::ReferenceSaleOrder, erp::enums::ReferenceCustQuota}) {
        SCOPED_TRACE(type);
        erp::DSaleDoc* document = OpenBackGround();
        // The override is set before the document is filled and saved, so that header and rows
        // both carry the other type.
        GridOf(document)->SetDocTypeOverride(type);
        Fill(document, "C1", {{"BEER", "CT", 4}});
        ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
        const std::int32_t id = document->GetHeader()->SaleDocId;
        // The stored number must equal the full enumeration value, since the type is also used to
        // read the grid back.
        EXPECT_THAT(
            Query("SELECT DocType FROM QV_SaleEmptyMov WHERE Document_Id = " + std::to_string(id)),
            ElementsAre(DbRow{static_cast<long long>(type)}));
        EXPECT_THAT(Query("SELECT DocType FROM QV_SaleEmptyMovDetail WHERE Document_Id = " +
                          std::to_string(id)),
                    ElementsAre(DbRow{static_cast<long long>(type)}));

        erp::DSaleDoc* reopened = OpenBackGround();
        Grid* grid = GridOf(reopened);
        // The override belongs to the open grid and is not restored from the database, so it must
        // be set again before the fetch. Without it the rows are not found, as the last part of
        // the loop shows.
        grid->SetDocTypeOverride(type);
        reopened->GetHeader()->SaleDocId = id;
        ASSERT_TRUE(reopened->ADMFetchDocument());
        ASSERT_EQ(Rows(grid).size(), 1u);
        EXPECT_EQ(grid->GetVuotiDetail(0)->DocType.GetValue(), type);
        EXPECT_EQ(grid->GetTestaVuoti()->DocType.GetValue(), type);
        EXPECT_DOUBLE_EQ(grid->GetVuotiDetail(0)->DeliveredQty, 4);

        // Read under the sales type, the same document has no grid.
        erp::DSaleDoc* asSales = OpenBackGround();
        asSales->GetHeader()->SaleDocId = id;
        ASSERT_TRUE(asSales->ADMFetchDocument());
        EXPECT_TRUE(Rows(GridOf(asSales)).empty());
    }
}

TEST_F(DBTRigheVuotiTest, ADocumentWithoutAGridReadsNothingAndAnOrderHasNoSalesHeader) {
    // A sale order serves as a host that lacks the sales header the blocks normally work from.
    CAbstractFormDoc* order = manager().RunDocument("ERP.Sales.Documents.SaleOrder", "BackGround");
    ASSERT_NE(order, nullptr);
    ASSERT_NE(order->GetMaster(), nullptr);
    auto* rows = new hubparts::DBTRigheVuoti(RUNTIME_CLASS(Row), order);
    auto* header = new hubparts::DBTTestaVuoti(RUNTIME_CLASS(hubtables::TGrigliaVuoti), order);
    // Both blocks are attached to the order's master before they are asked to read, as they would
    // be in a real document.
    order->GetMaster()->Attach(rows);
    order->GetMaster()->Attach(header);
    // With no grid to read, FindData returns false and raises no error, and the header getter
    // returns null, so a caller must check it before use.
    EXPECT_FALSE(rows->FindData());
    EXPECT_FALSE(header->FindData());
    EXPECT_EQ(rows->GetHeaderDocVendita(), nullptr);
    EXPECT_EQ(header->GetHeaderDocVendita(), nullptr);
}

TEST_F(DBTRigheVuotiTest, AutomaticRowsAreLockedAndManualRowsOpenInEditMode) {
    erp::DSaleDoc* document = OpenBackGround();
    Fill(document, "C1", {{"BEER", "CT", 4}});
    Grid* grid = GridOf(document);
    // The automatic row is generated before KEG is added by hand, which puts it at position 0 and
    // the manual row at position 1.
    ASSERT_TRUE(grid->GeneraRigheVuoti());
    dynamic_cast<Row*>(grid->GetDBTRigheVuoti()->AddRecord())->Empty = "KEG";
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    // The locks are checked after a save and a return to edit mode, so whether a row is automatic
    // must survive the save.
    ASSERT_TRUE(document->EditRecord());
    ASSERT_EQ(Rows(grid).size(), 2u);
    for (const auto& [row, locked] : {std::pair{0, true}, std::pair{1, false}}) {
        const Row* r = grid->GetVuotiDetail(row);
        // The same cells are locked in the automatic row and open in the manual one, so the lock
        // depends on the row and not on the column.
        for (const DataObj* cell : GeneratedCells(*r)) EXPECT_EQ(cell->IsReadOnly(), locked);
        // Manual quantities, return date and notes stay open in both rows, so a user can complete
        // an automatic row without changing what was generated.
        for (const DataObj* cell : std::vector<const DataObj*>{
                 &r->ManualDeliveredQty, &r->ManualReturnedQty, &r->ReturnDate, &r->Notes})
            EXPECT_FALSE(cell->IsReadOnly());
    }
    const hubtables::TGrigliaVuoti* testa = grid->GetTestaVuoti();
    EXPECT_FALSE(testa->DeliveryReason.IsReadOnly()) << "only an invoice locks its reasons";
}

TEST_F(DBTRigheVuotiTest, AnInvoiceLocksItsDeliveryAndReturnReasons) {
    // The grid stays empty and nothing is saved: the lock on the reasons comes from the kind of
    // document, not from its rows.
    erp::DSaleDoc* invoice = OpenBackGround(kInvoices);
    Fill(invoice, "C1", {});
    const hubtables::TGrigliaVuoti* testa = GridOf(invoice)->GetTestaVuoti();
    EXPECT_TRUE(testa->DeliveryReason.IsReadOnly());
    EXPECT_TRUE(testa->ReturnReason.IsReadOnly());
    // The one-way reason stays open even on an invoice, so the lock must not be widened to the
    // whole header.
    EXPECT_FALSE(testa->OneWayReason.IsReadOnly());
}

}  // namespace
