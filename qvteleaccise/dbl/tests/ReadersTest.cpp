// Readers and updaters: found, not found, no query at all for an empty key, and the protocol
// row held while a register line is numbered.
#include <gtest/gtest.h>

#include <functional>

#include "ExciseTablesFixture.h"
#include "qvteleaccise/dbl/TDAAElettronico.h"
#include "qvteleaccise/dbl/TRCausaliAccise.h"
#include "qvteleaccise/dbl/TRCustSuppAccise.h"
#include "qvteleaccise/dbl/TRProtocolliRegistro.h"
#include "qvteleaccise/dbl/TRTeleAcciseDefault.h"
#include "qvteleaccise/dbl/TUProtocolliRegistro.h"
#include "qvteleaccise/dbl/TUTeleAcciseDefault.h"
#include "tbgeneric/DataEnum.h"
#include "tboledb/SqlException.h"

namespace {

using namespace excisetables;
using Result = TableReader::FindResult;

// The same enumeration and item as a new TCustSuppAccise starts with, so the supplier's item has
// to be set explicitly when a row is stored for one.
const DataEnum kCustomer(49, 0);
const DataEnum kSupplier(49, 1);

// Gives each test one stored row in four tables: a reason, a supplier's excise code, a protocol
// row and an e-AD head. The parameters table gets no row here, which is what lets the tests expect
// NOT_FOUND from its reader and updater.
class ExciseReadersTest : public excisetest::ExciseTablesFixture {
protected:
    // The keys stored here are the ones the cases look up, so changing one of them changes which
    // cases are hits and which are misses.
    void SetUp() override {
        TCausaliAccise reason;
        reason.Reason = "CAR";
        reason.RegisterType = "DEP";
        InsertRecord(reason);
        TCustSuppAccise code;
        code.CustSuppType = kSupplier;
        code.CustSupp = "F1";
        code.AccisaCode = "IT00ABC";
        InsertRecord(code);
        TProtocolliRegistro protocol;
        protocol.RegisterType = "DEP";
        protocol.FiscalYear = 2026;
        protocol.ProtocolNo = "P-26";
        // Starting point of the numbering tests: one more line makes it 42.
        protocol.RegisterLine = 41;
        InsertRecord(protocol);
        TDAAElettronico head;
        head.DocId = 3;
        head.ARC = "26IT0001";
        head.NrDraftDAA = "D9";
        head.NumeroProgressivo = "12";
        InsertRecord(head);
    }
};

// One lookup and the result it must give. The lookup is kept as a function, not as a result,
// because the test runs some of them a second time after the tables are gone.
struct FindCase {
    const char* what;
    std::function<Result()> find;
    Result expected;
};

// Runs the lookups twice. The first pass checks the results against the stored rows; the second,
// with the tables dropped, shows that EMPTY_QUERY comes from the key alone and not from a query
// that matched nothing.
TEST_F(ExciseReadersTest, EachReaderFindsByItsKeysAndReadsNothingForAnEmptyOne) {
    // Each lambda builds its own reader, so no case sees a record left by the one before. Where a
    // key has two parts, a case with one part missing sits beside the full one: "DEP" with year 0
    // must give EMPTY_QUERY, while "DEP" with 2025 is a real search that gives NOT_FOUND.
    const FindCase cases[] = {
        {"reason", [] { return TRCausaliAccise().FindRecord(DataStr("car")); }, Result::FOUND},
        {"other reason", [] { return TRCausaliAccise().FindRecord(DataStr("SCA")); },
         Result::NOT_FOUND},
        {"no reason", [] { return TRCausaliAccise().FindRecord(DataStr()); }, Result::EMPTY_QUERY},
        {"supplier", [] { return TRCustSuppAccise().FindRecord(kSupplier, DataStr("F1")); },
         Result::FOUND},
        {"customer of that code",
         [] { return TRCustSuppAccise().FindRecord(kCustomer, DataStr("F1")); }, Result::NOT_FOUND},
        {"no code, whatever the type",
         [] { return TRCustSuppAccise().FindRecord(kSupplier, DataStr()); }, Result::EMPTY_QUERY},
        {"register and year",
         [] { return TRProtocolliRegistro().FindRecord(DataStr("DEP"), DataInt(2026)); },
         Result::FOUND},
        {"another year",
         [] { return TRProtocolliRegistro().FindRecord(DataStr("DEP"), DataInt(2025)); },
         Result::NOT_FOUND},
        {"year 0", [] { return TRProtocolliRegistro().FindRecord(DataStr("DEP"), DataInt(0)); },
         Result::EMPTY_QUERY},
        {"no register", [] { return TRProtocolliRegistro().FindRecord(DataStr(), DataInt(2026)); },
         Result::EMPTY_QUERY},
        {"updater, register and year",
         [] { return TUProtocolliRegistro().FindRecord(DataStr("DEP"), DataInt(2026)); },
         Result::FOUND},
        {"updater, another register",
         [] { return TUProtocolliRegistro().FindRecord(DataStr("SPI"), DataInt(2026)); },
         Result::NOT_FOUND},
        {"updater, year 0",
         [] { return TUProtocolliRegistro().FindRecord(DataStr("DEP"), DataInt(0)); },
         Result::EMPTY_QUERY},
        {"e-AD by ARC", [] { return TRDAAElettronico().FindRecord(DataStr("26IT0001")); },
         Result::FOUND},
        {"e-AD of another ARC", [] { return TRDAAElettronico().FindRecord(DataStr("26IT0002")); },
         Result::NOT_FOUND},
        {"e-AD without ARC", [] { return TRDAAElettronico().FindRecord(DataStr()); },
         Result::EMPTY_QUERY},
        {"parameters, none stored", [] { return TRTeleAcciseDefault().FindRecord(); },
         Result::NOT_FOUND},
        {"parameters for change, none stored",
         [] { return TUTeleAcciseDefault().FindRecord(false); }, Result::NOT_FOUND},
    };
    // The label is printed on a failure, since the lambda itself says nothing about which case it
    // was.
    for (const FindCase& c : cases) EXPECT_EQ(c.find(), c.expected) << c.what;

    // Without their tables any query would fail: an empty key runs none.
    for (const char* table :
         {"QV_InlandDutyReason", "QV_CustSuppAccise", "QV_RegisterProtocol", "DAA_Testa"})
        db().Execute(std::string("DROP TABLE ") + table);
    // Only the empty-key cases can be repeated now; the others would reach a dropped table.
    for (const FindCase& c : cases) {
        if (c.expected == Result::EMPTY_QUERY) {
            EXPECT_EQ(c.find(), Result::EMPTY_QUERY) << c.what;
        }
    }
    // The counter-check for the loop above: with a real key the same reader does throw, so the
    // silence of the empty keys proves that they ran no query.
    EXPECT_THROW(TRCausaliAccise().FindRecord(DataStr("CAR")), SqlException);
}

// Uses one reader for a hit and then a miss, to show that the miss wipes what the hit had loaded.
// The second half writes the parameters through the updater and reads them through a separate
// reader, so the values must have come from the table.
TEST_F(ExciseReadersTest, AFoundRowFillsTheRecordAndAMissOneLeavesItAtItsDefaults) {
    TRDAAElettronico eAD;
    // The key is typed in small letters while the row holds "26IT0001"; the lookup must match all
    // the same.
    ASSERT_EQ(eAD.FindRecord(DataStr("26it0001")), Result::FOUND);
    EXPECT_EQ(eAD.GetRecord()->DocId, 3);
    EXPECT_EQ(eAD.GetRecord()->NumeroProgressivo.GetString(), "12");
    EXPECT_EQ(eAD.GetRecord()->NrDraftDAA.GetString(), "D9");
    ASSERT_EQ(eAD.FindRecord(DataStr("26IT0002")), Result::NOT_FOUND);
    // Without the reset the record would still show DocId 3 of the earlier hit, and a caller that
    // skipped the result would take it for the e-AD it asked for.
    EXPECT_TRUE(eAD.GetRecord()->IsEmpty());

    TRCustSuppAccise codes;
    ASSERT_EQ(codes.FindRecord(kSupplier, DataStr("f1")), Result::FOUND);
    EXPECT_EQ(codes.GetRecord()->AccisaCode.GetString(), "IT00ABC");

    // The parameters: the updater writes the one row, the reader then finds it.
    TUTeleAcciseDefault parameters;
    // NOT_FOUND is no obstacle to writing: the updater's record is filled afterwards and
    // UpdateRecord stores it as a new row.
    ASSERT_EQ(parameters.FindRecord(true), Result::NOT_FOUND);
    parameters.GetRecord()->Default_Id = "x";
    parameters.GetRecord()->PathFile = "/srv/accise";
    ASSERT_TRUE(parameters.UpdateRecord());
    TRTeleAcciseDefault reader;
    ASSERT_EQ(reader.FindRecord(), Result::FOUND);
    // Default_Id is a code column, so the "x" written above comes back as "X"; the path keeps its
    // small letters.
    EXPECT_EQ(reader.GetRecord()->Default_Id.GetString(), "X");
    EXPECT_EQ(reader.GetRecord()->PathFile.GetString(), "/srv/accise");
}

// Adds a second connection to the same database file, which plays another user trying to write
// while the updater under test holds the protocol row.
class ProtocolLockTest : public ExciseReadersTest {
protected:
    // The base SetUp runs first because it stores the row that the second connection tries to
    // write. The short busy timeout makes a blocked attempt fail soon instead of holding up the
    // test.
    void SetUp() override {
        ExciseReadersTest::SetUp();
        other.Open(company.GetDatabasePath().string(), false);
        other.SetBusyTimeout(50);
    }
    // Whether the second connection can write the protocol row now; its write is undone.
    bool OtherCanWrite() {
        // A transaction that cannot start is the sign that the row is held, so the answer is
        // already known before the UPDATE is tried.
        if (!other.BeginTransaction()) return false;
        other.Execute("UPDATE QV_RegisterProtocol SET ProtocolNo = 'X'");
        other.Rollback();
        return true;
    }
    // Reads through the second connection, so it sees committed values and not those still pending
    // on the first. It takes the first row without a filter, which works because the fixture
    // stores a single protocol row.
    int StoredLine() {
        return static_cast<int>(
            std::get<long long>(other.Query("SELECT RegisterLine FROM QV_RegisterProtocol")[0][0]));
    }

