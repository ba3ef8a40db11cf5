/*
 * Keeps one process-wide object holding the application date, the assertion reports and the log,
 * with free functions as shortcuts to it. A failed TbReleaseAssert passes through
 * AssertAlwaysFailedLine, which adds the thread id, to ReportAssertion, which stores it. Execution
 * then continues, so a failure shows only in the returned value and the stored report.
 */
#include "tbgeneric/ApplicationContext.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>

#include "tbgeneric/ReleaseAssert.h"

ApplicationContext& ApplicationContext::Get() {
    // Constructed on first use; the language makes that initialisation thread-safe.
    static ApplicationContext context;
    return context;
}

void ApplicationContext::ReportAssertion(AssertionReport report) {
    // Echoing comes first because the report is moved into the list below, and it keeps the output
    // outside the lock.
    if (m_bEcho)
        std::fprintf(stderr, "release assertion failed: %s in %s (%s:%d)\n", report.condition.c_str(),
                     report.method.c_str(), report.file.c_str(), report.line);
    std::lock_guard lock(m_Mutex);
    m_Assertions.push_back(std::move(report));
}

std::vector<ApplicationContext::AssertionReport> ApplicationContext::GetAssertionReports() const {
    std::lock_guard lock(m_Mutex);
    return m_Assertions;
}

void ApplicationContext::ClearAssertionReports() {
    std::lock_guard lock(m_Mutex);
    m_Assertions.clear();
}

DataDate ApplicationContext::GetApplicationDate() const {
    // Until a date is set, today is worked out at each call, so it moves on at midnight.
    return m_bDateSet ? m_ApplicationDate : DataDate::Today();
}

void ApplicationContext::SetApplicationDate(const DataDate& date) {
    m_ApplicationDate = date;
    m_bDateSet = true;
}

void ApplicationContext::Log(const std::string& text) {
    if (m_bEcho) std::fprintf(stderr, "%s\n", text.c_str());
    std::lock_guard lock(m_Mutex);
    m_Log.push_back(text);
}

std::vector<std::string> ApplicationContext::GetLog() const {
    std::lock_guard lock(m_Mutex);
    return m_Log;
}

void ApplicationContext::ClearLog() {
    std::lock_guard lock(m_Mutex);
    m_Log.clear();
}

ApplicationContext* AfxGetApplicationContext() { return &ApplicationContext::Get(); }
DataDate AfxGetApplicationDate() { return ApplicationContext::Get().GetApplicationDate(); }
void AfxSetApplicationDate(const DataDate& date) { ApplicationContext::Get().SetApplicationDate(date); }

// The kernel's thread id, not the pthread handle.
unsigned long GetCurrentThreadId() { return static_cast<unsigned long>(::syscall(SYS_gettid)); }

void AssertAlwaysFailedLine(const char* condition, unsigned long threadId, const char* method,
                            const char* file, int line) {
    ApplicationContext::Get().ReportAssertion({condition, threadId, method, file, line});
}

// Returns the condition unchanged even when reporting is disabled, so callers can branch on it.
bool TbReleaseAssert(bool ok, const char* condition, const char* method, const char* file, int line) {
    if (!ok && AfxGetApplicationContext()->AreReleaseAssertionsEnabled())
        AssertAlwaysFailedLine(condition, GetCurrentThreadId(), method, file, line);
    return ok;
}
