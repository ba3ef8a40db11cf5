// The empties option of the purchase deletion wizard: its check box placed by the kinds
// selected, and the choice written to the purchase parameters before each run.
#include <optional>
#include <string>
#include <vector>

#include "PurchaseGridFixture.h"
#include "erp/purchases/BDPurchasesDocDeleting.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CWnd.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseDocDeleting.h"

namespace {

using cratespurchaseshooks::CDPurchaseDocDeleting;

// Opens the deletion wizard, reaches the client document that holds the empties option, and reads
// back the choice stored in the purchase parameters. The tests set the option on the open wizard,
// then compare the stored value after the run.
class PurchaseDocDeletingTest : public PurchaseGridFixture {
protected:
    // The result is null when the document does not open or is of another class. The check box
    // test uses the default template, the runs use BackGround.
    erp::BDPurchasesDocDeleting* OpenWizard(const char* templateName = "Default") {
        return dynamic_cast<erp::BDPurchasesDocDeleting*>(manager().RunDocument(
            "ERP.Purchases.BatchDocuments.PurchasesDocDeleting", templateName));
    }
    static CDPurchaseDocDeleting* OptionOf(CAbstractFormDoc* wizard) {
        return dynamic_cast<CDPurchaseDocDeleting*>(
            wizard->GetClientDoc(RUNTIME_CLASS(CDPurchaseDocDeleting)));
    }
    // The column may come back as text or as an integer, so both are read; as text, only "1"
    // counts as ticked.
    bool StoredOption() {
        const DbValue value = Query("SELECT IsDeleteVuoti FROM QV_PurchaseDefault")[0][0];
        if (const auto* text = std::get_if<std::string>(&value)) return *text == "1";
        return std::get<long long>(value) != 0;
    }
};

TEST_F(PurchaseDocDeletingTest, TheCheckBoxStandsWhereTheKindsSelectedPutIt) {
    using Flag = DataBool erp::BDPurchasesDocDeleting::*;
    // Bills of lading alone put the box lower, at 216. Invoices, or credit notes along with bills,
    // put it at 182, and with nothing selected there is no box.
    const struct {
        const char* name;
        std::vector<Flag> selected;
        std::optional<CRect> place;
    } cases[] = {
        {"nothing selected", {}, std::nullopt},
        {"bills of lading",
         {&erp::BDPurchasesDocDeleting::BillsOfLading},
         CRect{18, 216, 220, 231}},
        {"invoices", {&erp::BDPurchasesDocDeleting::PurchaseInvoices}, CRect{18, 182, 220, 197}},
        {"bills and credit notes",
         {&erp::BDPurchasesDocDeleting::BillsOfLading, &erp::BDPurchasesDocDeleting::CreditNotes},
         CRect{18, 182, 220, 197}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        erp::BDPurchasesDocDeleting* wizard = OpenWizard();
        ASSERT_NE(wizard, nullptr);
        CDPurchaseDocDeleting* option = OptionOf(wizard);
        ASSERT_NE(option, nullptr);
        // A wizard just opened has the option on, before any kind is selected.
        EXPECT_TRUE(option->GetDeleteVuoti());
        for (const Flag flag : c.selected) wizard->*flag = true;
        // The kinds are set before the page is activated, since the box is placed by what is
        // selected at that moment.
        ASSERT_TRUE(wizard->TabDialogActivate(erp::ids::DeletePurchaseDocWizardTabManager,
                                              erp::ids::DeletePurchaseDocWizardPage2));
        CWnd* box =
            wizard->GetFirstView()->FindControl(cratespurchaseshooks::IDC_DELETE_VUOTI_ACQUISTI);
        ASSERT_EQ(box != nullptr, c.place.has_value());
        if (box) {
            EXPECT_EQ(box->GetWindowRect(), c.place);
            EXPECT_TRUE(box->IsWindowVisible());
            // The qualified call reads the text through CWnd's own method, whatever class the
            // control has.
            EXPECT_EQ(box->CWnd::GetWindowText(), "Elimina movimenti vuoti");
        }
        manager().CloseDocument(wizard);
    }
}

// Unticked first: the second run must not inherit the first's choice; TRUE when not shown.
TEST_F(PurchaseDocDeletingTest, EachRunWritesTheChoiceToThePurchaseParameters) {
    for (const bool deleteEmpties : {false, true}) {
        SCOPED_TRACE(deleteEmpties ? "ticked" : "unticked");
        erp::BDPurchasesDocDeleting* wizard = OpenWizard("BackGround");
        ASSERT_NE(wizard, nullptr);
        wizard->PurchaseInvoices = true;
        // The getter hands back a reference, so this assignment changes the wizard's own option.
        OptionOf(wizard)->GetDeleteVuoti() = deleteEmpties;
        ASSERT_TRUE(wizard->BatchStart());
        EXPECT_EQ(StoredOption(), deleteEmpties);
        manager().CloseAllDocuments();
    }
    // The last run of the loop stored a ticked choice. Cleared here, so that the value read at the
    // end can only come from the new run, whose option is left untouched.
    SetPurchaseParameter("IsDeleteVuoti", DbValue(0LL));
    erp::BDPurchasesDocDeleting* wizard = OpenWizard("BackGround");
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(wizard->BatchStart());
    EXPECT_TRUE(StoredOption());
}

TEST_F(PurchaseDocDeletingTest, AChoiceThatCannotBeStoredStopsTheRun) {
    // The stored value starts as ticked and the wizard asks for unticked, so a write that got
    // through would show.
    SetPurchaseParameter("IsDeleteVuoti", DbValue(1LL));
    Query(
        "CREATE TRIGGER refuse_choice BEFORE UPDATE ON QV_PurchaseDefault "
        "BEGIN SELECT RAISE(ABORT, 'read only'); END");
    erp::BDPurchasesDocDeleting* wizard = OpenWizard("BackGround");
    ASSERT_NE(wizard, nullptr);
    wizard->BillsOfLading = true;
    OptionOf(wizard)->GetDeleteVuoti() = false;
    // The trigger aborts the update of the parameters; the run must report failure and leave the
    // former choice stored.
    EXPECT_FALSE(wizard->BatchStart());
    EXPECT_TRUE(StoredOption());
}

}  // namespace
