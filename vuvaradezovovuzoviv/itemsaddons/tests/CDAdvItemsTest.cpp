// What no control lets a user do: an item saved with neither credit flag is no advertising
// material.
#include <gtest/gtest.h>

#include "erp/items/DItems.h"
#include "erp/items/TItem.h"
#include "tbges/CTbCommandManager.h"
#include "testing/ModulesCompany.h"
#include "vuvaradezovovuzoviv/dbl/TAdvertisingItems.h"
#include "vuvaradezovovuzoviv/itemsaddons/CDAdvItems.h"

namespace {

// The fields are set on the records directly, past the controls, which is how advertising with
// both credit flags off can reach the save. The save must succeed and store 0 for advertising,
// correcting the row instead of refusing it.
TEST(CDAdvItemsTest, AnItemWithNeitherCreditFlagIsSavedAsNoAdvertisingMaterial) {
    ModulesCompany company{"PactItemsHooks"};
    auto* items = dynamic_cast<erp::DItems*>(
        AfxGetTbCmdManager()->RunDocument("ERP.Items.Documents.Items", "BackGround"));
    ASSERT_NE(items, nullptr);
    ASSERT_TRUE(items->NewRecord());
    items->GetItem()->Item = "FRIGO";
    // The tab is looked up by its runtime class among the client documents attached to the items
    // document, so a null here means the add-on did not attach.
    auto* tab = dynamic_cast<pactitemshooks::CDAdvItems*>(
        items->GetClientDoc(RUNTIME_CLASS(pactitemshooks::CDAdvItems)));
    ASSERT_NE(tab, nullptr);
    // This is the tab's own record, so the values set through the pointer are the ones SaveRecord
    // stores.
    pacttables::TAdvertisingItems* row = tab->GetAdvertisingItems();
    row->IsAdvertising = true;
    row->IsIncreaseCredit = false;
    row->IsDiminishCredit = false;
    ASSERT_TRUE(items->SaveRecord());
    EXPECT_EQ(company.GetConnection().Query("SELECT IsAdvertising, IsIncreaseCredit, "
                                            "IsDiminishCredit FROM QV_AdvItems"),
              (std::vector<std::vector<DbValue>>{{0LL, 0LL, 0LL}}));
    AfxGetTbCmdManager()->CloseAllDocuments();
}

}  // namespace
