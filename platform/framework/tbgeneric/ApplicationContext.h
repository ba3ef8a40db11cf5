#pragma once
// Process-wide settings of the running application: the application date, release
// assertions and their reports, the process log.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "tbgeneric/DataDate.h"

class ApplicationContext {
public:
    struct AssertionReport {
        std::string condition;
        unsigned long threadId;
        std::string method;
        std::string file;
        int line;
    };

    static ApplicationContext& Get();

    bool AreReleaseAssertionsEnabled() const { return m_bReleaseAssertions; }
    void EnableReleaseAssertions(bool enable) { m_bReleaseAssertions = enable; }
    // Batches and the interface report from their own threads, so the lists are copied out
    // under the lock rather than handed out by reference.
    void ReportAssertion(AssertionReport report);
    std::vector<AssertionReport> GetAssertionReports() const;
    void ClearAssertionReports();

    // The date the user works on; today unless set.
    DataDate GetApplicationDate() const;
    void SetApplicationDate(const DataDate& date);

    // Messages that belong to no document.
    void Log(const std::string& text);
    std::vector<std::string> GetLog() const;
    void ClearLog();
    // Also echo the log and assertion reports to standard error (the host program does).
    void SetEcho(bool echo) { m_bEcho = echo; }

private:
    ApplicationContext() = default;

    mutable std::mutex m_Mutex;
    std::atomic<bool> m_bReleaseAssertions = true;
    bool m_bEcho = false;
    bool m_bDateSet = false;
    DataDate m_ApplicationDate;
    std::vector<AssertionReport> m_Assertions;
    std::vector<std::string> m_Log;
};

ApplicationContext* AfxGetApplicationContext();
DataDate AfxGetApplicationDate();
void AfxSetApplicationDate(const DataDate& date);
