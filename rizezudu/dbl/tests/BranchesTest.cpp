// Per-branch loan tables: plants headers, movements, the branch of an inventory entry, the
// open lent items of a branch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LendTablesFixture.h"
#include "rizezudu/dbl/HKLItemsFreeLoan.h"
#include "rizezudu/dbl/TBranchAvailability.h"
#include "rizezudu/dbl/TBranchInterventions.h"
#include "rizezudu/dbl/TBranchPlants.h"
#include "rizezudu/dbl/TBranchProducts.h"
#include "rizezudu/dbl/TRBranchPlants.h"
#include "rizezudu/dbl/TSimHoursTechnicians.h"
#include "rizezudu/dbl/TUFreeLoanMovBranch.h"
#include "rizezudu/dbl/TUFreeLoanMoviments.h"
#include "rizezudu/dbl/TUFreeLoanSell.h"
#include "tboledb/SqlException.h"

namespace lendtest {
namespace {

using namespace lendtables;

// Gives each test its own rows through helpers that build the branch key from its parts, so a test
// states only the customer and branch codes.
class LendBranchesTest : public LendTablesFixture {
protected:
    void SetUp() override {
        CreateTables({RUNTIME_CLASS(TBranchPlants), RUNTIME_CLASS(TFreeLoanMoviments),
                      RUNTIME_CLASS(TBranchProducts), RUNTIME_CLASS(TBranchInterventions),
                      RUNTIME_CLASS(TBranchAvailability), RUNTIME_CLASS(TFreeLoanMovBranch),
                      RUNTIME_CLASS(TSimHoursTechnicians), RUNTIME_CLASS(TFreeLoanItems)},
                     {"20-Branches.sql"});
    }

    void InsertPlants(const std::string& customer, const std::string& branch) {
        TBranchPlants rec;
        // The key is plain joining: C01 and B1 give C01B1, and an empty branch leaves the customer
        // code alone, as with C02.
        rec.CustomerBranch = customer + branch;
        rec.Customer = customer;
        rec.Branch = branch;
        Insert(rec);
    }

