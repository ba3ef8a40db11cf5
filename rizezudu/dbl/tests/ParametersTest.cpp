// The loan parameters row: read without a key, written where it is read.
#include <gtest/gtest.h>

#include "LendTablesFixture.h"
#include "rizezudu/dbl/TRFreeLoanDefault.h"
#include "rizezudu/dbl/TUFreeLoanDefault.h"
#include "tboledb/SqlException.h"

namespace lendtest {
namespace {

using namespace lendtables;

// Checks the reader and the updater of the loan parameters, which both find their row without
// being given a key. Row builds a filled record for the tests to insert, and the tests then add a
// second row to see which one is taken. Reader and updater have to agree on that choice, or
// settings would be saved in one row and read from another.
class LendParametersTest : public LendTablesFixture {
protected:
    void SetUp() override {
        CreateTables({RUNTIME_CLASS(TFreeLoanDefault)}, {"10-Parameters.sql"});
    }

    // The reasons are given in lower case and read back in upper case, which shows that the record
    // converts them.
    static TFreeLoanDefault Row(const char* key, const char* deliveryReason) {
        TFreeLoanDefault rec;
        rec.Document_Id = key;
        rec.DeliveryReason = deliveryReason;
        rec.ReturnReason = "rit";
        rec.PrintContract = true;
        return rec;
    }
};

TEST_F(LendParametersTest, ReaderFindsTheRowWhateverItsKeyAndNothingOnAnEmptyTable) {
    TRFreeLoanDefault reader;
    EXPECT_EQ(reader.FindRecord(), TableReader::NOT_FOUND);
    EXPECT_TRUE(reader.GetRecord()->IsEmpty());

    Insert(Row("anything", "cons"));
    ASSERT_EQ(reader.FindRecord(), TableReader::FOUND);
    EXPECT_EQ(reader.GetRecord()->Document_Id.GetString(), "ANYTHING");
    EXPECT_EQ(reader.GetRecord()->DeliveryReason.GetString(), "CONS");
    EXPECT_EQ(reader.GetRecord()->ReturnReason.GetString(), "RIT");
    EXPECT_TRUE(reader.GetRecord()->PrintContract);

    // A stray second row does not change what is read; the key stays unique, in any case.
    Insert(Row("ABC", "other"));
    // Of two rows the one with the lower key is read: ABC comes before ANYTHING although it was
    // inserted later.
    ASSERT_EQ(reader.FindRecord(), TableReader::FOUND);
    EXPECT_EQ(reader.GetRecord()->DeliveryReason.GetString(), "OTHER");
    EXPECT_THROW(Insert(Row("abc", "third")), SqlException);
}

TEST_F(LendParametersTest, UpdaterWritesTheRowTheReaderTakesOrCreatesIt) {
    TUFreeLoanDefault updater;
    updater.SetAutocommit();
    // NOT_FOUND does not end the update: the fields are filled afterwards and UpdateRecord then
    // creates the row.
    ASSERT_EQ(updater.FindRecord(true, nullptr), TableReader::NOT_FOUND);
    updater.GetRecord()->Document_Id = "key";
    updater.GetRecord()->DeleteRizezudu = true;
    ASSERT_TRUE(updater.UpdateRecord());

    // KEY sorts before ZZZ, so the second updater must still take the row created above.
    Insert(Row("ZZZ", "late"));
    TUFreeLoanDefault second;
    ASSERT_EQ(second.FindRecord(true, nullptr), TableReader::FOUND);
    EXPECT_EQ(second.GetRecord()->Document_Id.GetString(), "KEY");
    second.GetRecord()->DeleteContratti = true;
    ASSERT_TRUE(second.UpdateRecord());

    TRFreeLoanDefault reader;
    ASSERT_EQ(reader.FindRecord(), TableReader::FOUND);
    EXPECT_EQ(reader.GetRecord()->Document_Id.GetString(), "KEY");
    // This flag was set by the first updater, so it also shows that the second update kept the
    // values it had read.
    EXPECT_TRUE(reader.GetRecord()->DeleteRizezudu);
    EXPECT_TRUE(reader.GetRecord()->DeleteContratti);
    // Two rows exist and just one may carry the flag, so the update neither touched ZZZ nor added
    // a row.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM QV_FreeLoanDefault WHERE DeleteContratti = 1"),
              DbValue(1LL));
}

}  // namespace
}  // namespace lendtest
