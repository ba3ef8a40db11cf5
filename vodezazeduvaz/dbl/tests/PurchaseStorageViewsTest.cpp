// The two storage views of the purchase side over a few host rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PurchaseHostFixture.h"
#include "erp/core/HostEnums.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "erp/items/TItem.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/VPurchaseVuotiStorage.h"
#include "vodezazeduvaz/dbl/VStorageSuppliers.h"

namespace purchasetest {
namespace {

// Column names in bind order, in the same form as TableColumns returns them, so that a record and
// its database view can be compared with one list.
std::vector<std::string> Names(const SqlRecord& record) {
    std::vector<std::string> names;
    for (const auto& c : record.GetColumns()) names.push_back(c.name);
    return names;
}

// Common ground of both views: the host tables and the grid table are created first, then the
// script with the views that read them. Derived fixtures call this SetUp before inserting their
// rows.
class PurchaseStorageViewsTest : public PurchaseFixture {
protected:
    void SetUp() override {
        company.CreateTables(
            {RUNTIME_CLASS(erp::TItemsStorageQty), RUNTIME_CLASS(erp::TItem),
             RUNTIME_CLASS(erp::TInventoryEntries), RUNTIME_CLASS(erp::TInventoryEntriesDetail),
             RUNTIME_CLASS(erp::TInventoryReasons), RUNTIME_CLASS(TGrigliaVuotiAcq)});
        RunScript("21-PurchaseStorageViews.sql");
    }
};

// --- Containers' balance by storage ---

class PurchaseStorageBalanceTest : public PurchaseStorageViewsTest {
protected:
    // Each stock row guards one rule of the view. Periods 1 and 3 of SEDE show that the latest
    // period counts and is not added to earlier ones; NORD, ending at period 2, shows that it is
    // sought per storage. The customer rows have later periods, so they would displace the
    // supplier's row if the type were ignored. Period 12 of 2023 is higher than those of 2024 and
    // must not leak into that year. NOMASTER has no item record.
    void SetUp() override {
        PurchaseStorageViewsTest::SetUp();
        AddItem("CRATE24", "Crate of 24");
        AddStock(2024, 1, "CRATE24", "SEDE", "BIRRA", kSupplier, {0, 5, 1, 0});
        AddStock(2024, 3, "CRATE24", "SEDE", "BIRRA", kSupplier, {4, 10, 3, 1});
        AddStock(2024, 2, "CRATE24", "NORD", "BIRRA", kSupplier, {0, 2, 0, 0});
        AddStock(2024, 2, "NOMASTER", "SEDE", "BIRRA", kSupplier, {1, 0, 0, 0});
        AddStock(2024, 5, "CRATE24", "SEDE", "ROSSI", erp::enums::SpecificatorCustomer,
                 {9, 9, 0, 0});
        AddStock(2024, 4, "CRATE24", "SEDE", "BIRRA", erp::enums::SpecificatorCustomer,
                 {7, 0, 0, 0});
        AddStock(2023, 12, "CRATE24", "SEDE", "BIRRA", kSupplier, {0, 3, 0, 0});
    }
    static constexpr DWORD kSupplier = erp::enums::SpecificatorSupplier;
    // The order matters: the calls to AddStock fill it by position, so {4, 10, 3, 1} means 4 in
    // inventory, 10 delivered, 3 returned and 1 adjusted.
    struct Qty {
        double inventory, delivered, returned, adjustment;
    };
    static void AddItem(const char* code, const char* description) {
        erp::TItem item;
        item.Item = code;
        item.Description = description;
        Insert(item);
    }
    static void AddStock(int year, int period, const char* item, const char* storage,
                         const char* specificator, DWORD type, Qty q) {
        erp::TItemsStorageQty stock;
        stock.FiscalYear = year;
        stock.FiscalPeriod = period;
        stock.Item = item;
        stock.Storage = storage;
        stock.Specificator = specificator;
        stock.SpecificatorType = type;
        stock.InventoryQty = q.inventory;
        stock.DeliveredQty = q.delivered;
        stock.ReturnedQty = q.returned;
        stock.AdjustmentQty = q.adjustment;
        // A large amount that the view has to leave out: counted in, it would turn the balance of
        // 11 into 110.
        stock.OpeningQty = 99;
        Insert(stock);
    }
};

TEST_F(PurchaseStorageBalanceTest, ColumnsBearTheHostRecordsNamesAndTheBalanceLast) {
    const VPurchaseVuotiStorage view;
    const std::vector<std::string> expected = {
        "FiscalYear",   "Item",         "Description", "Storage",       "Specificator",
        "InventoryQty", "DeliveredQty", "ReturnedQty", "AdjustmentQty", "BalanceQty"};
    EXPECT_EQ(Names(view), expected);
    // The record and the database view must agree on names and order, so a column added to one has
    // to be added to the other at the same place.
    EXPECT_EQ(TableColumns("QV_PurchaseEmptyStorage"), expected);
    EXPECT_TRUE(view.IsView());
    EXPECT_EQ(Layout(view),
              "FiscalYear Item* Description Storage* Specificator* InventoryQty DeliveredQty "
              "ReturnedQty AdjustmentQty BalanceQty");
}

TEST_F(PurchaseStorageBalanceTest, ASuppliersContainersByStorageFromTheLatestPeriodOfTheYear) {
    VPurchaseVuotiStorage view;
    // The table fills the fields of this one view object, so the loop below copies them out before
    // MoveNext overwrites them.
    SqlTable table(&view);
    table.Open();
    table.SelectAll();
    // Filters name their parameters and the values come later, which lets the same open table be
    // queried again for another year.
    table.AddFilterParam(view.Specificator, "P1");
    table.AddFilterParam(view.FiscalYear, "P2");
    table.AddSortColumn(view.Item);
    table.AddSortColumn(view.Storage);
    // Lower case on purpose: it must find the rows stored under BIRRA.
    table.SetParamValue("P1", DataStr("birra"));
    table.SetParamValue("P2", DataInt(2024));
    table.Query();
    struct Row {
        std::string item, description, storage;
        double inventory, delivered, returned, adjustment, balance;
    };
    std::vector<Row> rows;
    for (; !table.IsEOF(); table.MoveNext())
        rows.push_back({view.Item, view.Description, view.Storage, view.InventoryQty.GetValue(),
                        view.DeliveredQty.GetValue(), view.ReturnedQty.GetValue(),
                        view.AdjustmentQty.GetValue(), view.BalanceQty.GetValue()});
    // The customer rows of the same code stay out.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].item + "/" + rows[0].storage, "CRATE24/NORD");
    // 0 + 2 - 0, from period 2, the latest that NORD has.
    EXPECT_DOUBLE_EQ(rows[0].balance, 2);
    EXPECT_EQ(rows[1].item + "/" + rows[1].storage, "CRATE24/SEDE");
    EXPECT_EQ(rows[1].description, "Crate of 24");
    EXPECT_DOUBLE_EQ(rows[1].inventory, 4);
    EXPECT_DOUBLE_EQ(rows[1].delivered, 10);
    EXPECT_DOUBLE_EQ(rows[1].returned, 3);
    EXPECT_DOUBLE_EQ(rows[1].adjustment, 1);
    // 4 + 10 - 3 = 11. The adjustment of 1 is shown in its own column but is not part of the
    // balance, and period 1, worth 0 + 5 - 1 = 4, is not added either.
    EXPECT_DOUBLE_EQ(rows[1].balance, 11);  // inventory + received - returned, period 3
    EXPECT_EQ(rows[2].item, "NOMASTER");
    // An item without a master record still has its stock listed, only with an empty description;
    // dropping the row would hide containers.
    EXPECT_EQ(rows[2].description, "");
    EXPECT_DOUBLE_EQ(rows[2].balance, 1);

    // Only the year changes, while P1 keeps the supplier. The row of period 12 gives 0 + 3 - 0 =
    // 3.
    table.SetParamValue("P2", DataInt(2023));
    table.Query();
    ASSERT_FALSE(table.IsEOF());
    EXPECT_DOUBLE_EQ(view.BalanceQty.GetValue(), 3);
}

TEST_F(PurchaseStorageBalanceTest, ACopyHoldsTheSameRow) {
    VPurchaseVuotiStorage view;
    // Item is an upper-case code, so the copy is expected to return "CRATE24" for this text.
    view.Item = "crate24";
    view.BalanceQty = 11;
    const VPurchaseVuotiStorage copy(view);
    EXPECT_EQ(copy.Item.GetString(), "CRATE24");
    EXPECT_TRUE(copy.IsEqual(view));
}

// --- Inventory lines of the empties moved for suppliers ---

class PurchaseSupplierMovementsTest : public PurchaseStorageViewsTest {
protected:
    // The headers decide which entries the view lists: 41 points to 900 as delivery and 901 as
    // return, 42 to 903 as one-way, and a zero id points to no entry. Entry 901 alone has a second
    // storage, which gives it a second phase. The reason of 903 is left out of the reasons table,
    // and its storage is written in lower case.
    void SetUp() override {
        PurchaseStorageViewsTest::SetUp();
        AddHeader(41, 900, 901, 0);
        AddHeader(42, 0, 0, 903);
        AddEntry(900, "CAR", "D/1", "SEDE", "");
        AddEntry(901, "RESO", "D/1", "SEDE", "FORN");
        AddEntry(902, "CAR", "X/9", "SEDE", "");  // posted by no purchase empties grid
        AddEntry(903, "UNKNOWN", "D/2", "nord", "");
        AddLine(900, 1, "CRATE24", 10);
        AddLine(900, 2, "KEG", 2);
        AddLine(901, 1, "CRATE24", 4);
        AddLine(902, 1, "CRATE24", 99);
        AddLine(903, 1, "PALLET", 1);
        erp::TInventoryReasons reason;
        reason.Reason = "CAR";
        reason.Phase1ReceivedAction = DataEnum::MakeValue(96, 1);
        Insert(reason);
        reason.Reason = "RESO";
        // The same record object is reused, so the received action set for CAR has to be put back
        // before RESO is inserted.
        reason.Phase1ReceivedAction = DataEnum::MakeValue(96, 0);
        reason.Phase1IssuedAction = DataEnum::MakeValue(96, 1);
        reason.Phase2InitialAction = DataEnum::MakeValue(96, 3);
        reason.Phase2ReceivedAction = DataEnum::MakeValue(96, 2);
        Insert(reason);
    }
    static void AddHeader(int id, int delivery, int ret, int oneWay) {
        TGrigliaVuotiAcq header;
        header.Document_Id = id;
        header.Delivery_Id = delivery;
        header.Return_Id = ret;
        header.OneWay_Id = oneWay;
        Insert(header);
    }
    static void AddEntry(int id, const char* reason, const char* docNo, const char* storage1,
                         const char* storage2) {
        erp::TInventoryEntries entry;
        entry.EntryId = id;
        // The day comes from the id, so 900 is posted on 10 March and 903 on 13 March; ids have to
        // stay within 891 to 921 to give a valid day.
        entry.PostingDate = DataDate(id - 890, 3, 2024);
        entry.DocNo = docNo;
        entry.Reason = reason;
        entry.CustSuppType = erp::enums::CustSuppSupplier;
        entry.CustSupp = "BIRRA";
        entry.StoragePhase1 = storage1;
        entry.StoragePhase2 = storage2;
        Insert(entry);
    }
    static void AddLine(int id, int line, const char* item, double qty) {
        erp::TInventoryEntriesDetail detail;
        detail.EntryId = id;
        detail.Line = line;
        detail.Item = item;
        detail.Qty = qty;
        detail.UnitValue = 2.5;
        // The amount is the quantity times 2.5 less the discount amount of 1: for 2 KEG it is 4,
        // for 10 CRATE24 it is 24. The percentages and the formula are fixed values that play no
        // part in it.
        detail.LineAmount = qty * 2.5 - 1;
        detail.Discount1 = 10;
        detail.Discount2 = 5;
        detail.DiscountFormula = "10+5";
        detail.DiscountAmount = 1;
        Insert(detail);
    }
    // "entry/line item phase storage actions" for each row, in entry, item and phase order.
    std::vector<std::string> Rows(const char* storage = nullptr) {
        VStorageSuppliers view;
        SqlTable table(&view);
        table.Open();
        table.SelectAll();
        // Without a storage no filter is added and the whole view is listed; the value is set
        // further down under the same condition, so the parameter is never left without one.
        if (storage) {
            table.AddFilterParam(view.Deposito, "P1");
        }
        // The sort makes the order of rows fixed, which the comparison with a written list depends
        // on; the phase separates the two rows of one line.
        table.AddSortColumn(view.IDMovMag);
        table.AddSortColumn(view.Articolo);
        table.AddSortColumn(view.Fase);
        if (storage) table.SetParamValue("P1", DataStr(storage));
        table.Query();
        std::vector<std::string> rows;
        for (; !table.IsEOF(); table.MoveNext())
            rows.push_back(view.IDMovMag.Str() + " " + view.Articolo.Str() + " " + view.Fase.Str() +
                           " " + view.Deposito.Str() + " [" + view.AzioneIniziale.Str() + "|" +
                           view.AzioneEntrata.Str() + "|" + view.AzioneUscita.Str() + "]");
        return rows;
    }
};

TEST_F(PurchaseSupplierMovementsTest, ColumnsAreTheEighteenOfTheRecord) {
    const VStorageSuppliers view;
    const std::vector<std::string> expected = {
        "DtaReg",       "CliFor",   "Causale",       "Fase",     "AzioneIniziale", "AzioneEntrata",
        "AzioneUscita", "Articolo", "Quantita",      "IDMovMag", "NrDoc",          "ValUni",
        "Sconto1",      "Sconto2",  "ScontoFormula", "ImpRiga",  "ImpSconto",      "Deposito"};
    EXPECT_EQ(Names(view), expected);
    EXPECT_EQ(TableColumns("QV_EmtpySupplierStorage"), expected);
    EXPECT_TRUE(view.IsView());
    // Unlike Item, Storage and Specificator in the balance view, no column here is an upper-case
    // code.
    for (const auto& c : view.GetColumns()) EXPECT_FALSE(c.obj->IsUpperCase()) << c.name;
}

// An action prints as its stored number, 96 * 65536 plus the item: MakeValue(96, 1) is 6291457,
// and an action nobody set shows as 6291456. Entry 900 has one storage and gives one row per line.
// Entry 901 gives two: SEDE with the phase 1 actions of RESO, then FORN with those of phase 2.
// Entry 902 is absent because no header points to it, while 903 stays in with empty actions
// although its reason has no record.
TEST_F(PurchaseSupplierMovementsTest, ListsTheLinesOfTheEntriesPostedByTheGridsPerPhase) {
    const std::vector<std::string> expected = {
        "900 CRATE24 1 SEDE [6291456|6291457|6291456]",
        "900 KEG 1 SEDE [6291456|6291457|6291456]",
        "901 CRATE24 1 SEDE [6291456|6291456|6291457]",
        "901 CRATE24 2 FORN [6291459|6291458|6291456]",
        "903 PALLET 1 NORD [||]",  // its reason is unknown
    };
    EXPECT_EQ(Rows(), expected);
    // The filter works on the storage of the phase, not of the entry: FORN brings back only the
    // second row of entry 901, without its SEDE row.
    EXPECT_EQ(Rows("forn"), std::vector<std::string>{expected[3]});  // storages ignore case
    EXPECT_EQ(Rows("Nord"), std::vector<std::string>{expected[4]});
}

TEST_F(PurchaseSupplierMovementsTest, ARowCarriesTheEntryAndItsLine) {
    VStorageSuppliers view;
    SqlTable table(&view);
    table.Open();
    table.SelectAll();
    table.AddFilterParam(view.IDMovMag, "P1");
    table.AddFilterParam(view.Articolo, "P2");
    table.SetParamValue("P1", DataLng(900));
    table.SetParamValue("P2", DataStr("keg"));
    table.Query();
    // The two filters together must leave one line, whose values are in the view's fields right
    // after Query, without a MoveNext.
    ASSERT_EQ(table.GetRowCount(), 1);
    EXPECT_EQ(view.DtaReg, DataDate(10, 3, 2024));
    EXPECT_EQ(view.CliFor.GetString(), "BIRRA");
    EXPECT_EQ(view.Causale.GetString(), "CAR");
    EXPECT_EQ(int(view.Fase), 1);
    EXPECT_DOUBLE_EQ(view.Quantita.GetValue(), 2);
    EXPECT_EQ(view.NrDoc.GetString(), "D/1");
    EXPECT_DOUBLE_EQ(view.ValUni.GetValue(), 2.5);
    EXPECT_DOUBLE_EQ(view.Sconto1.GetValue(), 10);
    EXPECT_DOUBLE_EQ(view.Sconto2.GetValue(), 5);
    EXPECT_EQ(view.ScontoFormula.GetString(), "10+5");
    // 2 * 2.5 - 1, the amount AddLine stored; ValUni times Quantita alone would be 5.
    EXPECT_DOUBLE_EQ(view.ImpRiga.GetValue(), 4);
    EXPECT_DOUBLE_EQ(view.ImpSconto.GetValue(), 1);

    const VStorageSuppliers copy(view);
    EXPECT_TRUE(copy.IsEqual(view));
    VStorageSuppliers fresh;
    // The assignment fills the record first, so that Init has values to clear before IsEmpty is
    // asked.
    fresh = view;
    fresh.Init();
    EXPECT_TRUE(fresh.IsEmpty());
}

}  // namespace
}  // namespace purchasetest
