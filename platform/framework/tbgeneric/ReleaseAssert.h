#pragma once
// Release assertions: a failed condition is reported with its class and method, file and
// line, and execution goes on.
unsigned long GetCurrentThreadId();
void AssertAlwaysFailedLine(const char* condition, unsigned long threadId, const char* method,
                            const char* file, int line);

// Evaluates to the condition, so callers can still take the safe road after a report.
// The condition is reported as the compiler sees it, macros expanded.
#define TB_ASSERT(cond, method) \
    (TbReleaseAssert(static_cast<bool>(cond), TB_ASSERT_TEXT(cond), method, __FILE__, __LINE__))
#define TB_ASSERT_TEXT(cond) TB_ASSERT_STR(cond)
#define TB_ASSERT_STR(cond) #cond

bool TbReleaseAssert(bool ok, const char* condition, const char* method, const char* file, int line);
