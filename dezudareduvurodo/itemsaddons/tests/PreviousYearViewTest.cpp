// The previous-year view of the item-supplier document in process: its caption names the kind
// that opened it, and a copy pressed in browse mode only closes it.
#include <gtest/gtest.h>

#include "dezudareduvurodo/itemsaddons/CDCommPlanItemsSupplier.h"
#include "dezudareduvurodo/itemsaddons/DBTItemPlanLines.h"
#include "dezudareduvurodo/itemsaddons/ItemsHooksIds.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/items/DItemsSuppliers.h"
#include "erp/items/TItem.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

namespace {

using namespace tradeitemshooks;

// Runs the host document inside the test process, so the test can reach its views and controls
// directly, which a run of the host program would not allow.
class PreviousYearViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The date is set before any document opens. It makes 2026 the current year, and no plan
        // lines are stored for any year.
        AfxSetApplicationDate(DataDate(10, 3, 2026));
        erp::TCustSupp supplier;
        supplier.CustSuppType = erp::enums::CustSuppSupplier;
        supplier.CustSupp = "S1";
        erp::TItem item;
        item.Item = "BEER";
        erp::TItemSuppliers pair;
        pair.Item = "BEER";
        pair.Supplier = "S1";
        // The records are written straight to their tables, without documents, the supplier and
        // the item ahead of the pair that refers to them.
        for (SqlRecord* record : {static_cast<SqlRecord*>(&supplier),
                                  static_cast<SqlRecord*>(&item), static_cast<SqlRecord*>(&pair)}) {
            SqlTable table(record);
            table.Open(true);
            table.AddNew(false);
            table.Update();
        }
    }
    // Documents are closed here because the company is a fixture member, destroyed only after
    // TearDown: they go while it still exists.
    void TearDown() override { AfxGetTbCmdManager()->CloseAllDocuments(); }

    ModulesCompany company{"TradeItemsHooks"};
};

TEST_F(PreviousYearViewTest, TheCaptionNamesTheKindAndABrowseModeCopyOnlyClosesTheView) {
    auto* document = dynamic_cast<erp::DItemsSuppliers*>(
        AfxGetTbCmdManager()->RunDocument("ERP.Items.Documents.ItemsSuppliers"));
    ASSERT_NE(document, nullptr);
    // The key fields are filled first, since BrowseRecord looks up the record by them. The
    // document is then in browse mode, not in edit.
    document->GetItemSuppliers()->Item = "BEER";
    document->GetItemSuppliers()->Supplier = "S1";
    ASSERT_TRUE(document->BrowseRecord());
    auto* plan = dynamic_cast<CDCommPlanItemsSupplier*>(
        document->GetClientDoc(RUNTIME_CLASS(CDCommPlanItemsSupplier)));
    ASSERT_NE(plan, nullptr);

    // The button of the commercial kind opens the view, so the caption must carry that kind's name
    // and not the generic text the view starts with.
    ASSERT_TRUE(document->OnCmdMsg(IDC_ITEM_SUPP_COMM_PREVIOUS_YEAR, BN_CLICKED));
    CAbstractFormView* view = plan->GetCurrentView();
    ASSERT_NE(view, nullptr);
    CWnd* caption = view->GetDlgItem(IDC_ITEM_SUPP_PRECEDENTE_CAPTION);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetWindowText(), "Scontistica Commerciale");

    auto* copy = dynamic_cast<CPushButton*>(view->GetDlgItem(IDC_ITEM_SUPP_COPY_DISCOUNTS));
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->Click());
    // The effects of the click are checked only after the queued commands have run. The view is
    // closed by then, so the pointers to it, its caption and its button must not be used from here
    // on.
    CCommandBus::Get().Pump();
    // The one view left is the document's own, and the plan no longer points to a previous-year
    // view.
    EXPECT_EQ(document->GetViews().size(), 1u);
    EXPECT_EQ(plan->GetCurrentView(), nullptr);
    // Copying in browse mode must leave the document without changes to save.
    EXPECT_FALSE(document->IsModified());
}

}  // namespace
