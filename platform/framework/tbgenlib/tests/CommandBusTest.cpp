/*
 * Tests the order and the routing of commands: a send runs its handler at once, while a post waits
 * for the running handler to end or for Pump. Handlers append to a log that the tests compare as a
 * whole, which checks order and count together. The bus is one shared object, so a test must leave
 * nothing pending for the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "FakeDocument.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CHandlerScope.h"

using ::testing::ElementsAre;

namespace {

// Map() lets a test add handlers from outside. The log is held by reference and must outlive the
// target.
class Target : public CCmdTarget {
public:
    explicit Target(std::vector<std::string>& log) : log(log) {}
    CCommandMap& Map() { return BeginMessageMap(); }
    std::vector<std::string>& log;
};

// A class whose map is chained onto its base's, as a derived client document's is.
class DerivedTarget : public Target {
public:
    explicit DerivedTarget(std::vector<std::string>& log) : Target(log) {
        BeginMessageMap().Command(1, [this] { this->log.push_back("derived 1"); });
    }
};

TEST(CommandBusTest, APostedCommandRunsAfterTheCurrentHandlerAndItsNestedSends) {
    std::vector<std::string> log;
    Target target(log);
    target.Map()
        .Command(1,
                 [&] {
                     log.push_back("1 begins");
                     // Posted before 2 is sent, yet logged last: the send runs nested in this
                     // handler, the post only after it.
                     AfxPostCommand(&target, 3);
                     AfxSendCommand(&target, 2);
                     log.push_back("1 ends");
                 })
        .Command(2, [&] { log.push_back("2"); })
        .Command(3, [&] { log.push_back("3"); });

    // The queue is drained before this send returns, so the log is complete here.
    EXPECT_TRUE(AfxSendCommand(&target, 1));
    EXPECT_THAT(log, ElementsAre("1 begins", "2", "1 ends", "3"));
    EXPECT_EQ(CCommandBus::Get().GetPendingCount(), 0u);
}

TEST(CommandBusTest, CommandsPostedToATargetThatGoesAwayFirstAreDropped) {
    std::vector<std::string> log;
    Target sender(log);
    auto closing = std::make_unique<Target>(log);
    closing->Map().Command(7, [&] { log.push_back("ran"); });
    sender.Map().Command(1, [&] {
        AfxPostCommand(closing.get(), 7);
        AfxPostCommand(nullptr, 7);
        // The target dies with command 7 still queued, so the drain after this handler must skip
        // it.
        closing.reset();
    });

    AfxSendCommand(&sender, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(CCommandBus::Get().GetPendingCount(), 0u);
}

TEST(CommandBusTest, APostOutsideAnyHandlerWaitsForThePumpOrTheNextHandler) {
    std::vector<std::string> log;
    Target target(log);
    target.Map().Command(5, [&] { log.push_back("5"); }).Command(6, [&] { log.push_back("6"); });

    AfxPostCommand(&target, 5);
    EXPECT_TRUE(log.empty());
    CCommandBus::Get().Pump();
    EXPECT_THAT(log, ElementsAre("5"));

    // The empty scope below counts as a handler: its end drains the queue, as Pump did above.
    AfxPostCommand(&target, 5);
    { CHandlerScope operation(nullptr); }
    EXPECT_THAT(log, ElementsAre("5", "5"));
}

TEST(CommandBusTest, EachMapRunsItsFirstMatchAndADerivedMapComesFirst) {
    std::vector<std::string> log;
    DerivedTarget target(log);
    // The base map was begun before the derived constructor ran: add to it through a fresh
    // target of the base class to show the order within one map as well.
    Target base(log);
    base.Map()
        .Control(EN_VALUE_CHANGED, 10, [&] { log.push_back("first 10"); })
        .ControlRange(EN_VALUE_CHANGED, 5, 15, [&] { log.push_back("range"); })
        .Command(10, [&] { log.push_back("command 10"); });

    // Id 10 fits both the single entry and the range 5 to 15, and the one added first wins; 12
    // fits only the range.
    EXPECT_TRUE(AfxSendCommand(&base, 10, EN_VALUE_CHANGED));
    EXPECT_TRUE(AfxSendCommand(&base, 12, EN_VALUE_CHANGED));
    EXPECT_TRUE(AfxSendCommand(&base, 10));
    EXPECT_FALSE(AfxSendCommand(&base, 10, BEN_ROW_CHANGED));
    EXPECT_TRUE(AfxSendCommand(&target, 1));
    EXPECT_THAT(log, ElementsAre("first 10", "range", "command 10", "derived 1"));
}

TEST(CommandBusTest, AFailingHandlerEndsItsCommandIntoTheDocumentsMessages) {
    FakeDocument document;
    document.Map().Command(4, [] { throw std::runtime_error("disk full"); });

    // The exception does not leave the send, which still answers true; its text ends up among the
    // document's messages.
    EXPECT_TRUE(AfxSendCommand(&document, 4));
    ASSERT_EQ(document.messages.GetMessages().size(), 1u);
    EXPECT_EQ(document.messages.GetMessages()[0].type, CMessages::MSG_ERROR);
    EXPECT_NE(document.messages.GetMessages()[0].text.find("disk full"), std::string::npos);
}

}  // namespace
