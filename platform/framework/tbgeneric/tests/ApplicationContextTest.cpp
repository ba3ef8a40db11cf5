/*
 * Checks what a failed release assertion leaves behind and how the application date is set.
 * TB_ASSERT answers whether its condition held and, while reporting is enabled, adds a report to
 * the application context, which the tests read back through Reports. The context is shared by the
 * whole process, so the fixture enables reporting and empties the list around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/ReleaseAssert.h"

namespace {

class ReleaseAssertTest : public testing::Test {
protected:
    void SetUp() override {
        m_Context.EnableReleaseAssertions(true);
        m_Context.ClearAssertionReports();
    }
    void TearDown() override {
        // Enabled again here because a test may have switched reporting off.
        m_Context.EnableReleaseAssertions(true);
        m_Context.ClearAssertionReports();
    }

    std::vector<ApplicationContext::AssertionReport> Reports() const {
        return m_Context.GetAssertionReports();
    }

    ApplicationContext& m_Context = *AfxGetApplicationContext();
};

TEST_F(ReleaseAssertTest, AFailureReportsWhereItHappenedAndGoesOn) {
    const int stock = -3;
    // The assertion must stay on the line right after this one, or the expected line number is
    // wrong.
    const int line = __LINE__ + 1;
    const bool held = TB_ASSERT(stock >= 0, "CStockMovement::Unload");

    EXPECT_FALSE(held);
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    const auto& report = reports.front();
    EXPECT_EQ(report.condition, "stock >= 0");
    EXPECT_EQ(report.method, "CStockMovement::Unload");
    EXPECT_TRUE(report.file.ends_with("ApplicationContextTest.cpp")) << report.file;
    EXPECT_EQ(report.line, line);
    EXPECT_EQ(report.threadId, GetCurrentThreadId());
}

TEST_F(ReleaseAssertTest, NamesTheThreadThatFailed) {
    unsigned long worker = 0;
    std::thread([&] {
        worker = GetCurrentThreadId();
        // Fails on purpose: the id was just stored and is not 0. The join then makes both `worker`
        // and the report visible to the test's thread.
        TB_ASSERT(worker == 0, "CBatch::Run");
    }).join();

    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports().front().threadId, worker);
    EXPECT_NE(worker, GetCurrentThreadId());
}

// Batches fail assertions on worker threads while the interface thread fails its own.
TEST_F(ReleaseAssertTest, KeepsEveryReportOfThreadsFailingAtOnce) {
    constexpr int kThreads = 8;
    constexpr int kFailures = 2000;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([] {
            // `i < 0` fails on each pass, so 8 threads of 2000 failures must leave 16000 reports;
            // a lost update would show as a smaller count.
            for (int i = 0; i < kFailures; ++i) TB_ASSERT(i < 0, "CBatch::Run");
        });
    for (auto& worker : workers) worker.join();
    EXPECT_EQ(Reports().size(), static_cast<size_t>(kThreads * kFailures));
}

TEST_F(ReleaseAssertTest, AHoldingConditionReportsNothing) {
    EXPECT_TRUE(TB_ASSERT(1 + 1 == 2, "CMath::Add"));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ReleaseAssertTest, DisabledAssertionsReportNothingButStillAnswer) {
    m_Context.EnableReleaseAssertions(false);
    EXPECT_FALSE(TB_ASSERT(false, "CStockMovement::Unload"));
    EXPECT_TRUE(Reports().empty());
}

TEST(ApplicationDateTest, IsTodayUntilSetAndAPlainDateAfter) {
    EXPECT_EQ(AfxGetApplicationDate(), DataDate::Today());

    DataDate closing(31, 12, 2023, 18, 30, 0);
    // Makes the value carry its 18:30, so the midnight expected below shows that the application
    // date drops the time.
    closing.SetFullDate();
    AfxSetApplicationDate(closing);
    EXPECT_EQ(std::get<std::string>(AfxGetApplicationDate().GetDbValue()), "2023-12-31 00:00:00");
}

}  // namespace
