// Whether the save of a purchase document offers "Movimenti Vuoti" and ticks it, as the list
// of follow-up operations shows it before the save.
#include <gtest/gtest.h>

#include <string>

#include "PurchaseGridFixture.h"
#include "tbges/CUpdateManager.h"

namespace {

class EmptiesOperationTest : public PurchaseGridFixture {};

// The operation is offered and ticked when the document has containers and moves stock by an
// inventory reason. Without one nothing is posted yet for its goods, so there is nothing of the
// empties to post either, also when they are kept independent of the document.
TEST_F(EmptiesOperationTest, TheOperationIsOfferedWhenTheContainersCanMove) {
    const struct {
        const char* name;
        const char* reason;
        bool independent;
        const char* packs;
        bool enabled;
        bool ticked;
    } cases[] = {
        {"reason and containers", "ACQ", false, "CT", true, true},
        {"no inventory reason", "", false, "CT", false, false},
        {"empties independent, no reason", "", true, "CT", false, false},
        {"no containers", "ACQ", false, "", false, false},
        {"empties independent, no containers", "", true, "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetPurchaseParameter("IndipendentEmpty", c.independent ? 1LL : 0LL);
        erp::DPurchaseDoc* bill = OpenBackGround();
        ASSERT_NE(bill, nullptr);
        Fill(bill, {{"BEER", "PZ", 24, c.packs, 2}});
        bill->GetHeader()->Reason = c.reason;
        CUpdateManager* operations = bill->GetUpdateManager();
        operations->Prepare();
        EXPECT_EQ(operations->GetCaption("Vuoti"), "Movimenti Vuoti");
        EXPECT_EQ(operations->IsEnabled("Vuoti"), c.enabled);
        EXPECT_EQ(operations->IsChecked("Vuoti"), c.ticked);
        manager().CloseAllDocuments();
    }
}

}  // namespace
