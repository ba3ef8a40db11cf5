// Whether a purchase document or a return has containers to post: none without grid rows;
// with rows, when it moves the stock, else when its header says its goods stand posted.
#include <gtest/gtest.h>

#include "PurchaseGridFixture.h"
#include "erp/purchases/TPurchaseDoc.h"

namespace {

class PostingConditionsTest : public PurchaseGridFixture {};

TEST_F(PostingConditionsTest, ContainersArePostedUnderAReasonOrOnceTheGoodsStandPosted) {
    const Line crates{"BEER", "PZ", 60, "CT", 5};
    const Line none{"BEER", "PZ", 24, "NOPAL", 1};
    const struct {
        const char* name;
        Line line;
        const char* reason;
        bool postedToInventory;
        bool expected;
    } cases[] = {
        {"no container, under a reason, goods posted", none, "CARI", true, false},
        {"containers under a reason", crates, "CARI", false, true},
        {"containers, no reason, goods posted", crates, "", true, true},
        {"containers, no reason, nothing posted", crates, "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        erp::DPurchaseDoc* document = OpenBackGround();
        ASSERT_NE(document, nullptr);
        Fill(document, {c.line});
        document->GetHeader()->Reason = c.reason;
        document->GetHeader()->PostedToInventory = c.postedToInventory;
        Grid* grid = GridOf(document);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->AlmenoUnVuoto(), c.expected);
        manager().CloseAllDocuments();
    }
}

}  // namespace
