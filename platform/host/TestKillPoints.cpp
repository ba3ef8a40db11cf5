/*
 * Arms at most one test fault on the given connection, chosen by an environment setting. The forms
 * are tried in turn and each match returns, so settings never combine; an unknown one installs
 * nothing. Each counter lives in its own mutable lambda, so it starts at zero for every call of
 * Install.
 */
#include "host/TestKillPoints.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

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
    if (point.rfind("hold:", 0) == 0) {
        char* end = nullptr;
        const long nth = std::strtol(point.c_str() + 5, &end, 10);
        // With "hold:2:/tmp/f", `end` stops at the second colon and the rest is the path; without
        // that colon the path is empty and the hook never waits.
        const std::string file = end && *end == ':' ? std::string(end + 1) : std::string();
        connection.SetBeforeBegin([nth, file, count = 0L]() mutable {
            if (++count != nth || file.empty()) return;
            std::ofstream(file) << "held\n";
            // A test that forgets the file does not hang its run.
            for (int i = 0; i < 3000 && std::filesystem::exists(file); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        return;
    }
    if (point.rfind("commit:", 0) != 0) return;
    // Text without digits gives 0, which the count, starting from 1, never equals.
    const long nth = std::strtol(point.c_str() + 7, nullptr, 10);
    connection.SetCommitFault([nth, count = 0L]() mutable {
        if (++count == nth) std::raise(SIGKILL);
        return false;
    });
}