    // The defaults describe an open delivery with no selling document, so a test lists only what
    // differs. A selling id or line of 0 means none, as TUFreeLoanSell treats both as empty.
    struct Movement {
        const char* customer;
        const char* branch;
        int line;
        const char* item;
        DWORD action = kFreeLoanDelivery;
        bool rendered = false;
        int sellId = 0;
        int sellLine = 0;
    };
    void InsertMovement(const Movement& m) {
        TFreeLoanMoviments rec;
        // Joined as in InsertPlants, so a header and a movement for the same pair share one key,
        // and different pairs can be made to clash on purpose.
        rec.CustomerBranch = std::string(m.customer) + m.branch;
        rec.Customer = m.customer;
        rec.Branch = m.branch;
        rec.Line = m.line;
        rec.Item = m.item;
        rec.FreeLoanAction = m.action;
        rec.IsRendered = m.rendered;
        rec.SellId = m.sellId;
        rec.SellLine = m.sellLine;
        Insert(rec);
    }
};

TEST_F(LendBranchesTest, PlantsHeaderIsFoundByTheExactBranchKey) {
    InsertPlants("C01", "B1");
    InsertPlants("C02", "");
    struct Case {
        const char* key;
        TableReader::FindResult result;
        const char* customer;
    };
    // Case is ignored, but the rest must match exactly: C01 is only the start of C01B1, and the
    // blank in C01 B1 counts.
    const Case cases[] = {
        {"C01B1", TableReader::FOUND, "C01"},   {"c01b1", TableReader::FOUND, "C01"},
        {"C02", TableReader::FOUND, "C02"},     {"C01", TableReader::NOT_FOUND, ""},
        {"C01 B1", TableReader::NOT_FOUND, ""}, {"", TableReader::EMPTY_QUERY, ""},
    };
    // One reader serves all cases, so a miss after a hit also shows that the old row is gone: C01
    // follows C02 and must leave Customer blank.
    TRBranchPlants reader;
    for (const Case& c : cases) {
        EXPECT_EQ(reader.FindRecord(DataStr(c.key)), c.result) << c.key;
        EXPECT_EQ(reader.GetRecord()->Customer.GetString(), c.customer) << c.key;
    }
}

// "AB" with branch "C" and "A" with branch "BC" share the key "ABC": the first keeps it.
TEST_F(LendBranchesTest, ABranchKeyBelongsToTheFirstCustomerAndBranchThatUseIt) {
    // Key ABC is first taken by a header and key XYZ by a movement, so the cases can show that
    // either table blocks other owners in both.
    InsertPlants("AB", "C");
    InsertMovement({"X", "YZ", 1, "I1"});
    struct Case {
        bool header;
        const char* customer;
        const char* branch;
        int line;
        bool accepted;
    };
    const Case cases[] = {
        {false, "AB", "C", 1, true},  {false, "ab", "c", 2, true}, {false, "A", "BC", 3, false},
        {false, "ABC", "", 4, false}, {true, "A", "BC", 0, false}, {true, "XY", "Z", 0, false},
        {false, "XY", "Z", 2, false}, {false, "X", "YZ", 2, true}, {true, "X", "YZ", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.header ? "header " : "movement ") + c.customer + "/" + c.branch);
        const auto insert = [&] {
            if (c.header)
                InsertPlants(c.customer, c.branch);
            else
                InsertMovement({c.customer, c.branch, c.line, "I1"});
        };
        if (c.accepted) {
            EXPECT_NO_THROW(insert());
        } else {
            EXPECT_THROW(insert(), SqlException);
        }
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM QV_FreeLoanMoviments WHERE CustomerBranch = 'ABC' "
                     "AND Customer = 'AB' AND Branch = 'C'"),
              DbValue(2LL));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM QV_FreeLoanMoviments"), DbValue(4LL));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM QV_BranchPlants"), DbValue(2LL));

    // Nor can a stored row move to another customer under its key.
    TUFreeLoanMoviments updater;
    updater.SetAutocommit();
    ASSERT_EQ(updater.FindRecord(DataStr("ABC"), DataInt(2), false), TableReader::FOUND);
    // A and BC still join to ABC, so the key stays right and only the change of owner can cause
    // the refusal.
    updater.GetRecord()->Customer = "A";
    updater.GetRecord()->Branch = "BC";
    EXPECT_THROW(updater.UpdateRecord(), SqlException);
    // The record still holds A/BC after the failed update; the updater is freed and the row read
    // again, so the next write starts from the stored owner.
    updater.Free();
    ASSERT_EQ(updater.FindRecord(DataStr("ABC"), DataInt(2), false), TableReader::FOUND);
    // A change that leaves the owner alone must pass, or the rule would block ordinary edits.
    updater.GetRecord()->Notes = "checked";
    EXPECT_TRUE(updater.UpdateRecord());
    // This row was inserted as ab/c and reads back as AB/C, so the codes are stored in upper case.
    EXPECT_EQ(Scalar("SELECT Customer || '/' || Branch || '/' || Notes FROM QV_FreeLoanMoviments "
                     "WHERE Line = 2 AND CustomerBranch = 'ABC'"),
              DbValue(std::string("AB/C/checked")));
}

TEST_F(LendBranchesTest, MovementUpdaterReadsABranchLine) {
    // Two lines under one key, so the search must use the line as well to reach I2.
    InsertMovement({"C1", "B1", 1, "I1"});
    InsertMovement({"C1", "B1", 2, "I2"});
    TUFreeLoanMoviments updater;
    updater.SetAutocommit();
    ASSERT_EQ(updater.FindRecord(DataStr("c1b1"), DataInt(2), true), TableReader::FOUND);
    EXPECT_EQ(updater.GetRecord()->Item.GetString(), "I2");
    updater.GetRecord()->IsRendered = true;
    ASSERT_TRUE(updater.UpdateRecord());
    EXPECT_EQ(Scalar("SELECT IsRendered FROM QV_FreeLoanMoviments WHERE Line = 2"), DbValue(1LL));
    EXPECT_EQ(updater.FindRecord(DataStr("C1B1"), DataInt(3), false), TableReader::NOT_FOUND);
    EXPECT_EQ(updater.FindRecord(DataStr("C1B1"), DataInt(0), false), TableReader::EMPTY_QUERY);
    EXPECT_EQ(updater.FindRecord(DataStr(""), DataInt(1), false), TableReader::EMPTY_QUERY);
}

