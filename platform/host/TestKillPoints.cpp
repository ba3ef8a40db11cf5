#include "host/TestKillPoints.h"

#include <csignal>
#include <cstdlib>
#include <string>

#include "tboledb/SqlConnection.h"

void TestKillPoints::Install(SqlConnection& connection) {
    const char* setting = std::getenv("CALICORE_TEST_KILL");
    if (!setting) return;
    const std::string point = setting;
    if (point == "write") {
        connection.CreateFunction("calicore_test_kill", [] { std::raise(SIGKILL); });
        return;
    }
    // Its N-th commit fails, as on a full disk: the transaction is rolled back.
    if (point.rfind("commitfail:", 0) == 0) {
        const long nth = std::strtol(point.c_str() + 11, nullptr, 10);
        connection.SetCommitFault([nth, count = 0L]() mutable { return ++count == nth; });
        return;
    }
    if (point.rfind("commit:", 0) != 0) return;
    const long nth = std::strtol(point.c_str() + 7, nullptr, 10);
    connection.SetCommitFault([nth, count = 0L]() mutable {
        if (++count == nth) std::raise(SIGKILL);
        return false;
    });
}
