#pragma once
// Release assertions: a failed condition is reported with its class and method, file and
// line, and execution goes on.
unsigned long GetCurrentThreadId();
void AssertAlwaysFailedLine(const char* condition, unsigned long threadId, const char* method,
                            const char* file, int line);

// Evaluates to the condition, so callers can still take the safe road after a report.
#define TB_ASSERT(cond, method) (TbReleaseAssert(static_cast<bool>(cond), #cond, method, __FILE__, __LINE__))

bool TbReleaseAssert(bool ok, const char* condition, const char* method, const char* file, int line);
