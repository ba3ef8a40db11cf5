/*
 * Checks how SqlConnection handles nested transactions, read snapshots, waiting for another writer
 * and change counters per table. The connection under test belongs to a TestCompany, while a
 * second connection to the same file or a forked process plays another program. Each
 * BeginTransaction that succeeds is paired with a Commit or a Rollback, and the outermost of them
 * decides what becomes of the work inside.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

#include "tboledb/SqlException.h"
#include "tboledb/SqlReadSnapshot.h"
#include "tboledb/SqlStatement.h"
#include "tboledb/SqlTransaction.h"
#include "testing/TestCompany.h"

namespace {

class TransactionTest : public ::testing::Test {
protected:
    void SetUp() override { db().ExecuteScript("CREATE TABLE T (V INTEGER NOT NULL)"); }
    SqlConnection& db() { return company.GetConnection(); }
    void Write(int v) { db().Execute("INSERT INTO T (V) VALUES (?)", {static_cast<long long>(v)}); }
    // Sorted by value, so an expected list does not depend on who wrote first: 1 stands before 100
    // even where 100 was committed earlier.
    std::vector<long long> Values() {
        std::vector<long long> out;
        for (const auto& row : db().Query("SELECT V FROM T ORDER BY V"))
            out.push_back(std::get<long long>(row[0]));
        return out;
    }

    TestCompany company;
};

TEST_F(TransactionTest, InnerRollbackKeepsTheOuterWork) {
    ASSERT_TRUE(db().BeginTransaction());
    Write(1);
    ASSERT_TRUE(db().BeginTransaction());
    EXPECT_EQ(db().GetTransactionLevel(), 2);
    Write(2);
    // Takes back only the 2 written at the second level. The outer transaction stays open and goes
    // on to write 3.
    db().Rollback();
    Write(3);
    db().Commit();
    EXPECT_EQ(Values(), (std::vector<long long>{1, 3}));
}

TEST_F(TransactionTest, OuterRollbackUndoesWorkCommittedByAnInnerTransaction) {
    ASSERT_TRUE(db().BeginTransaction());
    {
        SqlTransaction inner(db());  // what an "autocommit" write does inside a save
        Write(1);
        // Ends the inner level only. The row still hangs on the outer transaction, whose rollback
        // removes it.
        inner.Commit();
    }
    db().Rollback();
    EXPECT_TRUE(Values().empty());
    EXPECT_FALSE(db().IsInTransaction());
}

TEST_F(TransactionTest, AReadReusedInsideATransactionFollowsEveryChangeAndRollback) {
    // SUM over no rows is NULL in SQL, so a row has to exist before the first read as a number.
    Write(1);
    const auto read = db().Prepare("SELECT SUM(V) FROM T");
    // The same prepared read is run each time, so a result kept from an earlier run would show up
    // as an outdated sum.
    const auto sum = [&] { return std::get<long long>(db().RunRead(*read, {})[0][0]); };
    ASSERT_TRUE(db().BeginTransaction());
    EXPECT_EQ(sum(), 1);
    Write(2);
    EXPECT_EQ(sum(), 3) << "a row written since";
    ASSERT_TRUE(db().BeginTransaction());
    EXPECT_EQ(sum(), 3);
    Write(4);
    EXPECT_EQ(sum(), 7);
    db().Rollback();
    EXPECT_EQ(sum(), 3) << "the write rolled back";
    db().Commit();
    // Outside a transaction another connection may write at any time: every read is made.
    EXPECT_EQ(sum(), 3);
    SqlConnection other;
    other.Open(db().GetPath(), false);
    other.Execute("INSERT INTO T (V) VALUES (8)");
    EXPECT_EQ(sum(), 11);
}

TEST_F(TransactionTest, AReadSnapshotSeesOneStateOfTheCompanyUntilItEndsOrATransactionBegins) {
    // The values written are 1, 2, 4, 8 and 16, so each sum tells exactly which rows were seen: 15
    // means all but the 16, and 31 means all five.
    Write(1);
    const auto read = db().Prepare("SELECT SUM(V) FROM T");
    const auto sum = [&] { return std::get<long long>(db().RunRead(*read, {})[0][0]); };
    SqlConnection other;
    other.Open(db().GetPath(), false);
    {
        const SqlReadSnapshot snapshot(&db());
        EXPECT_EQ(sum(), 1);
        other.Execute("INSERT INTO T (V) VALUES (2)");
        EXPECT_EQ(sum(), 1) << "the state the snapshot began with";
    }
    EXPECT_EQ(sum(), 3);
    {
        const SqlReadSnapshot snapshot(&db());
        EXPECT_EQ(sum(), 3);
        // A write of its own: the snapshot ends first, the write commits by itself.
        Write(4);
        EXPECT_FALSE(db().IsInTransaction());
        EXPECT_EQ(sum(), 7);
        other.Execute("INSERT INTO T (V) VALUES (8)");
        EXPECT_EQ(sum(), 15);
        // A transaction may also begin inside the snapshot's scope; its commit has to stand when
        // the scope ends afterwards.
        ASSERT_TRUE(db().BeginTransaction());
        Write(16);
        db().Commit();
    }
    EXPECT_EQ(sum(), 31);
}

// Writes that do not pass through Execute (a table's prepared insert, a schema script) end the
// snapshot too: another program sees them at once, and none waits in an open read for its end.
TEST_F(TransactionTest, AnyWriteEndsTheReadSnapshotAndIsCommittedAtOnce) {
    SqlConnection other;
    other.Open(db().GetPath(), false);
    const auto othersCount = [&] {
        return std::get<long long>(other.Query("SELECT COUNT(*) FROM T")[0][0]);
    };
    const auto insert = db().Prepare("INSERT INTO T (V) VALUES (?)");
    const struct {
        const char* name;
        std::function<void()> write;
    } writes[] = {
        {"a prepared statement", [&] { insert->Execute({1LL}); }},
        {"a script", [&] { db().ExecuteScript("INSERT INTO T (V) VALUES (2)"); }},
    };
    // Each round adds two rows, one by this connection and one by the other, so the counts run 0,
    // 1, 2 in the first round and 2, 3, 4 in the second.
    long long expected = 0;
    for (const auto& write : writes) {
        const SqlReadSnapshot snapshot(&db());
        // Reading first makes sure the snapshot is in use when the write arrives.
        EXPECT_EQ(std::get<long long>(db().Query("SELECT COUNT(*) FROM T")[0][0]), expected);
        write.write();
        ++expected;
        EXPECT_EQ(othersCount(), expected) << write.name << " is committed before the scope ends";
        // The snapshot is over: another program's commit is read at once.
        other.Execute("INSERT INTO T (V) VALUES (9)");
        ++expected;
        EXPECT_EQ(std::get<long long>(db().Query("SELECT COUNT(*) FROM T")[0][0]), expected)
            << write.name;
    }
}

// Another program's commit moves the data version at once outside a snapshot, and only once
// the snapshot is over inside one: what was read in it stays what the snapshot saw.
TEST_F(TransactionTest, TheDataVersionMovesWithAnotherProgramsCommitsOutsideASnapshot) {
    SqlConnection other;
    other.Open(db().GetPath(), false);
    // Versions are compared only for being the same or not; nothing here relies on the number
    // growing.
    const long long first = db().GetDataVersion();
    other.Execute("INSERT INTO T (V) VALUES (1)");
    const long long second = db().GetDataVersion();
    EXPECT_NE(second, first);
    {
        const SqlReadSnapshot snapshot(&db());
        EXPECT_EQ(db().GetDataVersion(), second);
        other.Execute("INSERT INTO T (V) VALUES (2)");
        EXPECT_EQ(db().GetDataVersion(), second);
        // Two rows are committed by now, but the snapshot began when there was one.
        EXPECT_EQ(Values().size(), 1u);
    }
    EXPECT_NE(db().GetDataVersion(), second);
}

TEST_F(TransactionTest, ScopeRollsBackWhenNotCommitted) {
    {
        SqlTransaction tx(db());
        Write(1);
    }
    EXPECT_TRUE(Values().empty());
}

TEST_F(TransactionTest, CallbacksFollowTheOutermostOutcome) {
    std::vector<std::string> events;
    ASSERT_TRUE(db().BeginTransaction());
    db().OnCommit([&] { events.push_back("outer commit"); });
    ASSERT_TRUE(db().BeginTransaction());
    db().OnCommit([&] { events.push_back("kept commit"); });
    db().Commit();  // released into the outer transaction, not run yet
    ASSERT_TRUE(db().BeginTransaction());
    db().OnCommit([&] { events.push_back("dropped commit"); });
    db().OnRollback([&] { events.push_back("inner rollback"); });
    // Runs the rollback callback of this level at once and discards its commit callback, though
    // the outer transaction is still open.
    db().Rollback();
    EXPECT_EQ(events, std::vector<std::string>{"inner rollback"});
    // The callback kept from the released inner level runs now, after the outer one: callbacks run
    // in the order they were registered.
    db().Commit();
    EXPECT_EQ(events, (std::vector<std::string>{"inner rollback", "outer commit", "kept commit"}));

    events.clear();
    ASSERT_TRUE(db().BeginTransaction());
    db().OnCommit([&] { events.push_back("commit"); });
    db().OnRollback([&] { events.push_back("rollback"); });
    db().Rollback();
    EXPECT_EQ(events, std::vector<std::string>{"rollback"});
}

// A second process takes the write lock, signals, and keeps it for `holdMs`.
pid_t HoldWriteLock(const std::string& path, int holdMs, int signalFd) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    int rc = 1;
    try {
        // The child opens a connection of its own, because an SQLite connection must not be
        // carried across a fork.
        SqlConnection other;
        other.Open(path, false);
        if (other.BeginTransaction()) {
            other.Execute("INSERT INTO T (V) VALUES (100)");
            const char ready = 'r';
            // The byte is sent only after the insert, when the write lock is surely held, so the
            // parent cannot get ahead of the child. usleep counts in microseconds, hence the
            // factor of 1000.
            if (write(signalFd, &ready, 1) == 1) usleep(static_cast<useconds_t>(holdMs) * 1000);
            other.Commit();
            rc = 0;
        }
    } catch (...) {
    }
    // Leaves without returning into the test, which would otherwise go on in two processes, and
    // without running the exit handlers copied from the parent. The code stays 1 unless the commit
    // went through.
    _exit(rc);
}

// Collects the child and gives its exit code, or -1 if it did not end by itself, for instance when
// killed by a signal.
int WaitFor(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(TransactionTest, TwoProcessesWritingWaitForEachOther) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = HoldWriteLock(company.GetDatabasePath().string(), 300, fds[1]);
    char ready = 0;
    ASSERT_EQ(read(fds[0], &ready, 1), 1);
    ASSERT_TRUE(db().BeginTransaction());  // waits for the other process's commit
    Write(1);
    db().Commit();
    EXPECT_EQ(WaitFor(child), 0);
    EXPECT_EQ(Values(), (std::vector<long long>{1, 100}));
    close(fds[0]);
    close(fds[1]);
}

TEST_F(TransactionTest, StartingFailsWhenTheWaitTimesOut) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = HoldWriteLock(company.GetDatabasePath().string(), 1500, fds[1]);
    char ready = 0;
    ASSERT_EQ(read(fds[0], &ready, 1), 1);
    // 50 ms is far shorter than the 1500 ms the child keeps the lock, so the wait must run out
    // first.
    db().SetBusyTimeout(50);
    EXPECT_FALSE(db().BeginTransaction());
    EXPECT_FALSE(db().IsInTransaction());
    // Waits for the child even though the result is already known, so that it is not still using
    // the database when the company is torn down.
    EXPECT_EQ(WaitFor(child), 0);
    close(fds[0]);
    close(fds[1]);
}

TEST(SqlConnectionTest, OpeningAMissingFolderIsAnError) {
    SqlConnection connection;
    EXPECT_THROW(connection.Open("/nonexistent-folder/company.db"), SqlException);
    EXPECT_FALSE(connection.IsValid());
    // On a connection that did not open, starting a transaction returns false instead of throwing.
    EXPECT_FALSE(connection.BeginTransaction());
}

}  // namespace

TEST(TableChangeCounterTest, GrowsWithItsTablesRowsAnUntoldChangeAndARollbackOnly) {
    TestCompany company;
    SqlConnection& db = company.GetConnection();
    db.ExecuteScript("CREATE TABLE A (V INTEGER); CREATE TABLE B (V INTEGER)");
    long long a = db.GetTableChangeCounter("A");
    long long b = db.GetTableChangeCounter("b");
    // Compares both counters with their last values and then takes the new ones as the base, so
    // each call judges only what happened since the one before. The names differ in case from
    // those above: either spelling means the same table.
    const auto grown = [&](bool expectA, bool expectB) {
        const long long nowA = db.GetTableChangeCounter("a");
        const long long nowB = db.GetTableChangeCounter("B");
        EXPECT_EQ(nowA > a, expectA);
        EXPECT_EQ(nowB > b, expectB);
        a = nowA;
        b = nowB;
    };
    db.Execute("INSERT INTO A (V) VALUES (1), (2)");
    grown(true, false);
    db.Execute("UPDATE B SET V = 3");
    grown(false, false) /* no row changed */;
    db.Execute("INSERT INTO B (V) VALUES (1)");
    grown(false, true);
    // A table emptied at once is not told row by row: every table may have changed.
    db.Execute("DELETE FROM A");
    grown(true, true);
    // Emptied again, then as many rows told of a statement that aborts: still seen.
    db.ExecuteScript(
        "INSERT INTO A (V) VALUES (1), (2); CREATE TABLE U (V INTEGER UNIQUE); "
        "CREATE TABLE S (V INTEGER); INSERT INTO S (V) VALUES (1), (2), (1)");
    // The script has just added rows to A, so the base is taken again without a check.
    a = db.GetTableChangeCounter("A");
    b = db.GetTableChangeCounter("B");
    db.Execute("DELETE FROM A");
    // The values 1 and 2 go into U before the second 1 breaks UNIQUE and the statement is undone.
    // Two rows were told, as many as the delete took from A, so comparing totals alone would miss
    // the delete.
    EXPECT_THROW(db.Execute("INSERT INTO U (V) SELECT V FROM S ORDER BY rowid"), SqlException);
    grown(true, true);
    ASSERT_TRUE(db.BeginTransaction());
    db.Execute("INSERT INTO B (V) VALUES (2)");
    grown(false, true);
    // A rollback counts as a possible change to every table, so A's counter grows too although
    // only B was written.
    db.Rollback();
    grown(true, true);
}