TEST_F(LendBranchesTest, SoldMovementIsFoundByTheSellingLineAndAction) {
    InsertMovement({"C1", "B1", 1, "I1", kFreeLoanDelivery, false, 100, 1});
    InsertMovement({"C1", "B1", 2, "I1", kFreeLoanSale, false, 100, 1});
    InsertMovement({"C1", "B1", 3, "I2", kFreeLoanSale, false, 100, 2});
    struct Case {
        int sellId;
        int sellLine;
        DWORD action;
        TableReader::FindResult result;
        int line;
    };
    const Case cases[] = {
        {100, 1, kFreeLoanSale, TableReader::FOUND, 2},
        // Delivery is the action's first item, and still a key to search by.
        {100, 1, kFreeLoanDelivery, TableReader::FOUND, 1},
        {100, 2, kFreeLoanSale, TableReader::FOUND, 3},
        {100, 2, kFreeLoanReturn, TableReader::NOT_FOUND, 0},
        {101, 1, kFreeLoanSale, TableReader::NOT_FOUND, 0},
        {0, 1, kFreeLoanSale, TableReader::EMPTY_QUERY, 0},
        {100, 0, kFreeLoanSale, TableReader::EMPTY_QUERY, 0},
    };
    TUFreeLoanSell updater;
    for (const Case& c : cases) {
        EXPECT_EQ(
            updater.FindRecord(DataLng(c.sellId), DataInt(c.sellLine), DataEnum(c.action), false),
            c.result)
            << c.sellId << "/" << c.sellLine << " " << c.action;
        // The return on 100/2 comes right after a hit on movement 3, so the expected 0 shows that
        // a miss clears the record.
        EXPECT_EQ(int(updater.GetRecord()->Line), c.line);
    }
    updater.SetAutocommit();
    ASSERT_EQ(updater.FindRecord(DataLng(100), DataInt(2), DataEnum(kFreeLoanSale), true),
              TableReader::FOUND);
    updater.GetRecord()->IsRendered = true;
    ASSERT_TRUE(updater.UpdateRecord());
    EXPECT_EQ(Scalar("SELECT IsRendered FROM QV_FreeLoanMoviments WHERE Line = 3"), DbValue(1LL));
}

TEST_F(LendBranchesTest, BranchOfAnInventoryEntryIsCreatedThenUpdated) {
    TUFreeLoanMovBranch updater;
    updater.SetAutocommit();
    EXPECT_EQ(updater.FindRecord(DataLng(0), false), TableReader::EMPTY_QUERY);
    // A miss isn't a failure here: it leaves the updater ready to create the row.
    ASSERT_EQ(updater.FindRecord(DataLng(500), true), TableReader::NOT_FOUND);
    // The id given to FindRecord is only a search value, so the new record needs it set by hand
    // before saving.
    updater.GetRecord()->Document_Id = 500;
    updater.GetRecord()->MovimenBranch = "B1";
    ASSERT_TRUE(updater.UpdateRecord());

    // The same calls now find the row, and UpdateRecord changes it instead of adding one; the
    // final count of 1 confirms this.
    ASSERT_EQ(updater.FindRecord(DataLng(500), true), TableReader::FOUND);
    EXPECT_EQ(updater.GetRecord()->MovimenBranch.GetString(), "B1");
    updater.GetRecord()->MovimenBranch = "B2";
    ASSERT_TRUE(updater.UpdateRecord());
    EXPECT_EQ(Scalar("SELECT MovimenBranch FROM QV_FreeLoanMovBranch WHERE Document_Id = 500"),
              DbValue(std::string("B2")));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM QV_FreeLoanMovBranch"), DbValue(1LL));
}

