#pragma once
// Points at which a crash test has the program killed (SIGKILL, as `kill -9` or a power cut
// stops it), so that it stops at a chosen point of a save rather than at a random time. Only
// with CALICORE_TEST_KILL in the environment:
//   "commit:N"  killed just before its N-th commit of an outermost transaction;
//   "commitfail:N"  not killed: its N-th commit fails (a full disk), and is rolled back;
//   "write"     the SQL function calicore_test_kill() kills it, so that a trigger the test puts
//               on a table kills it at that write;
//   "hold:N:FILE"  not killed: before its N-th outermost transaction begins it creates FILE and
//               waits until the test removes it (another process writes meanwhile).
class SqlConnection;

class TestKillPoints {
public:
    static void Install(SqlConnection& connection);
};
