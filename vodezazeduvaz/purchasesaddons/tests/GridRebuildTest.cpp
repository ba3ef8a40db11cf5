// The purchase empties grid rebuilt from the document lines: bills expanded, sides and signs,
// one row per container, pallets, totals, the rows typed by hand kept, and the save's refusal.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "PurchaseGridFixture.h"
#include "tboledb/SqlRecord.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"

namespace {

using ::testing::ElementsAre;

class GridRebuildTest : public PurchaseGridFixture {};

struct Expected {
    double delivered;
    double returned;
    double depositAmount;
};

TEST_F(GridRebuildTest, LinesBecomeOneAutomaticRowPerContainer) {
    const struct {
        const char* name;
        const char* ns;
        std::vector<Line> lines;
        std::map<std::string, Expected> rows;
    } cases[] = {
        {"a bill of 10 x {CRATE 6, KEG 1}",
         kBillsOfLading,
         {{"BEER", "PZ", 720, "MIX", 10}},
         {{"CRATE", {60, 0, 120}}, {"KEG", {10, 0, 100}}}},
        {"a contribution of -5 is a return",
         kBillsOfLading,
         {{"BEER", "PZ", -60, "CT", -5}},
         {{"CRATE", {0, 5, -10}}}},
        {"a credit note takes back, at a positive amount",
         kCreditNotes,
         {{"BEER", "PZ", 60, "CT", 5}},
         {{"CRATE", {0, 5, 10}}}},
        {"the return item takes back on a bill of lading, at a negative amount",
         kBillsOfLading,
         {{"RESO", "CT", 5, "CT", 5}},
         {{"CRATE", {0, 5, -10}}}},
        {"a container alone and in a bill",
         kBillsOfLading,
         {{"BEER", "PZ", 48, "CT", 4}, {"BEER", "PZ", 72, "MIX", 1}},
         {{"CRATE", {10, 0, 20}}, {"KEG", {1, 0, 10}}}},
        {"two lines of one container",
         kInvoices,
         {{"BEER", "PZ", 24, "CT", 2}, {"BEER", "PZ", 36, "CT", 3}},
         {{"CRATE", {5, 0, 10}}}},
        {"pallets bring their own container",
         kBillsOfLading,
         {{"BEER", "PZ", 240, "CT", 20, "PAL", 2}},
         {{"CRATE", {20, 0, 40}}, {"PALLET", {2, 0, 10}}}},
        {"pallets without a container add nothing",
         kBillsOfLading,
         {{"BEER", "PZ", 240, "CT", 20, "NOPAL", 2}},
         {{"CRATE", {20, 0, 40}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Grid* grid = Rebuilt(c.lines, c.ns);
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(GridRows(grid).size(), c.rows.size());
        for (const auto& [empty, expected] : c.rows) {
            SCOPED_TRACE(empty);
            const Row* row = RowOf(grid, empty.c_str());
            ASSERT_NE(row, nullptr);
            EXPECT_DOUBLE_EQ(row->DeliveredQty, expected.delivered);
            EXPECT_DOUBLE_EQ(row->ReturnedQty, expected.returned);
            EXPECT_DOUBLE_EQ(row->DepositTaxAmount, expected.depositAmount);
            EXPECT_EQ(row->Supplier, DataStr("S1"));
        }
        manager().CloseAllDocuments();
    }
}

// Moved by the lines' own units: a unit brings its container when it is one of the item's
// units and the supplier associates a container with it; the item's base unit (7 PZ) goes in
// as many containers of the smallest associated unit above it as hold it (one crate of 12).
TEST_F(GridRebuildTest, ByTheLinesUnitOnlyAnAssociatedUnitOfTheItemBringsAContainer) {
    SetPurchaseParameter("PacksUoMMoviment", 0LL);
    SetPurchaseParameter("BaseUoMMoviment", 1LL);
    // Associated but not one of BEER's units.
    purchasegrid::Association("BEER", "LT", "KEG");
    Grid* grid = Rebuilt({{"BEER", "CT", 5},
                          {"BEER", "KG", 3},
                          {"BEER", "PZ", 7},
                          {"BEER", "LT", 4},
                          {"BEER", "NOPAL", 2},
                          {"BEER", "CT", 1}});
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(GridRows(grid).size(), 2u);
    ASSERT_NE(RowOf(grid, "CRATE"), nullptr);
    EXPECT_DOUBLE_EQ(RowOf(grid, "CRATE")->DeliveredQty, 7);
    ASSERT_NE(RowOf(grid, "KEG"), nullptr);
    EXPECT_DOUBLE_EQ(RowOf(grid, "KEG")->DeliveredQty, 3);
}

// The master data are kept through a document's edit, not past a change of them: a container's
// description, a unit and an association written after one rebuild are read by the next (the
// row's values stay: the rebuild keeps them as the user may have typed them).
TEST_F(GridRebuildTest, MasterDataChangedAfterARebuildAreReadByTheNext) {
    Grid* grid = Rebuilt({{"BEER", "PZ", 24, "CT", 2}, {"BEER", "BT", 10, "BT", 10}});
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(GridRows(grid).size(), 1u);
    ASSERT_NE(RowOf(grid, "CRATE"), nullptr);
    EXPECT_EQ(RowOf(grid, "CRATE")->Description, DataStr("Container CRATE"));

    company.GetConnection().Execute(
        "UPDATE QV_PurchaseEmpty SET Description = ? WHERE Empty = ? AND Supplier = ?",
        {DbValue(std::string("Crate of 12")), DbValue(std::string("CRATE")),
         DbValue(std::string("S1"))});
    grid->GeneraRigheVuoti();
    ASSERT_NE(RowOf(grid, "CRATE"), nullptr);
    EXPECT_EQ(RowOf(grid, "CRATE")->Description, DataStr("Crate of 12"));
    EXPECT_EQ(RowOf(grid, "BOTTLE"), nullptr);

    purchasegrid::Unit("BEER", "BT", 1);
    purchasegrid::Association("BEER", "BT", "BOTTLE");
    grid->GeneraRigheVuoti();
    ASSERT_NE(RowOf(grid, "BOTTLE"), nullptr);
    EXPECT_DOUBLE_EQ(RowOf(grid, "BOTTLE")->DeliveredQty, 10.0);
}

TEST_F(GridRebuildTest, ABillsContainerTheSupplierDoesNotKeepHasNoDescription) {
    Bill("ODD", {{"CRATE", 1}, {"LOST", 1}});
    purchasegrid::Unit("BEER", "ODD", 13);
    purchasegrid::Association("BEER", "ODD", "ODD");
    Grid* grid = Rebuilt({{"BEER", "PZ", 13, "ODD", 1}});
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(RowOf(grid, "CRATE"), nullptr);
    ASSERT_NE(RowOf(grid, "LOST"), nullptr);
    EXPECT_EQ(RowOf(grid, "CRATE")->Description, DataStr("Container CRATE"));
    EXPECT_TRUE(RowOf(grid, "LOST")->Description.IsEmpty());
}

TEST_F(GridRebuildTest, TotalsLeaveOneWayOutOfTheMarketListAndCountOnlyDeposits) {
    purchasegrid::Unit("BEER", "BT", 1);
    purchasegrid::Association("BEER", "BT", "BOTTLE");
    Grid* grid = Rebuilt({{"BEER", "PZ", 24, "CT", 2}, {"BEER", "BT", 10, "BT", 10}});
    ASSERT_NE(grid, nullptr);
    const cratestables::TGrigliaVuotiAcq& header = *grid->GetGrigliaVuotiAcq();
    EXPECT_DOUBLE_EQ(header.MarketListTotAmount, 2.0);
    EXPECT_DOUBLE_EQ(header.DepositTotAmount, 5.0);
    EXPECT_DOUBLE_EQ(header.BeDepositTotAmount, 5.0);
}

TEST_F(GridRebuildTest, RowsTypedByHandSurviveEveryRebuildAndMergeTheirQuantities) {
    Grid* grid = Rebuilt({{"BEER", "PZ", 24, "CT", 2}});
    ASSERT_NE(grid, nullptr);
    // Typed on the automatic row, and two rows of KEG typed by hand.
    Row* automatic = grid->GetGrigliaVuotiAcqDetail(0);
    automatic->ManualReturnedQty = 4;
    const auto manual = [grid](double delivered, const char* notes) {
        auto* row = dynamic_cast<Row*>(grid->GetDBTRighe()->AddRecord());
        row->Supplier = "S1";
        row->Empty = "KEG";
        grid->DoVuotoChanged(row);
        row->ManualDeliveredQty = delivered;
        row->Notes = notes;
        grid->DoQuantityVuotiChanged(row);
    };
    manual(2, "upper");
    manual(3, "lower");
    for (int rebuild = 0; rebuild < 3; ++rebuild) ASSERT_TRUE(grid->GeneraRigheVuoti());
    const std::vector<Row*> rows = GridRows(grid);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->IsAutomatic);
    EXPECT_DOUBLE_EQ(rows[0]->ManualReturnedQty, 4);
    EXPECT_DOUBLE_EQ(rows[0]->TotalReturnedQty, 4);
    EXPECT_FALSE(rows[1]->IsAutomatic);
    EXPECT_EQ(rows[1]->Empty, DataStr("KEG"));
    EXPECT_DOUBLE_EQ(rows[1]->ManualDeliveredQty, 5);
    EXPECT_EQ(rows[1]->Notes, DataStr("upper"));
    EXPECT_DOUBLE_EQ(rows[1]->DepositTaxAmount, 50);
    EXPECT_THAT(std::vector<int>({rows[0]->Line, rows[1]->Line}), ElementsAre(1, 2));
}

TEST_F(GridRebuildTest, DeletingARowNumbersTheOthersAgain) {
    erp::DPurchaseDoc* document = OpenBackGround();
    ASSERT_NE(document, nullptr);
    Fill(document, {});
    Grid* grid = GridOf(document);
    for (int i = 0; i < 5; ++i) grid->GetDBTRighe()->AddRecord();
    grid->GetDBTRighe()->DeleteRecord(1);
    std::vector<int> lines;
    for (Row* row : GridRows(grid)) lines.push_back(row->Line);
    EXPECT_THAT(lines, ElementsAre(1, 2, 3, 4));
}

TEST_F(GridRebuildTest, ASavedBillOfLadingStoresItsGrid) {
    erp::DPurchaseDoc* document = OpenBackGround();
    ASSERT_NE(document, nullptr);
    Fill(document, {{"BEER", "PZ", 24, "CT", 2}});
    ASSERT_TRUE(document->ADMSaveDocument()) << document->GetMessages()->ToString();
    EXPECT_EQ(Query("SELECT Document_Id, DocType, DeliveryReason, DepositTotAmount "
                    "FROM QV_PurchaseEmptyMov"),
              (std::vector<std::vector<DbValue>>{{1LL, 9830400LL, "CARV", 4.0}}));
    EXPECT_EQ(Query("SELECT Line, Document_Id, DocType, Supplier, Empty, DeliveredQty, "
                    "TotalDeliveredQty, DepositTaxAmount, IsAutomatic "
                    "FROM QV_PurchaseEmptyMovDetail"),
              (std::vector<std::vector<DbValue>>{
                  {1LL, 1LL, 9830400LL, "S1", "CRATE", 2.0, 2.0, 4.0, 1LL}}));
}

TEST_F(GridRebuildTest, EverySaveIsRefusedWhileTheEmptiesWereNeverRebuiltAndNothingIsStored) {
    SetParameter("RicostruzioneVuoti", 0LL);
    for (const char* ns : {kBillsOfLading, kInvoices, kCreditNotes}) {
        SCOPED_TRACE(ns);
        erp::DPurchaseDoc* document = OpenBackGround(ns);
        ASSERT_NE(document, nullptr);
        Fill(document, {{"BEER", "PZ", 24, "CT", 2}});
        EXPECT_FALSE(document->ADMSaveDocument());
        EXPECT_THAT(document->GetMessages()->ToString(),
                    ::testing::HasSubstr("Ricostruzione Vuoti"));
        manager().CloseAllDocuments();
    }
    for (const char* table : {"ERP_PurchaseDoc", "ERP_PurchaseDocDetail", "QV_PurchaseEmptyMov",
                              "QV_PurchaseEmptyMovDetail"})
        EXPECT_EQ(Query(std::string("SELECT COUNT(*) FROM ") + table)[0][0], DbValue(0LL)) << table;
}

// A bill an invoice opens has no postings to tick, so nothing else marks the grid stale: a
// refused save builds it again on the next attempt, from the lines as they are then.
TEST_F(GridRebuildTest, ASaveRetriedAfterARefusalStoresTheGridOfTheChangedLines) {
    ADMObj* invoice = manager().RunADMDocument(erp::ADMPurchaseDocObj::admADMPurchaseDocObj,
                                               "BackGround", kInvoices);
    ASSERT_NE(invoice, nullptr);
    ADMObj* adm = manager().RunADMDocument(erp::ADMPurchaseDocObj::admADMPurchaseDocObj,
                                           "BackGround", kBillsOfLading, invoice->GetDocument());
    auto* document = adm ? dynamic_cast<erp::DPurchaseDoc*>(adm->GetDocument()) : nullptr;
    ASSERT_NE(document, nullptr);
    Fill(document, {{"BEER", "PZ", 24, "CT", 2}});
    Query(
        "CREATE TRIGGER refuse_grid BEFORE INSERT ON QV_PurchaseEmptyMovDetail "
        "BEGIN SELECT RAISE(ABORT, 'grid refused'); END");
    ASSERT_FALSE(document->ADMSaveDocument());
    Query("DROP TRIGGER refuse_grid");
    auto* line = dynamic_cast<erp::TPurchaseDocDetail*>(document->GetDBTDetail()->GetRow(0));
    ASSERT_NE(line, nullptr);
    line->Packs = 5;
    ASSERT_TRUE(document->ADMSaveDocument()) << document->GetMessages()->ToString();
    EXPECT_EQ(Query("SELECT Empty, DeliveredQty FROM QV_PurchaseEmptyMovDetail"),
              (std::vector<std::vector<DbValue>>{{"CRATE", 5.0}}));
}

// A refused save took an id and marked postings under it; the id then went to another bill whose
// postings are still owed. The same window then deletes a bill that owes nothing: that leaves
// the other bill's mark alone.
TEST_F(GridRebuildTest, ADeletionAfterARefusedSaveLeavesTheMarkOfTheBillThatTookItsId) {
    // Deleted without a window, a bill's entries go as well.
    SetPurchaseParameter("IsDeleteVuoti", 1LL);
    ContainerReasons();
    const auto bill = [this](bool withLines) {
        erp::DPurchaseDoc* document = OpenBackGround();
        if (!document) return document;
        Fill(document, {});
        if (withLines) AddLine(document, {"BEER", "PZ", 24, "CT", 2});
        document->SetConfirming(true);
        document->GetHeader()->Reason = "ACQ";
        return document;
    };
    erp::DPurchaseDoc* window = bill(true);
    ASSERT_NE(window, nullptr);
    Query(
        "CREATE TRIGGER refuse_bill BEFORE INSERT ON ERP_PurchaseDoc "
        "BEGIN SELECT RAISE(ABORT, 'bill refused'); END");
    ASSERT_FALSE(window->ADMSaveDocument());
    Query("DROP TRIGGER refuse_bill");

    erp::DPurchaseDoc* other = bill(true);
    ASSERT_NE(other, nullptr);
    Query(
        "CREATE TRIGGER keep_due BEFORE DELETE ON QV_PurchaseEmptyDue "
        "BEGIN SELECT RAISE(ABORT, 'disk gone'); END");
    other->ADMSaveDocument();
    Query("DROP TRIGGER keep_due");
    const std::vector<std::vector<DbValue>> owed{{1LL}};
    ASSERT_EQ(Query("SELECT Document_Id FROM QV_PurchaseEmptyDue"), owed);
    erp::DPurchaseDoc* empty = bill(false);
    ASSERT_NE(empty, nullptr);
    ASSERT_TRUE(empty->ADMSaveDocument()) << empty->GetMessages()->ToString();
    ASSERT_EQ(Query("SELECT Document_Id FROM QV_PurchaseEmptyDue"), owed);

    window->Escape();
    window->GetHeader()->PurchaseDocId = 2;
    ASSERT_TRUE(window->ADMFetchDocument()) << window->GetMessages()->ToString();
    ASSERT_TRUE(window->ADMDeleteDocument()) << window->GetMessages()->ToString();
    EXPECT_EQ(Query("SELECT PurchaseDocId FROM ERP_PurchaseDoc"), owed);
    EXPECT_EQ(Query("SELECT Document_Id FROM QV_PurchaseEmptyDue"), owed);
}

TEST_F(GridRebuildTest, ADocumentSummarisedIntoAnInvoiceKeepsItsGridAndSaysSo) {
    erp::DPurchaseDoc* document = OpenBackGround();
    ASSERT_NE(document, nullptr);
    Fill(document, {{"BEER", "PZ", 24, "CT", 2}});
    document->GetHeader()->Invoiced = true;
    ASSERT_TRUE(document->ADMSaveDocument());
    EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_PurchaseEmptyMovDetail")[0][0], DbValue(0LL));
    // The four notices, framed, in the order the user reads them.
    const std::string frame(64, '=');
    std::vector<std::string> texts;
    for (const CMessages::Message& message : document->GetMessages()->GetMessages())
        texts.push_back(message.text);
    EXPECT_THAT(texts, ::testing::Contains(frame).Times(2));
    const std::vector<std::string> notices{frame, "Il Documento è già riepilogato in fattura",
                                           "LA GRIGLIA VUOTI NON VERRA' AGGIORNATA", frame};
    EXPECT_NE(std::search(texts.begin(), texts.end(), notices.begin(), notices.end()), texts.end())
        << document->GetMessages()->ToString();
}

}  // namespace

namespace {

TEST_F(GridRebuildTest, AutomaticRowsKeepTheirContainerAndValuesManualRowsAreTyped) {
    Grid* grid = Rebuilt({{"BEER", "PZ", 24, "CT", 2}});
    ASSERT_NE(grid, nullptr);
    auto* manual = dynamic_cast<Row*>(grid->GetDBTRighe()->AddRecord());
    manual->Empty = "KEG";
    grid->GetDBTRighe()->SetAutomaticReadOnly();
    const Row* automatic = grid->GetGrigliaVuotiAcqDetail(0);
    for (const DataObj* column : std::initializer_list<const DataObj*>{
             &automatic->Empty, &automatic->Description, &automatic->DepositValue,
             &automatic->MarketListValue, &automatic->DepositTaxAmount,
             &automatic->MarketListTaxAmount, &automatic->IsDeposit, &automatic->IsOneWay})
        EXPECT_TRUE(column->IsReadOnly());
    EXPECT_FALSE(automatic->ManualDeliveredQty.IsReadOnly());
    EXPECT_FALSE(manual->Empty.IsReadOnly());
    EXPECT_FALSE(manual->DepositValue.IsReadOnly());
}

// Every value of every row of the grid, as shown.
std::vector<std::vector<DbValue>> ShownRows(cratespurchaseshooks::CDPurchaseDoc* grid) {
    std::vector<std::vector<DbValue>> rows;
    for (int i = 0; i < grid->GetRowCount(); ++i) {
        const cratestables::TGrigliaVuotiAcqDetail* row = grid->GetGrigliaVuotiAcqDetail(i);
        std::vector<DbValue> values{static_cast<long long>(row->IsStorable())};
        for (const SqlRecord::Column& column : row->GetColumns())
            values.push_back(column.obj->GetDbValue());
        rows.push_back(std::move(values));
    }
    return rows;
}

// The rows a rebuild after one line's edit leaves, which must be those a rebuild of every line
// makes.
std::vector<std::vector<DbValue>> RowsAfterAnEdit(cratespurchaseshooks::CDPurchaseDoc* grid,
                                                  SqlRecord* line) {
    EXPECT_TRUE(grid->RebuildAfterLine(line));
    const std::vector<std::vector<DbValue>> afterTheLine = ShownRows(grid);
    EXPECT_TRUE(grid->RebuildAfterLine(nullptr));
    EXPECT_EQ(afterTheLine, ShownRows(grid));
    return afterTheLine;
}

// A rebuild after one line's edit may leave the rows alone when it would write them again as
// they stand; whatever was changed in between, they are what a rebuild of every line makes.
TEST_F(GridRebuildTest, AnEditOfOneLineLeavesTheRowsAsARebuildOfEveryLineDoes) {
    erp::DPurchaseDoc* document = OpenBackGround();
    ASSERT_NE(document, nullptr);
    Fill(document, {{"BEER", "PZ", 24, "CT", 2}});
    Grid* grid = GridOf(document);
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->RebuildAfterLine(nullptr));
    const auto edited = [&](const char* what, SqlRecord* line) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(RowsAfterAnEdit(grid, line).empty());
    };
    erp::TPurchaseDocDetail* first = document->GetLinesDBT()->GetLine(0);
    edited("nothing changed", first);
    edited("nothing changed again", first);
    // Typed on the automatic row, whose totals follow only through a rebuild.
    grid->GetGrigliaVuotiAcqDetail(0)->ManualReturnedQty = 4;
    edited("a quantity typed on the automatic row", first);
    EXPECT_DOUBLE_EQ(grid->GetGrigliaVuotiAcqDetail(0)->TotalReturnedQty, 4);
    auto* manual = dynamic_cast<Row*>(grid->GetDBTRighe()->AddRecord());
    ASSERT_NE(manual, nullptr);
    manual->Supplier = "S1";
    manual->Empty = "KEG";
    grid->DoVuotoChanged(manual);
    manual->ManualDeliveredQty = 2;
    edited("a row typed by hand", first);
    edited("nothing changed after the row typed", first);
    first->Packs = 3;
    edited("the line's packs", first);
    edited("a line added", AddLine(document, {"BEER", "PZ", 72, "MIX", 1}));
    // Its item typed before any unit: the line brings nothing yet, and then its packs.
    erp::TPurchaseDocDetail* itemOnly = AddLine(document, {"BEER", "", 0});
    edited("a line added with its item and no unit", itemOnly);
    itemOnly->PacksUoM = "CT";
    itemOnly->Packs = 2;
    edited("the packs of the line typed after its item", itemOnly);
    ASSERT_NE(RowOf(grid, "KEG"), nullptr);
    EXPECT_DOUBLE_EQ(RowOf(grid, "KEG")->DeliveredQty, 1);
    EXPECT_DOUBLE_EQ(RowOf(grid, "CRATE")->DeliveredQty, 11);
}

// Rows written over in place as a line changes keep what the user typed on them, and a line
// added without an item leaves them as they are: each time as a rebuild of every line.
TEST_F(GridRebuildTest, RowsWrittenOverInPlaceKeepWhatTheUserTypedOnThem) {
    erp::DPurchaseDoc* document = OpenBackGround();
    ASSERT_NE(document, nullptr);
    Fill(document, {{"BEER", "PZ", 24, "CT", 2}, {"BEER", "PZ", 72, "MIX", 1}});
    Grid* grid = GridOf(document);
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->RebuildAfterLine(nullptr));
    const auto edited = [&](const char* what, SqlRecord* line) {
        SCOPED_TRACE(what);
        RowsAfterAnEdit(grid, line);
    };
    const auto crate = [&] {
        for (Row* row : GridRows(grid))
            if (row->Empty == DataStr("CRATE")) return row;
        return static_cast<Row*>(nullptr);
    };
    ASSERT_NE(crate(), nullptr);
    crate()->ManualReturnedQty = 4;
    crate()->Notes = "rotte";
    erp::TPurchaseDocDetail* first = document->GetLinesDBT()->GetLine(0);
    first->Packs = 3;
    edited("the packs of a line, on a row the user typed on", first);
    erp::TPurchaseDocDetail* added = AddLine(document, {"", "", 0});
    edited("a line added without an item", added);
    added->Item = "BEER";
    added->UoM = "PZ";
    added->Qty = 12;
    added->PacksUoM = "CT";
    added->Packs = 1;
    edited("the item of the line added", added);
    ASSERT_EQ(GridRows(grid).size(), 2u);
    EXPECT_DOUBLE_EQ(crate()->DeliveredQty, 10);
    EXPECT_DOUBLE_EQ(crate()->ManualReturnedQty, 4);
    EXPECT_DOUBLE_EQ(crate()->TotalReturnedQty, 4);
    EXPECT_EQ(crate()->Notes, DataStr("rotte"));
    EXPECT_DOUBLE_EQ(RowOf(grid, "KEG")->DeliveredQty, 1);
}

}  // namespace
