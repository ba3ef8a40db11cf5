/*
 * Tests the purchase parameters in QV_PurchaseDefault through their record, reader and updater.
 * ExpectStartingValues and Filled are counterparts: one demands the starting value in the columns
 * it walks, the other moves columns away from it, so a value left over or lost shows up. Both lean
 * on kStartTrue. The database tests insert rows, go through the reader or updater, and compare
 * whole records with IsEqual. Where several rows exist, the one with the lowest Default_Id is the
 * one in force.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "PurchaseMasterDataFixture.h"
#include "tbgeneric/DataDbl.h"
#include "vodezazeduvaz/dbl/TRVodezAzeduvazDefault.h"
#include "vodezazeduvaz/dbl/TUVVodezAzeduvazDefault.h"

namespace {

using namespace cratestables;
using purchasemasterdata::PurchaseMasterDataFixture;

// Flags that start as true; ExpectStartingValues wants the other columns empty. A changed default
// in the record has to be followed here, or both the check and Filled go wrong.
const std::set<std::string> kStartTrue = {"MarketListDelivery", "ContextDelivery", "ContextReturn",
                                          "ContextOneWay"};

// Every column at the value the parameters start with.
void ExpectStartingValues(const TVodezAzeduvazDefault& rec, const char* what) {
    // The cast is to a reference, so a name in kStartTrue whose column is not a DataBool throws
    // instead of passing unnoticed.
    for (const auto& c : rec.GetColumns()) {
        if (kStartTrue.count(c.name))
            EXPECT_TRUE(bool(dynamic_cast<const DataBool&>(*c.obj))) << what << " " << c.name;
        else
            EXPECT_TRUE(c.obj->IsEmpty()) << what << " " << c.name;
    }
}

class PurchaseParametersTest : public PurchaseMasterDataFixture {
protected:
    void SetUp() override {
        CreateTables({RUNTIME_CLASS(TVodezAzeduvazDefault)}, {"10-PurchaseParameters.sql"});
    }

    // A row whose every column differs from its starting value.
    static TVodezAzeduvazDefault Filled(int id) {
        TVodezAzeduvazDefault rec;
        int n = 0;
        // The value depends on the column's type and place: with id 2 a DataDbl in tenth position
        // gets 10 * 1.5 + 2 = 17, and a string starts with six letters of its column name. A
        // column of another type keeps its starting value unless a branch is added for it.
        for (const auto& c : rec.GetColumns()) {
            ++n;
            if (auto* b = dynamic_cast<DataBool*>(c.obj))
                *b = !kStartTrue.count(c.name);
            else if (auto* s = dynamic_cast<DataStr*>(c.obj))
                *s = c.name.substr(0, 6) + std::to_string(id);
            else if (auto* d = dynamic_cast<DataDbl*>(c.obj))
                *d = n * 1.5 + id;
        }
        // Set after the loop, so the key is the id asked for whatever the loop did.
        rec.Default_Id = id;
        return rec;
    }
};

TEST_F(PurchaseParametersTest, RecordStartsWithTheListedValuesAndInitPutsThemBack) {
    ExpectStartingValues(TVodezAzeduvazDefault(), "initialised");
    ExpectStartingValues(TVodezAzeduvazDefault(false), "not initialised");
    // Filled first, so that Init has something to put back in place.
    TVodezAzeduvazDefault rec = Filled(3);
    rec.Init();
    ExpectStartingValues(rec, "after Init");

    const TVodezAzeduvazDefault filled = Filled(3);
    const TVodezAzeduvazDefault copy(filled);
    EXPECT_TRUE(copy.IsEqual(filled));
    EXPECT_FALSE(copy.IsEqual(TVodezAzeduvazDefault()));
}

TEST_F(PurchaseParametersTest, ReaderTakesTheLowestIdAndOtherwiseLeavesTheStartingValues) {
    TRVodezAzeduvazDefault reader;
    EXPECT_EQ(reader.FindRecord(), TableReader::NOT_FOUND);
    ExpectStartingValues(*reader.GetRecord(), "empty table");

    // Ids go in as 5, 2, 9: the expected row is neither the first nor the last inserted, so
    // insertion order cannot give the right answer by chance.
    Insert(Filled(5));
    const TVodezAzeduvazDefault first = Filled(2);
    Insert(first);
    Insert(Filled(9));
    ASSERT_EQ(reader.FindRecord(), TableReader::FOUND);
    EXPECT_TRUE(reader.GetRecord()->IsEqual(first));

    // The same reader, as a client document keeps it: nothing of the last row stays behind.
    company.GetConnection().Execute("DELETE FROM QV_PurchaseDefault");
    EXPECT_EQ(reader.FindRecord(), TableReader::NOT_FOUND);
    ExpectStartingValues(*reader.GetRecord(), "after a row was read");
}

TEST_F(PurchaseParametersTest, RowWrittenWithoutTheFlagsStoresTheirStartingValues) {
    // Only the key is named, so the other columns get what the table script stores for omitted
    // ones. That must agree with the record's own starting values; the two definitions change
    // together.
    company.GetConnection().Execute("INSERT INTO QV_PurchaseDefault (Default_Id) VALUES (1)");
    TRVodezAzeduvazDefault reader;
    ASSERT_EQ(reader.FindRecord(), TableReader::FOUND);
    TVodezAzeduvazDefault expected;
    expected.Default_Id = 1;
    EXPECT_TRUE(reader.GetRecord()->IsEqual(expected));
}

TEST_F(PurchaseParametersTest, UpdaterWritesOneColumnOfTheRowTheReadersTake) {
    const TVodezAzeduvazDefault other = Filled(7);
    const TVodezAzeduvazDefault row = Filled(1);
    // Id 7 goes in before id 1, so an updater taking the first inserted row would change the wrong
    // one.
    Insert(other);
    Insert(row);

    TUVVodezAzeduvazDefault updater;
    updater.SetAutocommit();
    ASSERT_EQ(updater.FindRecord(false, nullptr), TableReader::FOUND);
    updater.GetRecord()->IsDeleteVuoti = !row.IsDeleteVuoti;
    EXPECT_TRUE(updater.UpdateRecord(false));

    TVodezAzeduvazDefault expected = row;
    expected.IsDeleteVuoti = !row.IsDeleteVuoti;
    TRVodezAzeduvazDefault reader;
    ASSERT_EQ(reader.FindRecord(), TableReader::FOUND);
    EXPECT_TRUE(reader.GetRecord()->IsEqual(expected));
    // Plain SQL, because the reader would only return row 1. Row 7 must still hold its flag,
    // stored as 1 for true.
    const auto stored = company.GetConnection().Query(
        "SELECT IsDeleteVuoti FROM QV_PurchaseDefault WHERE Default_Id = 7");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(std::get<long long>(stored[0][0]), other.IsDeleteVuoti ? 1 : 0);
}

TEST_F(PurchaseParametersTest, UpdaterOnAnEmptyTableCreatesTheRowWithTheStartingValues) {
    TUVVodezAzeduvazDefault updater;
    updater.SetAutocommit();
    // NOT_FOUND still leaves a usable record: the flag is set on it and UpdateRecord then inserts
    // it as a new row.
    ASSERT_EQ(updater.FindRecord(false, nullptr), TableReader::NOT_FOUND);
    updater.GetRecord()->IsDeleteVuoti = true;
    EXPECT_TRUE(updater.UpdateRecord(false));

    TRVodezAzeduvazDefault reader;
    ASSERT_EQ(reader.FindRecord(), TableReader::FOUND);
    TVodezAzeduvazDefault expected;
    expected.IsDeleteVuoti = true;
    EXPECT_TRUE(reader.GetRecord()->IsEqual(expected));
}

}  // namespace
