/*
 * Tests the updaters that find a label by its code, or a supplier line by code, item and lot
 * together, and then change or delete the row found. A search ends in one of three ways: found,
 * not found, or an empty query when a part of the key is empty. Changes are checked by searching
 * again.
 */
#include "SSCCFixture.h"
#include "qvserver/dbl/TUSupplierSSCCDetail.h"

namespace sscctest {
namespace {

using SSCCUpdatersTest = SSCCFixture;

TEST_F(SSCCUpdatersTest, LabelUpdatersFindByCodeWriteAndDelete) {
    AddInternal({"I1", false, false, "CUST"});
    AddSupplier({"S1", false, false, "", "SUPP"});

    TUInternalSSCC internal;
    ASSERT_EQ(internal.FindRecord(DataStr("i1"), true), TableReader::FOUND);
    EXPECT_EQ(internal.GetRecord()->Customer.GetString(), "CUST");
    internal.GetRecord()->Notes = "checked";
    EXPECT_TRUE(internal.UpdateRecord());
    ASSERT_EQ(internal.FindRecord(DataStr("I1"), false), TableReader::FOUND);
    EXPECT_EQ(internal.GetRecord()->Notes.GetString(), "checked");
    // An empty code has its own result, so a caller can tell a missing key from a missing row.
    EXPECT_EQ(internal.FindRecord(DataStr(""), false), TableReader::EMPTY_QUERY);
    // S1 exists, but as a supplier label in another table, so the internal updater must not see
    // it.
    EXPECT_EQ(internal.FindRecord(DataStr("S1"), false), TableReader::NOT_FOUND);

    TUSupplierSSCC supplier;
    ASSERT_EQ(supplier.FindRecord(DataStr("s1"), false), TableReader::FOUND);
    EXPECT_EQ(supplier.GetRecord()->Supplier.GetString(), "SUPP");
    EXPECT_TRUE(supplier.DeleteRecord());
    EXPECT_EQ(supplier.FindRecord(DataStr("S1"), false), TableReader::NOT_FOUND);
    EXPECT_EQ(supplier.FindRecord(DataStr(""), false), TableReader::EMPTY_QUERY);
}

TEST_F(SSCCUpdatersTest, SupplierLineIsFoundOnlyByCodeItemAndLotTogether) {
    AddSupplierLine({"S1", 1, "WINE", "L1", false, false, 10});
    AddSupplierLine({"S1", 2, "WINE", "L2", false, false, 20});
    AddSupplierLine({"S2", 1, "BEER", "L1", false, false, 30});
    struct Case {
        const char* code;
        const char* item;
        const char* lot;
        TableReader::FindResult result;
        int line;
    };
    // Each NOT_FOUND case agrees with a stored row in two parts of the key and differs in the
    // third, so an updater that ignored one part would find a row and fail. The EMPTY_QUERY cases
    // leave out one part at a time.
    const Case cases[] = {
        {"S1", "WINE", "L2", TableReader::FOUND, 2},
        {"s2", "beer", "l1", TableReader::FOUND, 1},  // codes ignore case
        {"S1", "WINE", "L3", TableReader::NOT_FOUND, 0},
        {"S1", "BEER", "L1", TableReader::NOT_FOUND, 0},
        {"S2", "WINE", "L1", TableReader::NOT_FOUND, 0},
        {"", "WINE", "L1", TableReader::EMPTY_QUERY, 0},
        {"S1", "", "L1", TableReader::EMPTY_QUERY, 0},
        {"S1", "WINE", "", TableReader::EMPTY_QUERY, 0},
    };
    TUSupplierSSCCDetail updater;  // one updater for every key
    for (const Case& c : cases) {
        EXPECT_EQ(updater.FindRecord(DataStr(c.code), DataStr(c.item), DataStr(c.lot), false),
                  c.result)
            << c.code << "/" << c.item << "/" << c.lot;
        // Line must be 0 after a search without a result. With one updater for all cases, this
        // shows that nothing remains of the row found before: s2/beer/l1 leaves 1, and the next
        // search has to clear it.
        EXPECT_EQ(int(updater.GetRecord()->Line), c.line) << c.code << "/" << c.lot;
    }

    ASSERT_EQ(updater.FindRecord(DataStr("S1"), DataStr("WINE"), DataStr("L1"), true),
              TableReader::FOUND);
    updater.GetRecord()->IssueQty = 4;
    EXPECT_TRUE(updater.UpdateRecord());
    // Searching again loads the row from the table, so the 4 checked below is the stored quantity
    // and not the value just assigned.
    ASSERT_EQ(updater.FindRecord(DataStr("S1"), DataStr("WINE"), DataStr("L1"), false),
              TableReader::FOUND);
    EXPECT_DOUBLE_EQ(updater.GetRecord()->IssueQty.GetValue(), 4.0);
}

}  // namespace
}  // namespace sscctest
