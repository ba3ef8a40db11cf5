// What saving, changing and deleting an inventory entry does to the item-storage quantities.
#include "InventoryFixture.h"
#include "tbges/CompanyInfo.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using InventoryStockTest = InventoryFixture;

// A delivery: the company's storage issues (selector 92), the customer's storage receives
// (selector 94).
TEST_F(InventoryStockTest,
       AnEntryMovesThePeriodOfItsStorageAndSpecificatorAndTheDeletionMovesItBack) {
    AddReason("DELIVERY", 0, 1, 1, 0);
    Entry delivery;
    // Reason, storage and specificator are given in lower case on purpose, while the reason is
    // stored and the rows are read in upper case.
    delivery.reason = "delivery";
    delivery.storage2 = "clienti";
    delivery.specificator2 = "c1";
    delivery.lines = {{"CRATE", 10}, {"KEG", 2}};
    const int id = Save(delivery);
    ASSERT_NE(id, 0) << m_Messages;

    // Inventory, delivered, returned, opening; a phase without specificator keeps its row
    // under "-".
    EXPECT_THAT(StockOf(3, "CRATE", "SEDE"), ElementsAre(0, 0, 10, 0));
    EXPECT_THAT(StockOf(3, "CRATE", "CLIENTI", "C1"), ElementsAre(0, 10, 0, 0));
    EXPECT_THAT(StockOf(3, "KEG", "SEDE"), ElementsAre(0, 0, 2, 0));
    EXPECT_THAT(StockOf(3, "KEG", "CLIENTI", "C1"), ElementsAre(0, 2, 0, 0));
    EXPECT_THAT(StockOf(2, "CRATE", "SEDE"), IsEmpty()) << "earlier periods are not touched";
    // The later periods of the year open with the balance reached.
    EXPECT_THAT(StockOf(4, "CRATE", "SEDE"), ElementsAre(-10, 0, 0, -10));
    // The carried balance reaches the last period: 0 + 10 - 0 = 10 becomes both the inventory and
    // the opening of period 12.
    EXPECT_THAT(StockOf(12, "CRATE", "CLIENTI", "C1"), ElementsAre(10, 0, 0, 10));
    EXPECT_THAT(StockOf(1, "CRATE", "SEDE", "-", 2026), IsEmpty()) << "nor the next year";
    // Each line also records what it moved in each phase. The 10 crates are returned in phase 1
    // and delivered in phase 2.
    EXPECT_THAT(company.GetConnection().Query(
                    "SELECT Line, PostedDeliveredPhase1, PostedReturnedPhase1, "
                    "PostedDeliveredPhase2, PostedReturnedPhase2 FROM ERP_InventoryEntriesDetail "
                    "ORDER BY Line"),
                ElementsAre(std::vector<DbValue>{1LL, 0.0, 10.0, 10.0, 0.0},
                            std::vector<DbValue>{2LL, 0.0, 2.0, 2.0, 0.0}));

    ASSERT_TRUE(Delete(id));
    EXPECT_TRUE(StockIsEmpty());
    // Neither count can be negative, so a sum of 0 means that both tables are empty.
    EXPECT_EQ(Count("ERP_InventoryEntries") + Count("ERP_InventoryEntriesDetail"), 0);
}

