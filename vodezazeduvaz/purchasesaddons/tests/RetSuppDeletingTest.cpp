// The supplier empties option of the sales deletion wizard: its check box only when returns to
// suppliers are deleted, and the choice written to the purchase parameters before each run.
#include <string>

#include "PurchaseGridFixture.h"
#include "erp/sales/BDSalesDocDeleting.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CWnd.h"
#include "vodezazeduvaz/purchasesaddons/CDRetSuppDeleting.h"

namespace {

using cratespurchaseshooks::CDRetSuppDeleting;

// Opens the sales deletion wizard as a document, sets its delivery note and supplier return flags,
// and follows the choice held by the client document attached to it. One test activates the
// wizard's second page and looks for the check box there; the others call BatchStart and read the
// choice back from QV_PurchaseDefault. The wizard is opened anew for each run, so what passes from
// one run to the next is the stored row alone.
class RetSuppDeletingTest : public PurchaseGridFixture {
protected:
    erp::BDSalesDocDeleting* OpenWizard(const char* templateName = "Default") {
        return dynamic_cast<erp::BDSalesDocDeleting*>(
            manager().RunDocument("ERP.Sales.BatchDocuments.SalesDocDeleting", templateName));
    }
    static CDRetSuppDeleting* OptionOf(CAbstractFormDoc* wizard) {
        return dynamic_cast<CDRetSuppDeleting*>(
            wizard->GetClientDoc(RUNTIME_CLASS(CDRetSuppDeleting)));
    }
    // Reads the first row without checking that there is one, so the table must hold a row. The
    // flag may come back as text or as a whole number, and both forms are accepted.
    bool StoredOption() {
        const DbValue value = Query("SELECT IsDeleteVuoti FROM QV_PurchaseDefault")[0][0];
        if (const auto* text = std::get_if<std::string>(&value)) return *text == "1";
        return std::get<long long>(value) != 0;
    }
};

TEST_F(RetSuppDeletingTest, TheCheckBoxShowsOnlyForReturnsToSuppliers) {
    for (const bool returns : {false, true}) {
        SCOPED_TRACE(returns ? "returns to suppliers" : "delivery notes");
        erp::BDSalesDocDeleting* wizard = OpenWizard();
        ASSERT_NE(wizard, nullptr);
        CDRetSuppDeleting* option = OptionOf(wizard);
        ASSERT_NE(option, nullptr);
        // The choice starts ticked, before either flag of the wizard is set.
        EXPECT_TRUE(option->GetDeleteVuoti());
        wizard->DeliveryNotes = true;
        wizard->ReturnsToSupplier = returns;
        ASSERT_TRUE(wizard->TabDialogActivate(erp::ids::DeleteSaleDocWizardTabManager,
                                              erp::ids::DeleteSaleDocWizardPage2));
        CWnd* box =
            wizard->GetFirstView()->FindControl(cratespurchaseshooks::IDC_DELETE_VUOTI_FORNITORE);
        // Without returns the control must be missing altogether, not merely hidden.
        ASSERT_EQ(box != nullptr, returns);
        if (box) {
            EXPECT_EQ(box->GetWindowRect(), (CRect{18, 216, 300, 231}));
            EXPECT_TRUE(box->IsWindowVisible());
            // The qualified call takes the CWnd version of the method, whatever the control's own
            // class defines.
            EXPECT_EQ(box->CWnd::GetWindowText(), "Elimina movimenti vuoti fornitore");
        }
        manager().CloseDocument(wizard);
    }
}

// Unticked first: the second run must not inherit the first's choice; TRUE when not shown.
TEST_F(RetSuppDeletingTest, EachRunWritesTheChoiceToThePurchaseParameters) {
    for (const bool deleteEmpties : {false, true}) {
        SCOPED_TRACE(deleteEmpties ? "ticked" : "unticked");
        erp::BDSalesDocDeleting* wizard = OpenWizard("BackGround");
        ASSERT_NE(wizard, nullptr);
        wizard->ReturnsToSupplier = true;
        // The getter gives a reference, so this assignment sets the choice that BatchStart then
        // stores.
        OptionOf(wizard)->GetDeleteVuoti() = deleteEmpties;
        ASSERT_TRUE(wizard->BatchStart());
        EXPECT_EQ(StoredOption(), deleteEmpties);
        manager().CloseAllDocuments();
    }
    // The last pass left the flag true, so it is cleared first: a true read below can only come
    // from this run.
    SetPurchaseParameter("IsDeleteVuoti", DbValue(0LL));
    erp::BDSalesDocDeleting* wizard = OpenWizard("BackGround");
    ASSERT_NE(wizard, nullptr);
    wizard->DeliveryNotes = true;
    ASSERT_TRUE(wizard->BatchStart());
    EXPECT_TRUE(StoredOption());
}

// The row cannot be written: the run stops with its message, the last run's choice stands.
TEST_F(RetSuppDeletingTest, AChoiceThatCannotBeStoredStopsTheRun) {
    SetPurchaseParameter("IsDeleteVuoti", DbValue(1LL));
    Query(
        "CREATE TRIGGER refuse_choice BEFORE UPDATE ON QV_PurchaseDefault "
        "BEGIN SELECT RAISE(ABORT, 'read only'); END");
    erp::BDSalesDocDeleting* wizard = OpenWizard("BackGround");
    ASSERT_NE(wizard, nullptr);
    wizard->ReturnsToSupplier = true;
    // The opposite of the stored 1, so a write that slipped through would show.
    OptionOf(wizard)->GetDeleteVuoti() = false;
    EXPECT_FALSE(wizard->BatchStart());
    EXPECT_THAT(wizard->GetMessages()->ToString(),
                ::testing::HasSubstr(CDRetSuppDeleting::kStoreFailed));
    EXPECT_TRUE(StoredOption());
}

TEST_F(RetSuppDeletingTest, WithoutPurchaseParametersTheRunGoesOn) {
    // No row is left to take the choice, so StoredOption cannot be used here.
    Query("DELETE FROM QV_PurchaseDefault");
    erp::BDSalesDocDeleting* wizard = OpenWizard("BackGround");
    ASSERT_NE(wizard, nullptr);
    wizard->ReturnsToSupplier = true;
    EXPECT_TRUE(wizard->BatchStart());
}

}  // namespace
