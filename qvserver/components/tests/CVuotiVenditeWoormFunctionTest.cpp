/*
 * Checks the quantity on hand that CVuotiVenditeWoormFunction finds for an item, storage and
 * specificator on a given day. The expected values start from the opening quantity of the day's
 * fiscal period and apply that period's entries up to the day, by date and then id, in base units.
 * SetUp stores the item, its pallet, the openings and the reasons; Add writes the entries and
 * OnHand makes the call. One test compares balances under two insertion orders, the other removes
 * a table to see how a failed read is reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "qvserver/components/CVuotiVenditeWoormFunction.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

namespace {

using erp::enums::InventoryActionIncrease;
using erp::enums::InventoryActionReset;
using hubparts::CVuotiVenditeWoormFunction;

// One inventory entry with a single line for CRATE. Storage and specificator come in two pairs,
// one for each phase of the reason; an empty second storage means the second phase plays no part.
struct Entry {
    long id;
    DataDate date;
    const char* reason;
    const char* storage1;
    const char* spec1;
    const char* storage2;
    const char* spec2;
    const char* uom;
    double qty;
};

// The item CRATE (base unit NR, a pallet PAL of 50), opening 10 in storage S1 for customer C1
// in March 2026 and 7 in storage S2 for no specificator ("-").
class OnHandTest : public ::testing::Test {
protected:
    void SetUp() override {
        erp::TItem item;
        item.Item = "CRATE";
        item.BaseUoM = "NR";
        InsertRecord(item);
        erp::TItemsComparableUoM pallet;
        pallet.Item = "CRATE";
        pallet.ComparableUoM = "PAL";
        pallet.ComparableQty = 1.0;
        pallet.BaseUoMQty = 50.0;
        InsertRecord(pallet);
        Stock("S1", "C1", 10.0);
        Stock("S2", "-", 7.0);
        // The three actions are phase 1 received, phase 1 issued and phase 2 received. IN
        // therefore adds to the first storage, OUT takes from it, and MOVE takes from the first
        // and adds to the second.
        Reason("IN", InventoryActionIncrease, 0, 0);
        Reason("OUT", 0, InventoryActionIncrease, 0);
        Reason("RST", InventoryActionReset, 0, 0);
        Reason("MOVE", 0, InventoryActionIncrease, InventoryActionIncrease);
    }

    static void Stock(const char* storage, const char* specificator, double opening) {
        erp::TItemsStorageQty row;
        row.FiscalYear = 2026;
        row.FiscalPeriod = 3;
        row.Item = "CRATE";
        row.Storage = storage;
        row.Specificator = specificator;
        row.OpeningQty = opening;
        row.InventoryQty = 999.0;  // the period's end balance: must not be read
        InsertRecord(row);
    }
    static void Reason(const char* code, DWORD received1, DWORD issued1, DWORD received2) {
        erp::TInventoryReasons reason;
        reason.Reason = code;
        // An action of 0 leaves the field at the record's own default instead of writing a value.
        if (received1) reason.Phase1ReceivedAction = received1;
        if (issued1) reason.Phase1IssuedAction = issued1;
        if (received2) reason.Phase2ReceivedAction = received2;
        InsertRecord(reason);
    }
    static void Add(const Entry& e) {
        erp::TInventoryEntries header;
        header.EntryId = e.id;
        // Posting and document date are the same, so these tests do not tell which of the two the
        // balance goes by.
        header.PostingDate = e.date;
        header.DocumentDate = e.date;
        header.Reason = e.reason;
        header.StoragePhase1 = e.storage1;
        header.SpecificatorPhase1 = e.spec1;
        header.StoragePhase2 = e.storage2;
        header.SpecificatorPhase2 = e.spec2;
        InsertRecord(header);
        erp::TInventoryEntriesDetail line;
        line.EntryId = e.id;
        line.Line = 1;
        line.Item = "CRATE";
        line.UoM = e.uom;
        line.Qty = e.qty;
        InsertRecord(line);
    }

    double OnHand(CVuotiVenditeWoormFunction& f, const DataDate& day, const char* storage,
                  const char* specificator) {
        // The day and the texts are turned into local data objects, so nothing the call does to
        // its arguments reaches the shared test cases. The specificator type is customer even
        // where the specificator is empty.
        DataDate date = day;
        DataInt unused;
        DataStr item("CRATE");
        DataStr st(storage);
        DataEnum type(erp::enums::SpecificatorCustomer);
        DataStr sp(specificator);
        return f.OnHandToDateForStorage(date, unused, item, st, type, sp).GetValue();
    }

    ModulesCompany company{"HubParts"};
};

// Traced for S1 and C1 in March: opening 10, plus 5 is 15, less 3 is 12, entry 4 changes nothing,
// plus 8 is 20, the reset gives 0, half a pallet of 50 gives 25, and a whole pallet out gives -25.
// The reset leaves 0 although its line has quantity 1. For S2 the opening 7 plus the pallet of 50
// gives 57.
const std::vector<Entry> kEntries = {
    {1, DataDate(20, 2, 2026), "IN", "S1", "C1", "", "", "NR", 100},  // another period
    {2, DataDate(1, 3, 2026), "IN", "S1", "C1", "", "", "NR", 5},
    {3, DataDate(5, 3, 2026), "OUT", "S1", "C1", "", "", "NR", 3},
    // Storage matches in phase 1 and customer in phase 2: no phase matches in full.
    {4, DataDate(6, 3, 2026), "MOVE", "S1", "C2", "S9", "C1", "NR", 40},
    // Same day as the reset, earlier id: comes before it.
    {5, DataDate(10, 3, 2026), "IN", "S1", "C1", "", "", "NR", 8},
    {6, DataDate(10, 3, 2026), "RST", "S1", "C1", "", "", "NR", 1},
    {7, DataDate(12, 3, 2026), "IN", "S1", "C1", "", "", "PAL", 0.5},
    // Out of S1/C1 into S2 without specificator.
    {8, DataDate(15, 3, 2026), "MOVE", "S1", "C1", "S2", "", "PAL", 1},
};

TEST_F(OnHandTest, FromPeriodOpeningThroughTheEntriesInAnyInsertionOrder) {
    struct Case {
        DataDate date;
        const char* storage;
        const char* specificator;
        double expected;
    };
    // The February case gives 100 because a missing stock row counts as an opening of 0. That
    // receipt does not reach the March balances, which start from March's own opening. A balance
    // may fall below zero and is not cut off there.
    const std::vector<Case> cases = {
        {DataDate(1, 3, 2026), "S1", "C1", 15},  // opening plus that day's entry
        {DataDate(5, 3, 2026), "S1", "C1", 12},
        {DataDate(9, 3, 2026), "S1", "C1", 12},    // the partial phase match moved nothing
        {DataDate(10, 3, 2026), "S1", "C1", 0},    // reset after the same day's receipt
        {DataDate(12, 3, 2026), "S1", "C1", 25},   // half a pallet after the reset
        {DataDate(31, 3, 2026), "S1", "C1", -25},  // a pallet moved out
        {DataDate(14, 3, 2026), "S2", "", 7},      // "-" stock row, empty specificator
        {DataDate(31, 3, 2026), "S2", "", 57},
        {DataDate(28, 2, 2026), "S1", "C1", 100},  // February: no stock row, its entry
        {DataDate(31, 3, 2026), "S3", "C1", 0},    // nothing at all
    };
    // Entries 5 and 6 share a day, so only their ids put the receipt before the reset. Taken in
    // reversed insertion order, the reset would come first and 10 March would show 8 instead of 0.
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed insertion" : "insertion in id order");
        // Headers and lines are both emptied, or the second pass would add the same entry ids
        // again. The stock rows, units and reasons from SetUp stay.
        company.GetConnection().Execute("DELETE FROM ERP_InventoryEntries");
        company.GetConnection().Execute("DELETE FROM ERP_InventoryEntriesDetail");
        std::vector<Entry> entries = kEntries;
        if (reversed) std::reverse(entries.begin(), entries.end());
        for (const Entry& e : entries) Add(e);
        // One object answers all the cases, so a result or position kept from an earlier call
        // would show up as a wrong balance in a later one.
        CVuotiVenditeWoormFunction f;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.date.FormatData() + " " + c.storage);
            EXPECT_DOUBLE_EQ(OnHand(f, c.date, c.storage, c.specificator), c.expected);
            // A missing stock row or an absence of entries is a valid answer, not a failure.
            EXPECT_FALSE(f.LastCallFailed());
        }
    }
}

TEST_F(OnHandTest, ReadErrorIsReportedNotAPartialSum) {
    Add(kEntries[1]);
    CVuotiVenditeWoormFunction f;
    // The call works while the table exists: opening 10 plus the receipt of 5.
    EXPECT_DOUBLE_EQ(OnHand(f, DataDate(31, 3, 2026), "S1", "C1"), 15);
    // The opening and the entry header can still be read, so a sum that simply stopped at the
    // error would give 10. The result must be 0 with the failure flag set.
    company.GetConnection().Execute("DROP TABLE ERP_InventoryEntriesDetail");
    EXPECT_DOUBLE_EQ(OnHand(f, DataDate(31, 3, 2026), "S1", "C1"), 0);
    EXPECT_TRUE(f.LastCallFailed());
    EXPECT_NE(f.GetLastError().find("ERP_InventoryEntriesDetail"), std::string::npos);
    // A later call computes its own answer, not an earlier call's.
    EXPECT_DOUBLE_EQ(OnHand(f, DataDate(31, 3, 2026), "S2", ""), 7);
    // The detail table is still gone, but S2 has no entries here and its answer is the opening
    // alone. The flag must therefore describe the latest call and not stay set from the one
    // before.
    EXPECT_FALSE(f.LastCallFailed());
}

}  // namespace
