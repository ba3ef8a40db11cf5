/*
 * Tests how the parameter record of QV_SaleDefault is read and written. The fixture creates the
 * table before each test, Filled builds rows with recognisable values, and the tests compare what
 * the reader returns with what was inserted or updated. No test passes a key to the reader or the
 * updater, so they also fix which row is picked when there are several and what the record holds
 * when there is none.
 */
#include <gtest/gtest.h>

#include "CoreTablesFixture.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "qvserver/dbl/TUCalicoreDefault.h"
#include "tbgeneric/DataDbl.h"

namespace {

using namespace hubtables;
using coretablestest::CoreTablesFixture;

class ParametersTest : public CoreTablesFixture {
protected:
    void SetUp() override {
        CreateTables({RUNTIME_CLASS(TCalicoreDefault)}, {"10-Parameters.sql"});
    }

    // A row whose every column differs from its default; flags alternate so that a write of
    // either value shows.
    static TCalicoreDefault Filled(int id) {
        TCalicoreDefault rec;
        int n = 0;
        for (const auto& c : rec.GetColumns()) {
            ++n;
            // The counter advances for every column whatever its type, so a value depends on the
            // column's position: a flag in second place becomes true, one in third place false,
            // and a number in third place 4.5.
            if (auto* b = dynamic_cast<DataBool*>(c.obj))
                *b = n % 2 == 0;
            else if (auto* s = dynamic_cast<DataStr*>(c.obj))
                *s = c.name.substr(0, 6);
            else if (auto* d = dynamic_cast<DataDbl*>(c.obj))
                *d = n * 1.5;
        }
        // Set after the loop so that the caller's id stands whatever the loop wrote.
        rec.Default_Id = id;
        return rec;
    }
};

TEST_F(ParametersTest, FreshRecordHasEveryFlagFalseAndEveryValueEmpty) {
    const TCalicoreDefault rec;
    for (const auto& c : rec.GetColumns()) EXPECT_TRUE(c.obj->IsEmpty()) << c.name;
    EXPECT_FALSE(bool(rec.RicostruzioneVuoti));
}

TEST_F(ParametersTest, ReaderTakesTheLowestIdAndKeepsDefaultsWhenTheTableIsEmpty) {
    TRCalicoreDefault reader;
    EXPECT_EQ(reader.FindRecord(), TableReader::NOT_FOUND);

    // The higher id goes in first, so a reader that merely took the first row inserted would
    // return row 2 and fail.
    Insert(Filled(2));
    TCalicoreDefault first = Filled(1);
    first.DepositItem = "FIRST";
    Insert(first);
    ASSERT_EQ(reader.FindRecord(), TableReader::FOUND);
    EXPECT_EQ(int(reader.GetRecord()->Default_Id), 1);
    EXPECT_TRUE(reader.GetRecord()->IsEqual(first));

    // The same reader, as a client document keeps it: nothing of the last row stays behind.
    company.GetConnection().Execute("DELETE FROM QV_SaleDefault");
    EXPECT_EQ(reader.FindRecord(), TableReader::NOT_FOUND);
    EXPECT_TRUE(reader.GetRecord()->IsEqual(TCalicoreDefault()));
}

TEST_F(ParametersTest, WritingOneColumnLeavesTheOthersAsRead) {
    const TCalicoreDefault row = Filled(1);
    const TCalicoreDefault other = Filled(7);
    // Row 7 must come through the update untouched; it goes in before row 1, so the updater too
    // has to choose by id.
    Insert(other);
    Insert(row);

    TUCalicoreDefault updater;
    updater.SetAutocommit();
    ASSERT_EQ(updater.FindRecord(false, nullptr), TableReader::FOUND);
    // Negating the value makes this a real change, whichever value the column's position gave it.
    updater.GetRecord()->IsDeleteVuoti = !row.IsDeleteVuoti;
    EXPECT_TRUE(updater.UpdateRecord(false));

    TCalicoreDefault expected = row;
    expected.IsDeleteVuoti = !row.IsDeleteVuoti;
    TRCalicoreDefault reader;
    ASSERT_EQ(reader.FindRecord(), TableReader::FOUND);
    EXPECT_TRUE(reader.GetRecord()->IsEqual(expected));
    // Read with plain SQL, because the reader stops at the lowest id and cannot reach row 7.
    const auto stored = company.GetConnection().Query(
        "SELECT IsDeleteVuoti FROM QV_SaleDefault WHERE Default_Id = 7");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(std::get<long long>(stored[0][0]), other.IsDeleteVuoti ? 1 : 0);
}

TEST_F(ParametersTest, WritingIntoAnEmptyTableCreatesTheRow) {
    TUCalicoreDefault updater;
    updater.SetAutocommit();
    ASSERT_EQ(updater.FindRecord(false, nullptr), TableReader::NOT_FOUND);
    // After NOT_FOUND the same UpdateRecord call inserts a row instead of changing one.
    updater.GetRecord()->RicostruzioneVuoti = true;
    EXPECT_TRUE(updater.UpdateRecord(false));

    TRCalicoreDefault reader;
    ASSERT_EQ(reader.FindRecord(), TableReader::FOUND);
    EXPECT_TRUE(bool(reader.GetRecord()->RicostruzioneVuoti));
}

}  // namespace