// A phase without a specificator keeps the quantities of the entry's own customer or
// supplier when its specificator type is of the same kind; a preset one stays.
TEST_F(InventoryStockTest, APhaseWithoutSpecificatorMovesTheEntrysOwnCustomerOrSupplier) {
    using namespace erp::enums;
    AddReason("DELIVERY", 0, 1, 1, 0);
    // `preset` goes into the specificator of both phases, and `moved` is the specificator whose
    // rows must then hold the quantity, with "-" standing for none.
    const struct {
        const char* name;
        DWORD custSuppType;
        DWORD specificatorType;
        const char* preset;
        const char* moved;
    } cases[] = {
        {"a customer's entry, customer specificator", InventoryCustSuppCustomer,
         SpecificatorCustomer, "", "C1"},
        {"a supplier's entry, supplier specificator", InventoryCustSuppSupplier,
         SpecificatorSupplier, "", "C1"},
        {"a supplier's entry, customer specificator", InventoryCustSuppSupplier,
         SpecificatorCustomer, "", "-"},
        {"a customer's entry, supplier specificator", InventoryCustSuppCustomer,
         SpecificatorSupplier, "", "-"},
        {"a preset specificator", InventoryCustSuppCustomer, SpecificatorCustomer, "C9", "C9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Entry delivery = Of("DELIVERY", {{"CRATE", 5}});
        delivery.storage2 = "CLIENTI";
        delivery.specificator1 = c.preset;
        delivery.specificator2 = c.preset;
        delivery.custSupp = "C1";
        delivery.custSuppType = c.custSuppType;
        delivery.specificatorType1 = c.specificatorType;
        delivery.specificatorType2 = c.specificatorType;
        const int id = Save(delivery);
        ASSERT_NE(id, 0) << m_Messages;
        EXPECT_EQ(Balance(3, "CRATE", "CLIENTI", c.moved), 5.0);
        // The default storage SEDE issues the 5 crates, which makes its balance 0 + 0 - 5 under
        // the same specificator as the receiving storage.
        EXPECT_EQ(Balance(3, "CRATE", "SEDE", c.moved), -5.0) << "phase 1 alike";
        ASSERT_TRUE(Delete(id)) << "the stored entry's specificator is taken back";
        EXPECT_TRUE(StockIsEmpty());
        // StockIsEmpty also accepts rows of zeros, so these are removed to let the next case start
        // without any.
        company.GetConnection().Execute("DELETE FROM ERP_ItemsStorageQty");
    }
}

TEST_F(InventoryStockTest, AChangedEntryTakesItsStoredLinesOutAndPutsItsNewLinesIn) {
    AddReason("DELIVERY", 0, 1, 1, 0);
    Entry before;
    before.reason = "DELIVERY";
    before.storage2 = "CLIENTI";
    before.specificator2 = "C1";
    before.lines = {{"CRATE", 10}, {"KEG", 2}};
    const int id = Save(before);
    ASSERT_NE(id, 0) << m_Messages;

    // Another storage, another period, one line changed, one gone, one new.
    Entry after = before;
    after.storage1 = "NORD";
    // 2 May, so the new lines belong to period 5 while the stored ones were posted in period 3.
    after.date = DataDate(2, 5, 2025);
    after.lines = {{"CRATE", 4}, {"BOTTLE", 6}};
    ASSERT_TRUE(Change(id, after));
    for (const char* item : {"CRATE", "KEG", "BOTTLE"}) {
        SCOPED_TRACE(item);
        // Period 12 is read because the first save had carried its balance there; a change that
        // corrected only period 3 would leave -10 crates here.
        EXPECT_EQ(Balance(12, item, "SEDE"), 0.0);
        EXPECT_THAT(StockOf(3, item, "CLIENTI", "C1"),
                    ::testing::AnyOf(IsEmpty(), ElementsAre(0, 0, 0, 0)));
    }
    EXPECT_THAT(StockOf(5, "CRATE", "NORD"), ElementsAre(0, 0, 4, 0));
    EXPECT_THAT(StockOf(5, "BOTTLE", "NORD"), ElementsAre(0, 0, 6, 0));
    // The leading 0 matters: had the 10 crates of March stayed, May would open with 10.
    EXPECT_THAT(StockOf(5, "CRATE", "CLIENTI", "C1"), ElementsAre(0, 4, 0, 0));
    EXPECT_EQ(Balance(12, "KEG", "CLIENTI", "C1"), 0.0);

    // Saved again as it is, it moves nothing more.
    ASSERT_TRUE(Change(id, after));
    EXPECT_THAT(StockOf(5, "CRATE", "NORD"), ElementsAre(0, 0, 4, 0));
    EXPECT_THAT(StockOf(12, "BOTTLE", "CLIENTI", "C1"), ElementsAre(6, 0, 0, 6));

    ASSERT_TRUE(Delete(id));
    EXPECT_TRUE(StockIsEmpty());
}

// Each action of each selector on storages holding 7 through the year, for a line of 3; then
// the entry is deleted and they hold 7 again.
TEST_F(InventoryStockTest, EachActionOfEachSelectorMovesItsQuantityAndADeletionUndoesIt) {
    // The expected quantities are the movement alone, without the 7 in stock, and are compared
    // with the second and third elements of the row.
    struct Case {
        const char* name;
        int actions[4];  // items of enumeration 96 for the selectors 91, 92, 94, 95
        Stock phase1;    // delivered, returned of the phase-1 row
        Stock phase2;
    };
    // A reset brings the balance to 0 whatever the line's quantity is. Through a received action
    // it posts -7 as delivered (7 - 7 = 0), and through an issued action it posts 7 as returned.
    // Decreases post a negative quantity on their own side instead of a positive one on the other.
    const Case cases[] = {
        {"91 increase", {1, 0, 0, 0}, {3, 0}, {0, 0}},
        {"91 decrease", {2, 0, 0, 0}, {-3, 0}, {0, 0}},
        {"91 reset", {3, 0, 0, 0}, {-7, 0}, {0, 0}},
        {"92 increase", {0, 1, 0, 0}, {0, 3}, {0, 0}},
        {"92 decrease", {0, 2, 0, 0}, {0, -3}, {0, 0}},
        {"92 reset", {0, 3, 0, 0}, {0, 7}, {0, 0}},
        {"94 increase", {0, 0, 1, 0}, {0, 0}, {3, 0}},
        {"94 decrease", {0, 0, 2, 0}, {0, 0}, {-3, 0}},
        {"94 reset", {0, 0, 3, 0}, {0, 0}, {-7, 0}},
        {"95 increase", {0, 0, 0, 1}, {0, 0}, {0, 3}},
        {"95 decrease", {0, 0, 0, 2}, {0, 0}, {0, -3}},
        {"95 reset", {0, 0, 0, 3}, {0, 0}, {0, 7}},
        {"no action", {0, 0, 0, 0}, {0, 0}, {0, 0}},
        {"an action of another value", {4, 0, 0, 0}, {0, 0}, {0, 0}},
        // 91 before 92: the reset finds the line already received.
        {"91 increase, 92 reset", {1, 3, 0, 0}, {3, 10}, {0, 0}},
        {"both phases", {1, 0, 0, 1}, {3, 0}, {0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reason code R is used again with other actions in each case, so the earlier one must
        // go, together with its stock.
        company.GetConnection().ExecuteScript(
            "DELETE FROM ERP_InventoryReasons; DELETE FROM ERP_ItemsStorageQty");
        AddReason("R", c.actions[0], c.actions[1], c.actions[2], c.actions[3]);
        // Each period has its own row, so the 7 is written from the entry's period to the last
        // one; the later balances can then be checked against it.
        for (int period = 3; period <= 12; ++period) {
            AddStock(2025, period, "CRATE", "SEDE", "-", 7);
            AddStock(2025, period, "CRATE", "CLIENTI", "C1", 7);
        }
        Entry entry;
        entry.reason = "R";
        entry.storage2 = "CLIENTI";
        entry.specificator2 = "C1";
        entry.lines = {{"CRATE", 3}};
        const int id = Save(entry);
        ASSERT_NE(id, 0) << m_Messages;

        const Stock phase1 = StockOf(3, "CRATE", "SEDE");
        const Stock phase2 = StockOf(3, "CRATE", "CLIENTI", "C1");
        // Takes elements 1 and 2, delivered and returned. The row is there because the loop above
        // has inserted it.
        EXPECT_THAT(Stock(phase1.begin() + 1, phase1.begin() + 3),
                    ::testing::ContainerEq(c.phase1));
        EXPECT_THAT(Stock(phase2.begin() + 1, phase2.begin() + 3),
                    ::testing::ContainerEq(c.phase2));
        // A negative returned quantity raises the balance: for "92 decrease" it is 7 + 0 - (-3) =
        // 10.
        EXPECT_EQ(Balance(12, "CRATE", "SEDE"), 7 + c.phase1[0] - c.phase1[1])
            << "carried to the year's end";
        EXPECT_EQ(Balance(12, "CRATE", "CLIENTI", "C1"), 7 + c.phase2[0] - c.phase2[1]);

        // Undoing a reset must give back the 7 it took and not the line's 3, so the deletion
        // cannot work from the line's quantity alone.
        ASSERT_TRUE(Delete(id));
        for (const int period : {3, 12}) {
            EXPECT_THAT(StockOf(period, "CRATE", "SEDE"), ElementsAre(7, 0, 0, 7));
            EXPECT_THAT(StockOf(period, "CRATE", "CLIENTI", "C1"), ElementsAre(7, 0, 0, 7));
        }
    }
}

TEST_F(InventoryStockTest, TheFiscalYearAndPeriodComeFromTheCompanysCalendar) {
    const FiscalCalendar calendar = AfxGetCompanyInfo()->GetFiscalCalendar();
    // The fiscal year now starts in July and is named after the year it starts in. 15 January 2026
    // is therefore in period 7 of 2025, counting July as 1.
    AfxGetCompanyInfo()->SetFiscalCalendar(FiscalCalendar(7));
    AddReason("LOAD", 1, 0);
    Entry entry;
    entry.reason = "LOAD";
    entry.date = DataDate(15, 1, 2026);
    entry.lines = {{"CRATE", 5}};
    const int id = Save(entry);
    // The company information is shared with other tests, so the calendar is put back before the
    // assertion, which would leave the test on failure.
    AfxGetCompanyInfo()->SetFiscalCalendar(calendar);
    ASSERT_NE(id, 0) << m_Messages;
    EXPECT_THAT(StockOf(7, "CRATE", "SEDE", "-", 2025), ElementsAre(0, 5, 0, 0));
    EXPECT_THAT(StockOf(12, "CRATE", "SEDE", "-", 2025), ElementsAre(5, 0, 0, 5));
    // One row for each period from 7 to 12, and none for the following fiscal year.
    EXPECT_EQ(Count("ERP_ItemsStorageQty"), 6);
}

// The quantities are kept in the item's base unit, as the on-hand computations read them.
TEST_F(InventoryStockTest, ALineInAnotherUnitMovesItsItemsBaseUnitsOrIsRefused) {
    AddReason("LOAD", 1, 0);
    AddItem("BEER", 24);
    AddItem("WINE", 0);  // its cases have no factor
    // Repeats the steps of Save because the unit has to be set on the row between Fill and the
    // saving. Row 0 is the only line there is.
    const auto save = [&](const char* item, const char* uom, double qty) {
        erp::ADMTransactionsInventoryObj* adm = Run();
        EXPECT_TRUE(adm->ADMNewDocument());
        Fill(adm, Of("LOAD", {{item, qty}}));
        dynamic_cast<erp::TInventoryEntriesDetail*>(adm->GetLinesDBT()->GetRow(0))->UoM = uom;
        const int id = adm->ADMSaveDocument() ? int(adm->GetHeader()->EntryId) : 0;
        m_Messages = adm->GetDocument()->GetMessages()->ToString();
        manager.CloseADMDocument(adm);
        return id;
    };
    const int cases = save("BEER", "case", 2);
    ASSERT_NE(cases, 0) << m_Messages;
    ASSERT_NE(save("BEER", "BOTTLE", 5), 0) << m_Messages;
    // 2 cases of 24 and 5 single bottles: 48 + 5 = 53. Both entries add to the same row of period
    // 3.
    EXPECT_THAT(StockOf(3, "BEER", "SEDE"), ElementsAre(0, 53, 0, 0));

    EXPECT_EQ(save("WINE", "CASE", 1), 0);
    EXPECT_THAT(m_Messages, ::testing::HasSubstr("WINE cannot be converted from CASE to BOTTLE"));
    // GIN has no item record, so its unit cannot be looked up. The other tests also post items
    // without a record, but their lines name no unit.
    EXPECT_EQ(save("GIN", "CASE", 1), 0);
    EXPECT_THAT(m_Messages, ::testing::HasSubstr("item GIN not found"));
    // Only the two accepted saves are stored; a refused conversion leaves no entry behind.
    EXPECT_EQ(Count("ERP_InventoryEntries"), 2);

    // Takes back the 48 bottles the cases were converted to, not the quantity of 2 on the line,
    // and so leaves the 5 of the other entry.
    ASSERT_TRUE(Delete(cases));
    EXPECT_THAT(StockOf(3, "BEER", "SEDE"), ElementsAre(0, 5, 0, 0));
}

// An entry may have no lines: the posting of a document whose empties rows were all skipped
// saves one, and an update whose rows have all gone saves its entry empty before deleting it.
TEST_F(InventoryStockTest, AnEntryWithoutLinesMovesNothingAndAnEntryEmptiedGivesItsStockBack) {
    AddReason("LOAD", 1, 0);
    Entry empty;
    empty.reason = "LOAD";
    const int emptyId = Save(empty);
    ASSERT_NE(emptyId, 0) << m_Messages;
    EXPECT_EQ(Count("ERP_InventoryEntries"), 1);
    // Without lines not even a row of zeros is created for the storage.
    EXPECT_EQ(Count("ERP_ItemsStorageQty"), 0);

    Entry loaded = empty;
    loaded.lines = {{"CRATE", 5}};
    const int id = Save(loaded);
    ASSERT_NE(id, 0) << m_Messages;
    // Works on the interface directly because Change would close the document, and here the same
    // one is saved empty, fetched again and deleted.
    erp::ADMTransactionsInventoryObj* adm = Run();
    adm->GetHeader()->EntryId = id;
    ASSERT_TRUE(adm->ADMEditDocument());
    adm->GetLinesDBT()->RemoveAll();
    ASSERT_TRUE(adm->ADMSaveDocument());
    // An upper bound of -1 means that there are no rows.
    EXPECT_EQ(adm->GetLinesDBT()->GetUpperBound(), -1);
    EXPECT_TRUE(StockIsEmpty());
    // The header still carries the entry's id after the save, so the fetch needs no new key.
    ASSERT_TRUE(adm->ADMFetchDocument());
    ASSERT_TRUE(adm->ADMDeleteDocument());
    manager.CloseADMDocument(adm);

    ASSERT_TRUE(Delete(emptyId));
    EXPECT_EQ(Count("ERP_InventoryEntries") + Count("ERP_InventoryEntriesDetail"), 0);
    EXPECT_TRUE(StockIsEmpty());
}

}  // namespace