    SqlConnection other;
};

// Checks both ways the hold can end outside a caller's transaction: by writing the row back, and
// by destroying the updater without writing.
TEST_F(ProtocolLockTest, TheRowReadForANewRegisterLineIsHeldUntilItIsWrittenBack) {
    // Shows that the second connection can write before anything is read, so a later refusal is
    // due to the updater.
    ASSERT_TRUE(OtherCanWrite());
    {
        TUProtocolliRegistro protocol;
        ASSERT_EQ(protocol.FindRecord(DataStr("DEP"), DataInt(2026)), Result::FOUND);
        EXPECT_FALSE(OtherCanWrite());
        protocol.GetRecord()->RegisterLine = protocol.GetRecord()->RegisterLine + 1;
        ASSERT_TRUE(protocol.UpdateRecord());
        // The updater is still alive here: it is the write that ends the hold, not the end of the
        // block.
        EXPECT_TRUE(OtherCanWrite());
    }
    EXPECT_EQ(StoredLine(), 42);

    // Read and left unwritten, the row is released with the updater.
    {
        TUProtocolliRegistro protocol;
        ASSERT_EQ(protocol.FindRecord(DataStr("DEP"), DataInt(2026)), Result::FOUND);
        EXPECT_FALSE(OtherCanWrite());
    }
    EXPECT_TRUE(OtherCanWrite());
}

// With a transaction opened by the caller, UpdateRecord no longer ends the hold; Commit or
// Rollback does. From 41 the first round commits 42; the second writes 43, rolls it back and must
// find 42 again.
TEST_F(ProtocolLockTest, InsideTheCallersTransactionTheRowIsHeldUntilItEnds) {
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        // Read anew in each round, because the commit round changes the stored value for the
        // rollback round.
        const int before = StoredLine();
        ASSERT_TRUE(db().BeginTransaction());
        TUProtocolliRegistro protocol;
        ASSERT_EQ(protocol.FindRecord(DataStr("DEP"), DataInt(2026)), Result::FOUND);
        protocol.GetRecord()->RegisterLine = protocol.GetRecord()->RegisterLine + 1;
        ASSERT_TRUE(protocol.UpdateRecord());
        // The row is already written but the caller has not finished, so another user must still
        // be kept out.
        EXPECT_FALSE(OtherCanWrite());
        commit ? db().Commit() : db().Rollback();
        EXPECT_TRUE(OtherCanWrite());
        EXPECT_EQ(StoredLine(), commit ? before + 1 : before);
    }
}

}  // namespace
