#pragma once
// Process-wide settings of the running application: the application date, release
// assertions and their reports, the process log.
#include <functional>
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
    void ReportAssertion(AssertionReport report);
    const std::vector<AssertionReport>& GetAssertionReports() const { return m_Assertions; }
    void ClearAssertionReports() { m_Assertions.clear(); }

    // The date the user works on; today unless set.
    DataDate GetApplicationDate() const;
    void SetApplicationDate(const DataDate& date);

    // Messages that belong to no document.
    void Log(const std::string& text);
    const std::vector<std::string>& GetLog() const { return m_Log; }
    void ClearLog() { m_Log.clear(); }
    // Also echo the log and assertion reports to standard error (the host program does).
    void SetEcho(bool echo) { m_bEcho = echo; }

private:
    ApplicationContext() = default;

    bool m_bReleaseAssertions = true;
    bool m_bEcho = false;
    bool m_bDateSet = false;
    DataDate m_ApplicationDate;
    std::vector<AssertionReport> m_Assertions;
    std::vector<std::string> m_Log;
};

ApplicationContext* AfxGetApplicationContext();
DataDate AfxGetApplicationDate();
void AfxSetApplicationDate(const DataDate& date);