class LendOpenItemsTest : public LendBranchesTest {
protected:
    void SetUp() override {
        // Must come first, as it creates the tables that the rows below go into.
        LendBranchesTest::SetUp();
        struct Item {
            const char* code;
            const char* description;
            bool lent;
        };
        // I4 is the one item not marked as lent. The descriptions sort differently from the codes,
        // Banco of I3 before Frigo of I1, so a test can tell which order a search uses.
        for (const Item& i : {Item{"I1", "Frigo", true}, Item{"I2", "Spina", true},
                              Item{"I3", "Banco", true}, Item{"I4", "Armadio", false}}) {
            TFreeLoanItems rec;
            rec.Item = i.code;
            rec.Description = i.description;
            rec.IsFreeLoan = i.lent;
            Insert(rec);
        }
        for (const Movement& m : {
                 Movement{"C1", "B1", 1, "I1"},
                 Movement{"C1", "B1", 2, "I1"},
                 Movement{"C1", "B1", 3, "I2", kFreeLoanReturn},
                 Movement{"C1", "B1", 4, "I2", kFreeLoanSale},
                 Movement{"C1", "B1", 5, "I2", kFreeLoanDelivery, true},
                 Movement{"C1", "B1", 6, "I4"},
                 Movement{"C1", "B1", 7, "I3", kFreeLoanInventory},
                 Movement{"C2", "B2", 1, "I2"},
                 Movement{"C2", "B2", 2, "I1", kFreeLoanInventory},
             })
            InsertMovement(m);
    }
};

TEST_F(LendOpenItemsTest, OneRowPerOpenDeliveryOrInventoryOfALentItem) {
    using Items = std::vector<std::string>;
    struct Case {
        const char* branch;
        int selection;
        const char* typed;
        Items items;
    };
    // A blank branch searches all branches, and I1 appears once per movement, three times in all.
    // I2 isn't open in C1B1, but it is in C2B2. The lower button sorts by description, and typing
    // b doesn't limit the list to Banco: both Frigo rows follow it.
    const std::vector<Case> cases = {
        {"", HotKeyLink::UPPER_BUTTON, "", {"I1", "I1", "I1", "I2", "I3"}},
        {"c1b1", HotKeyLink::UPPER_BUTTON, "", {"I1", "I1", "I3"}},
        {"C2B2", HotKeyLink::COMBO_ACCESS, "i", {"I1", "I2"}},
        {"C1B1", HotKeyLink::DIRECT_ACCESS, "i2", {}},
        {"C2B2", HotKeyLink::DIRECT_ACCESS, "i2", {"I2"}},
        {"C1B1", HotKeyLink::DIRECT_ACCESS, "I4", {}},
        {"C1B1", HotKeyLink::LOWER_BUTTON, "b", {"I3", "I1", "I1"}},
        {"C3B3", HotKeyLink::UPPER_BUTTON, "", {}},
    };
    for (const Case& c : cases) {
        // A new lookup per case keeps the branch and typed text of one search out of the next.
        HKLItemsFreeLoan lookup;
        lookup.SetCustomerBranch(DataStr(c.branch));
        DataStr typed(c.typed);
        // Comparing whole lists checks the order and the repeated rows, not just which items are
        // found.
        EXPECT_EQ(lookup.SearchComboItems(&typed, c.selection), c.items)
            << "'" << c.branch << "' " << c.selection << " '" << c.typed << "'";
    }
}

TEST_F(LendOpenItemsTest, ANewBranchKeyTakesEffectInTheNextSearch) {
    HKLItemsFreeLoan lookup;
    DataStr typed("I2");
    // No branch is set yet, so the open I2 of C2B2 is enough for a hit.
    EXPECT_EQ(lookup.FindRecord(&typed), TableReader::FOUND);
    lookup.SetCustomerBranch(DataStr("C1B1"));
    // The same lookup and text now miss, since the return, sale and rendered delivery of I2 in
    // C1B1 aren't open; a filter kept from the first search would still find it.
    EXPECT_EQ(lookup.FindRecord(&typed), TableReader::NOT_FOUND);
    lookup.SetCustomerBranch(DataStr("C2B2"));
    ASSERT_EQ(lookup.FindRecord(&typed), TableReader::FOUND);
    EXPECT_EQ(lookup.GetRecord()->Description.GetString(), "Spina");
    EXPECT_EQ(lookup.GetAddOnFlyNamespace(), "ERP.Items.Documents.Items");
    // Compares addresses, so the lookup must expose the Item field of its own record, not a copy
    // with an equal value.
    EXPECT_EQ(lookup.GetDataObj(), &lookup.GetRecord()->Item);
}

}  // namespace
}  // namespace lendtest
