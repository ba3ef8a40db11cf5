// The deletion wizard's empties option: where its check box goes, the parameter written
// before each run, and the documents of the run keeping or losing their empties entries.
#include <optional>
#include <string>

#include "SalesGridFixture.h"
#include "erp/core/HostEnums.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/sales/BDSalesDocDeleting.h"
#include "qvserver/salesaddons/CDSalesDocDeleting.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CWnd.h"

namespace {

using hubsaleshooks::CDSalesDocDeleting;
using Rect = CDSalesDocDeleting::Rect;

// Runs the sales deletion wizard on documents posted in a test company and checks the empties
// option attached to it as a client document. Most tests post a delivery note with its empties
// entry, open the wizard, set its document type flags and the option, then call BatchStart. The
// outcome is read back with SQL: the choice stored in QV_SaleDefault, the sales documents left and
// the empties entries left. The check box test stops before a run and activates the wizard's
// second page instead.
constexpr const char* kWizard = "ERP.Sales.BatchDocuments.SalesDocDeleting";

class CDSalesDocDeletingTest : public SalesGridFixture {
protected:
    // The base class sets up first because Insert and SetParameter come from it. The reason CONS
    // and the delivery context together make a saved delivery note post its empties, which
    // PostedDeliveryNote relies on.
    void SetUp() override {
        SalesGridFixture::SetUp();
        erp::TInventoryReasons reason;
        reason.Reason = "CONS";
        reason.Phase1ReceivedAction = erp::enums::InventoryActionIncrease;
        Insert(reason);
        SetParameter("ContextDelivery", "1");
        SetParameter("DeliveryReason", std::string("CONS"));
    }
    // Gives null when the document does not open or is of another type, so callers assert on it.
    // The check box test needs the default template because it looks into the wizard's first view.
    erp::BDSalesDocDeleting* OpenWizard(const char* templateName = "Default") {
        return dynamic_cast<erp::BDSalesDocDeleting*>(manager().RunDocument(kWizard, templateName));
    }
    static CDSalesDocDeleting* OptionOf(CAbstractFormDoc* wizard) {
        return dynamic_cast<CDSalesDocDeleting*>(
            wizard->GetClientDoc(RUNTIME_CLASS(CDSalesDocDeleting)));
    }
    // A delivery note that posted its empties.
    void PostedDeliveryNote() {
        // The helper returns void because the ASSERT macros can only be used in functions without
        // a return value.
        erp::DSaleDoc* document = OpenBackGround(kDeliveryNotes);
        ASSERT_NE(document, nullptr);
        Fill(document, {{"BEER", "CT", 5}});
        document->GetHeader()->InventoryReason = "VEN";
        ASSERT_TRUE(document->ADMSaveDocument()) << document->GetMessages()->ToString();
        manager().CloseDocument(document);
        // Exactly one entry is the starting point for the later counts, so the entry tables must
        // be empty before the helper is called.
        ASSERT_EQ(EmptiesEntries(), 1);
    }
    // COUNT(*) comes back as an integer; std::get would throw on a value of another type.
    long long Count(const std::string& table) {
        return std::get<long long>(Query("SELECT COUNT(*) FROM " + table)[0][0]);
    }
    // The flag may come back as text or as a number, and both forms are accepted. The first row is
    // read unchecked, so QV_SaleDefault must hold one.
    bool StoredOption() {
        const DbValue value = Query("SELECT IsDeleteVuoti FROM QV_SaleDefault")[0][0];
        if (const auto* text = std::get_if<std::string>(&value)) return *text == "1";
        return std::get<long long>(value) != 0;
    }
};

TEST_F(CDSalesDocDeletingTest, TheWizardGetsTheOptionTickedByDefault) {
    erp::BDSalesDocDeleting* wizard = OpenWizard("BackGround");
    ASSERT_NE(wizard, nullptr);
    CDSalesDocDeleting* option = OptionOf(wizard);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->GetName(), "CDSalesDocDeleting");
    EXPECT_TRUE(option->GetDeleteVuoti());
    EXPECT_EQ(wizard->GetClientDocs()->GetSize(), 1);
}

