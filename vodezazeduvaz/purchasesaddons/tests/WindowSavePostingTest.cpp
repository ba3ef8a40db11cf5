// A bill of lading posts its containers the same whether a user saves it in its window or it is
// saved without one.
#include <gtest/gtest.h>

#include <string>

#include "PurchaseGridFixture.h"

namespace {

class WindowSavePostingTest : public PurchaseGridFixture {};

TEST_F(WindowSavePostingTest, ABillPostsItsContainersWithOrWithoutAWindow) {
    ContainerReasons();
    for (const char* templateName : {"Default", "BackGround"}) {
        SCOPED_TRACE(templateName);
        auto* bill =
            dynamic_cast<erp::DPurchaseDoc*>(manager().RunDocument(kBillsOfLading, templateName));
        ASSERT_NE(bill, nullptr);
        Fill(bill, {{"BEER", "PZ", 24, "CT", 2}});
        bill->GetHeader()->Reason = "ACQ";
        ASSERT_TRUE(bill->SaveRecord()) << bill->GetMessages()->ToString();
        const long long id = bill->GetHeader()->PurchaseDocId;
        EXPECT_EQ(company.GetConnection().Query(
                      "SELECT d.Item, d.Qty FROM QV_PurchaseEmptyMov g JOIN "
                      "ERP_InventoryEntriesDetail d ON d.EntryId = g.Delivery_Id "
                      "WHERE g.Document_Id = ?",
                      {id}),
                  (std::vector<std::vector<DbValue>>{{"CRATE", 2.0}}));
        manager().CloseAllDocuments();
    }
}

}  // namespace
