// A document's windows: a window opened comes in front, one activated comes forward again,
// and when the front one closes the one activated before it is in front.
#include "DocumentFixture.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CSlaveFormView.h"

namespace {

class DocumentWindowsTest : public DocumentFixture {};

TEST_F(DocumentWindowsTest, TheWindowOpenedOrActivatedLastIsInFront) {
    ordertest::DOrder* order = Open();
    ASSERT_NE(order, nullptr);
    CBaseFrame* master = order->GetMasterFrame();
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(order->GetActiveFrame(), master);

    CAbstractFormView* first = order->CreateSlaveView(RUNTIME_CLASS(CSlaveFormView), "First");
    CAbstractFormView* second = order->CreateSlaveView(RUNTIME_CLASS(CSlaveFormView), "Second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(order->GetActiveFrame(), second->GetFrame());

    first->GetFrame()->ActivateFrame();
    EXPECT_EQ(order->GetActiveFrame(), first->GetFrame());
    master->ActivateFrame();
    EXPECT_EQ(order->GetActiveFrame(), master);

    second->GetFrame()->ActivateFrame();
    order->PostCloseView(second);
    CCommandBus::Get().Pump();
    EXPECT_EQ(order->GetViews().size(), 2U);
    EXPECT_EQ(order->GetActiveFrame(), master);
}

TEST_F(DocumentWindowsTest, WithoutAWindowNoneIsInFront) {
    ordertest::DOrder* order = Open("BackGround");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->GetActiveFrame(), nullptr);
}

}  // namespace