TEST_F(CDSalesDocDeletingTest, TheCheckBoxGoesUnderTheLastGroupSelected) {
    using Flag = DataBool erp::BDSalesDocDeleting::*;
    const struct {
        const char* name;
        std::vector<Flag> selected;
        // No value means that no check box is expected at all.
        std::optional<Rect> place;
    } cases[] = {
        {"none", {}, std::nullopt},
        {"first group", {&erp::BDSalesDocDeleting::ReturnsFromCustomer}, Rect{18, 216, 220, 231}},
        {"second group", {&erp::BDSalesDocDeleting::CreditNotes}, Rect{285, 100, 535, 120}},
        {"first and second",
         {&erp::BDSalesDocDeleting::DeliveryNotes, &erp::BDSalesDocDeleting::Receipts},
         Rect{285, 100, 535, 120}},
        {"third wins",
         {&erp::BDSalesDocDeleting::SaleInvoices, &erp::BDSalesDocDeleting::ReturnsToSupplier},
         Rect{18, 282, 220, 297}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        erp::BDSalesDocDeleting* wizard = OpenWizard();
        ASSERT_NE(wizard, nullptr);
        // The flags are set before the second page is activated, because the place is worked out
        // from the selection by then. With DeliveryNotes and Receipts both set, the box lands on
        // the same rectangle as for CreditNotes alone.
        for (const Flag flag : c.selected) wizard->*flag = true;
        ASSERT_TRUE(wizard->TabDialogActivate(erp::ids::DeleteSaleDocWizardTabManager,
                                              erp::ids::DeleteSaleDocWizardPage2));
        CDSalesDocDeleting* option = OptionOf(wizard);
        EXPECT_EQ(option->GetDeleteVuotiRect(), c.place);
        CWnd* box = wizard->GetFirstView()->FindControl(hubsaleshooks::IDC_DELETE_VUOTI);
        // The control and the rectangle must agree: without a selection there is neither.
        EXPECT_EQ(box != nullptr, c.place.has_value());
        if (box) {
            // The caption; the control itself answers its value.
            EXPECT_EQ(box->CWnd::GetWindowText(), "Elimina movimenti vuoti");
        }
        manager().CloseDocument(wizard);
    }
}

TEST_F(CDSalesDocDeletingTest, EachRunWritesTheOptionAndItsDocumentsHonourIt) {
    // Unticked first: the second run must not inherit the first's choice.
    for (const bool deleteEmpties : {false, true}) {
        SCOPED_TRACE(deleteEmpties ? "ticked" : "unticked");
        // Each pass posts its own note, since the run deletes the previous one.
        PostedDeliveryNote();
        erp::BDSalesDocDeleting* wizard = OpenWizard();
        ASSERT_NE(wizard, nullptr);
        wizard->DeliveryNotes = true;
        // The getter returns a reference, so assigning to it is the same as ticking or clearing
        // the box.
        OptionOf(wizard)->GetDeleteVuoti() = deleteEmpties;
        ASSERT_TRUE(wizard->BatchStart());
        EXPECT_EQ(StoredOption(), deleteEmpties);
        EXPECT_EQ(wizard->GetDeleted(), 1);
        EXPECT_EQ(Count("ERP_SaleDoc"), 0);
        // The sales document goes in both passes; its empties entry stays in the unticked one.
        EXPECT_EQ(EmptiesEntries(), deleteEmpties ? 0 : 1);
        manager().CloseAllDocuments();
        // The unticked pass leaves its entry behind. Without this clearing, PostedDeliveryNote
        // would count two entries in the next pass instead of one.
        for (const char* table : {"ERP_InventoryEntriesDetail", "ERP_InventoryEntries"})
            company.GetConnection().Execute(std::string("DELETE FROM ") + table);
    }
}

TEST_F(CDSalesDocDeletingTest, TypesNotSelectedAreLeftAlone) {
    PostedDeliveryNote();
    erp::BDSalesDocDeleting* wizard = OpenWizard("BackGround");
    ASSERT_NE(wizard, nullptr);
    // The posted document is a delivery note, so selecting invoices gives the run nothing to
    // delete, and it still succeeds.
    wizard->SaleInvoices = true;
    ASSERT_TRUE(wizard->BatchStart());
    EXPECT_EQ(wizard->GetDeleted(), 0);
    EXPECT_EQ(Count("ERP_SaleDoc"), 1);
    // Nothing shown, nothing changed: the default is written.
    EXPECT_TRUE(StoredOption());
}

// The row cannot be written: the run stops with its message and deletes nothing, the last
// run's choice stands.
TEST_F(CDSalesDocDeletingTest, AChoiceThatCannotBeStoredStopsTheRun) {
    PostedDeliveryNote();
    // The stored choice is the opposite of the one made below, so reading it back as true shows
    // that nothing was written. It is set before the trigger exists, which refuses updates of this
    // table.
    SetParameter("IsDeleteVuoti", "1");
    Query(
        "CREATE TRIGGER refuse_choice BEFORE UPDATE ON QV_SaleDefault "
        "BEGIN SELECT RAISE(ABORT, 'read only'); END");
    erp::BDSalesDocDeleting* wizard = OpenWizard("BackGround");
    ASSERT_NE(wizard, nullptr);
    wizard->DeliveryNotes = true;
    OptionOf(wizard)->GetDeleteVuoti() = false;
    EXPECT_FALSE(wizard->BatchStart());
    EXPECT_THAT(wizard->GetMessages()->ToString(),
                ::testing::HasSubstr(CDSalesDocDeleting::kStoreFailed));
    EXPECT_TRUE(StoredOption());
    EXPECT_EQ(Count("ERP_SaleDoc"), 1);
}

TEST_F(CDSalesDocDeletingTest, WithoutParametersTheRunGoesOn) {
    PostedDeliveryNote();
    // The row is removed after the note is posted, because posting needs its delivery parameters.
    // StoredOption cannot be used from here on.
    company.GetConnection().Execute("DELETE FROM QV_SaleDefault");
    erp::BDSalesDocDeleting* wizard = OpenWizard("BackGround");
    ASSERT_NE(wizard, nullptr);
    wizard->DeliveryNotes = true;
    ASSERT_TRUE(wizard->BatchStart());
    EXPECT_EQ(Count("ERP_SaleDoc"), 0);
}

}  // namespace
