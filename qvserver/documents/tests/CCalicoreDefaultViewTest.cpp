/*
 * Drives the parameters form as a user would: each test opens the document in a fresh fixture,
 * activates a tab, clicks or types into controls by id, and reads the outcome from the document's
 * record or the controls. One table lists the expected tabs and control names and serves the
 * layout test, while the others cover toolbar buttons, radio groups, option rules, the item
 * description and the folder dialog. Every test also fails if an assertion was reported while it
 * ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParametersDocument.h"
#include "erp/core/CHostMasterFrame.h"
#include "erp/items/TItem.h"
#include "qvserver/documents/CCalicoreDefaultTabber.h"
#include "tbgenlib/CChooseDirDlg.h"
#include "tbgenlib/CPathEdit.h"
#include "qvserver/documents/DCalicoreDefault.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CNamespaceEdit.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/MessageBoxScript.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

using hubforms::DCalicoreDefault;

namespace {

// The title only labels failures in the trace; the form's own tab captions are not compared with
// it.
struct TabControls {
    UINT dialog;
    const char* title;
    std::vector<std::pair<UINT, const char*>> controls;  // id, name
};

// Every control of the form, tab by tab in the tabs' order.
const std::vector<TabControls> kTabs = {
    {28151,
     "Principale",
     {{41324, "QV_SaleDefault_BaseUoMMoviment"},
      {41326, "QV_SaleDefault_PacksUoMMoviment"},
      {41287, "QV_SaleDefault_ContextDelivery"},
      {41288, "QV_SaleDefault_ContextReturn"},
      {41291, "QV_SaleDefault_ContextOneWay"},
      {41306, "QV_SaleDefault_IndipendentEmpty"},
      {41290, "QV_SaleDefault_PalletManagement"},
      {41341, "QV_SaleDefault_IsPalletWeight"},
      {41343, "QV_SaleDefault_IsInlandDuty"},
      {41350, "QV_SaleDefault_EditInlandDuty"},
      {41308, "QV_SaleDefault_DisableImportMsg"},
      {41300, "QV_SaleDefault_MsgDeliveryReturn"},
      {41328, "QV_SaleDefault_MsgBookInvReturn"},
      {41329, "QV_SaleDefault_PostBookInvReturn"}}},
    {28156,
     "Cauzioni",
     {{41292, "QV_SaleDefault_DisableDeposit"},
      {41294, "QV_SaleDefault_PrintDepositLine"},
      {41295, "QV_SaleDefault_DepositStatistics"},
      {41299, "QV_SaleDefault_AutomaticDeposit"},
      {41293, "QV_SaleDefault_DisableMsgDeposit"},
      {41297, "QV_SaleDefault_CalcDepositStamps"},
      {41275, "QV_SaleDefault_DepositItem"},
      {41305, "DepositItemDescription"},
      {41278, "QV_SaleDefault_DepositStampsCharges"},
      {41280, "QV_SaleDefault_CreditAmount"},
      {41281, "QV_SaleDefault_DebitAmount"}}},
    {28155,
     "Magazzino",
     {{41273, "QV_SaleDefault_DeliveryReason"},
      {41309, "DeliveryReasonDescription"},
      {41276, "QV_SaleDefault_ReturnReason"},
      {41310, "ReturnReasonDescription"},
      {41289, "QV_SaleDefault_OneWayReason"},
      {41312, "OneWayReasonDescription"},
      {41302, "QV_SaleDefault_InventoryReason"},
      {41313, "InventoryReasonDescription"},
      {41277, "QV_SaleDefault_ReturnOnSaleReason"},
      {41311, "ReturnOnSaleReasonDescription"},
      {41298, "QV_SaleDefault_BasePriceDelivery"},
      {41296, "QV_SaleDefault_DepositDelivery"},
      {41279, "QV_SaleDefault_MarketListDelivery"},
      {41285, "QV_SaleDefault_EmptyStorage"},
      {41314, "StorageVuotiDescription"},
      {41269, "QV_SaleDefault_IsBranchStorage"}}},
    {28154,
     "Accessori",
     {{41318, "QV_SaleDefault_IsProfit"},
      {41319, "QV_SaleDefault_IsPercentProfit"},
      {41320, "QV_SaleDefault_IsAbsolutProfit"},
      {41321, "QV_SaleDefault_IsBasePriceProfit"},
      {41323, "QV_SaleDefault_IsStandardCostProfit"},
      {41322, "QV_SaleDefault_IsLastCostProfit"},
      {41325, "QV_SaleDefault_IsStandardPrice"},
      {41327, "QV_SaleDefault_IsEmptyDivision"},
      {41339, "QV_SaleDefault_ReturnEmpty"},
      {41340, "ItemReso"},
      {41344, "QV_SaleDefault_PDFFolder"},
      {41345, "Search"},
      {41270, "QV_SaleDefault_ECReport"}}},
};

// The view and tab pointers are borrowed from the open document and are valid only until the
// teardown closes it.
class CCalicoreDefaultViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops reports left from earlier, so that the teardown counts only those raised by this
        // test.
        ApplicationContext::Get().ClearAssertionReports();
        document = dynamic_cast<DCalicoreDefault*>(AfxGetTbCmdManager()->RunDocument(kParameters));
        ASSERT_NE(document, nullptr);
        view = document->GetFirstView();
        ASSERT_NE(view, nullptr);
        tabs = dynamic_cast<hubforms::CCalicoreDefaultTabber*>(view->FindControl(41301));
        ASSERT_NE(tabs, nullptr);
    }
    // Runs even when SetUp stopped at a failed ASSERT, so it uses none of the fixture's pointers.
    // Documents are closed before the reports are read, which makes assertions raised during
    // closing count as well.
    void TearDown() override {
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }
    // Activates the tab before searching, and returns null when the id is absent or is not a
    // parsed control. EXPECT is used because ASSERT cannot stand in a function that returns a
    // value.
    CParsedCtrl* Control(UINT tab, UINT id) {
        EXPECT_TRUE(tabs->Activate(tab));
        return dynamic_cast<CParsedCtrl*>(view->FindControl(id));
    }

    // Built before SetUp opens the document and destroyed after TearDown has closed it, so the
    // document has its company for its whole life.
    ModulesCompany company{"HubForms"};
    DCalicoreDefault* document = nullptr;
    CAbstractFormView* view = nullptr;
    hubforms::CCalicoreDefaultTabber* tabs = nullptr;
};

TEST_F(CCalicoreDefaultViewTest, TheFormHoldsItsFourTabsAndEveryControl) {
    EXPECT_EQ(view->GetFormName(), "VuotiVenditeDefault");
    EXPECT_EQ(view->GetDialogId(), 28152u);
    EXPECT_EQ(tabs->GetName(), "VuotiVenditeDefault");
    // Must be fatal: the loop indexes the form's tabs by the table's size.
    ASSERT_EQ(tabs->GetDialogCount(), static_cast<int>(kTabs.size()));
    for (size_t i = 0; i < kTabs.size(); ++i) {
        const TabControls& tab = kTabs[i];
        SCOPED_TRACE(tab.title);
        EXPECT_EQ(tabs->GetDialogId(static_cast<int>(i)), tab.dialog);
        ASSERT_TRUE(tabs->Activate(tab.dialog));
        const CTabDialog* dialog = tabs->GetDialog(tab.dialog);
        ASSERT_NE(dialog, nullptr);
        // Together with the lookup by id below, the equal count shows that the tab holds no
        // control beyond those listed.
        EXPECT_EQ(dialog->GetControls().size(), tab.controls.size());
        for (const auto& [id, name] : tab.controls) {
            const CWnd* control = dialog->GetDlgItem(id);
            ASSERT_NE(control, nullptr) << id;
            EXPECT_EQ(control->GetName(), name) << id;
        }
    }
    EXPECT_EQ(tabs->GetDialog(28156)->GetFormName(), "Default Cauzioni");
    // This control and the path edit below sit on tab 28154, the last in the table, which the loop
    // has left active.
    auto* report = dynamic_cast<CNamespaceEdit*>(view->FindControl(41270));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->GetNamespaceType(), CTBNamespace::REPORT);
    EXPECT_EQ(report->GetNamespace().ToString(), kParameters);
    auto* path = dynamic_cast<CPathEdit*>(view->FindControl(41344));
    ASSERT_NE(path, nullptr);
    // Tests a single style bit, so other bits may be set without failing.
    EXPECT_EQ(path->GetCtrlStyle() & 0x100u, 0x100u);
}

TEST_F(CCalicoreDefaultViewTest, TheParametersWindowGoesWithoutTheHostsStandardButtons) {
    CBaseFrame* frame = document->GetMasterFrame();
    ASSERT_NE(frame, nullptr);
    for (const UINT id : erp::ids::HostToolbarButtons)
        EXPECT_FALSE(frame->GetToolBar()->HasButton(id)) << id;
    // Guards against passing with an empty toolbar: the save button has to survive the removal.
    EXPECT_TRUE(frame->GetToolBar()->HasButton(ID_EXTDOC_SAVE));
}

TEST_F(CCalicoreDefaultViewTest, RadioButtonsOfAGroupLeaveExactlyOneColumnTrue) {
    ASSERT_TRUE(document->NewRecord());
    // Refers to the document's own record, so the checks after each click see its new values
    // without fetching it again.
    const hubtables::TCalicoreDefault& r = *document->GetCalicoreDefault();
    ASSERT_TRUE(Control(28155, 41296)->Click());
    EXPECT_TRUE(r.DepositDelivery);
    EXPECT_FALSE(r.BasePriceDelivery);
    EXPECT_FALSE(r.MarketListDelivery);
    // Clicking the ticked one keeps it ticked.
    Control(28155, 41296)->Click();
    EXPECT_TRUE(r.DepositDelivery);

    // Tab 28154 has two sets of exclusive columns, tried in turn; the checks after each click read
    // only the set that was clicked.
    ASSERT_TRUE(Control(28154, 41322)->Click());
    EXPECT_TRUE(r.IsLastCostProfit);
    EXPECT_FALSE(r.IsBasePriceProfit);
    EXPECT_FALSE(r.IsStandardCostProfit);
    ASSERT_TRUE(Control(28154, 41320)->Click());
    EXPECT_TRUE(r.IsAbsolutProfit);
    EXPECT_FALSE(r.IsPercentProfit);
}

TEST_F(CCalicoreDefaultViewTest, ControlNotificationsRunTheOptionRules) {
    // The table starts empty, so the single row found later must come from the click itself. Its
    // column is spelled PacksUoMMovement while the record's field is PacksUoMMoviment; the query
    // below needs the table's spelling.
    company.GetConnection().Execute("CREATE TABLE RW_Default (ID TEXT, PacksUoMMovement INTEGER)");
    ASSERT_TRUE(document->NewRecord());
    const hubtables::TCalicoreDefault& r = *document->GetCalicoreDefault();
    ASSERT_TRUE(Control(28151, 41326)->Click());
    EXPECT_TRUE(r.PacksUoMMoviment);
    EXPECT_FALSE(r.BaseUoMMoviment);
    const auto rows = company.GetConnection().Query("SELECT PacksUoMMovement FROM RW_Default");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<long long>(rows[0][0]), 1);

    // Ticking 41306 is expected to lock 41287 on the same tab.
    ASSERT_TRUE(Control(28151, 41306)->Click());
    EXPECT_FALSE(Control(28151, 41287)->IsEditable());
    // One click has two expected effects: it sets the message option too, and it locks dependent
    // fields, so typing a credit amount is refused. Ticking 41297 afterwards opens the amount
    // again although deposits are still disabled.
    ASSERT_TRUE(Control(28156, 41292)->Click());
    EXPECT_TRUE(r.DisableMsgDeposit);
    EXPECT_FALSE(Control(28156, 41294)->IsEditable());
    EXPECT_FALSE(Control(28156, 41280)->SetUserValue("100"));
    ASSERT_TRUE(Control(28156, 41297)->Click());
    EXPECT_TRUE(Control(28156, 41280)->SetUserValue("100"));
    EXPECT_EQ(r.CreditAmount, 100.0);
}

TEST_F(CCalicoreDefaultViewTest, TheDepositItemsDescriptionFollowsItsCode) {
    // The item has to be stored before its code is typed, since the description is looked up at
    // that moment.
    erp::TItem item;
    item.Item = "CAUZ";
    item.Description = "Cauzione cassa";
    SqlTable table(&item);
    table.Open(true);
    table.AddNew(false);
    table.Update();
    ASSERT_TRUE(document->NewRecord());
    ASSERT_TRUE(Control(28156, 41275)->SetUserValue("CAUZ"));
    // The description is on the tab that the line above activated, so it can be searched for
    // directly.
    EXPECT_EQ(view->FindControl(41305)->GetWindowText(), "Cauzione cassa");
}

TEST_F(CCalicoreDefaultViewTest, TheFolderButtonStoresTheChosenFolderOnlyWhenConfirmed) {
    ASSERT_TRUE(document->NewRecord());
    const hubtables::TCalicoreDefault& r = *document->GetCalicoreDefault();
    auto* button = Control(28154, 41345);
    ASSERT_NE(button, nullptr);
    {
        // Each script lives in its own block, so the cancelled answer is gone before the confirmed
        // one is set up.
        MessageBoxScript script;
        script.ExpectDialog(CChooseDirDlg::kCaption, IDCANCEL);
        ASSERT_TRUE(button->Click());
        // Nothing unused means the dialog did open; without this check, a button that did nothing
        // would pass as a cancelled choice.
        EXPECT_TRUE(script.GetUnused().empty());
    }
    EXPECT_TRUE(r.PDFFolder.IsEmpty());
    EXPECT_TRUE(document->IsModified());
    {
        MessageBoxScript script;
        // The callback fills in the folder while the dialog is open, before it is closed with
        // IDOK.
        script.ExpectDialog(CChooseDirDlg::kCaption, IDOK, [](CParsedDialog& dialog) {
            auto* folder =
                dynamic_cast<CParsedCtrl*>(dialog.GetDlgItem(CChooseDirDlg::IDC_FOLDER));
            // A failure here leaves only the callback, not the test; the final check of the stored
            // folder would then fail too.
            ASSERT_NE(folder, nullptr);
            folder->SetUserValue("/srv/pdf");
        });
        ASSERT_TRUE(button->Click());
    }
    EXPECT_EQ(r.PDFFolder.GetString(), "/srv/pdf");
    // In browse mode the button chooses nothing.
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    // Expects no dialog, so any that opened would show up in its list. The click's own result is
    // ignored, because only the absence of a dialog matters here.
    MessageBoxScript none;
    Control(28154, 41345)->Click();
    EXPECT_TRUE(none.GetShown().empty());
}

}  // namespace
