// Whether the save of a purchase document offers "Movimenti Vuoti" and ticks it, as the list
// of follow-up operations shows it before the save.
#include <gtest/gtest.h>

#include <string>

#include "PurchaseGridFixture.h"
#include "tbges/CUpdateManager.h"

namespace {

class EmptiesOperationTest : public PurchaseGridFixture {};

// The operation is offered when the document moves stock (an inventory reason, or the empties
// kept independent of the document) and has containers; it is ticked whenever it has containers.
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
        {"no inventory reason", "", false, "CT", false, true},
        {"empties independent, no reason", "", true, "CT", true, true},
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
