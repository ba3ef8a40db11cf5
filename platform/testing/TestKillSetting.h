#pragma once
// The programs a test runs while this lives are stopped where `setting` says
// (CALICORE_TEST_KILL: "commit:N" killed just before their N-th commit, "commitfail:N" that
// commit failing, "write" at the kill function of a trigger).
#include <cstdlib>
#include <string>

class TestKillSetting {
public:
    explicit TestKillSetting(const std::string& setting) {
        setenv("CALICORE_TEST_KILL", setting.c_str(), 1);
    }
    ~TestKillSetting() { unsetenv("CALICORE_TEST_KILL"); }
    TestKillSetting(const TestKillSetting&) = delete;
    TestKillSetting& operator=(const TestKillSetting&) = delete;

    // Exit code of a program the kill stopped (the signal, or the shell's 128 + SIGKILL).
    static bool Killed(int exitCode) { return exitCode == -1 || exitCode == 137; }
};
