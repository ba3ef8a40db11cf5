// The supplier's plan lines as the tab keeps them in memory: numbered by grid position after
// an insertion and a deletion, and a copy pressed in browse mode that only closes its view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dezudareduvurodo/custsuppaddons/CDCommPlanSuppliers.h"
#include "dezudareduvurodo/custsuppaddons/CSuppPrecedenteView.h"
#include "dezudareduvurodo/custsuppaddons/DBTSuppCommDiscounts.h"
#include "dezudareduvurodo/custsuppaddons/PartiesHooksIds.h"
#include "dezudareduvurodo/dbl/TSuppCommDiscounts.h"
#include "erp/core/DSuppliers.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

namespace {

using namespace tradepartieshooks;
using tradetables::TSuppCommDiscounts;

// Runs the supplier document inside the test process, so the tests can reach the client document,
// its lines and its views directly.
class SupplierPlanTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The date is set before a document opens, because the plan year is a const member of the
        // client document, fixed at its construction.
        AfxSetApplicationDate(DataDate(10, 3, 2026));
        erp::TCustSupp supplier;
        supplier.CustSuppType = erp::enums::CustSuppSupplier;
        supplier.CustSupp = "S1";
        // The supplier is written straight to its table, which gives the browse test a stored S1
        // to find.
        SqlTable table(&supplier);
        table.Open(true);
        table.AddNew(false);
        table.Update();
    }
    void TearDown() override { AfxGetTbCmdManager()->CloseAllDocuments(); }

    erp::DSuppliers* Open() {
        auto* suppliers = dynamic_cast<erp::DSuppliers*>(
            AfxGetTbCmdManager()->RunDocument("ERP.CustomersSuppliers.Documents.Suppliers"));
        // An ASSERT macro needs a function that returns void, so this one, which returns a
        // pointer, uses EXPECT.
        EXPECT_NE(suppliers, nullptr);
        return suppliers;
    }
    static CDCommPlanSuppliers* Plan(erp::DSuppliers* suppliers) {
        return dynamic_cast<CDCommPlanSuppliers*>(
            suppliers->GetClientDoc(RUNTIME_CLASS(CDCommPlanSuppliers)));
    }
    // Turns each line into its number and description, such as "2 k", so that one comparison
    // checks numbers, texts and order together.
    static std::vector<std::string> Numbered(const DBTSuppCommDiscounts& lines) {
        std::vector<std::string> rows;
        for (int i = 0; i < lines.GetSize(); ++i)
            rows.push_back(std::to_string(static_cast<int>(lines.GetLine(i)->Line)) + " " +
                           lines.GetLine(i)->Description.GetString());
        return rows;
    }

    // Built before SetUp writes the supplier, and destroyed only after TearDown has closed the
    // documents.
    ModulesCompany company{"TradePartiesHooks"};
};

TEST_F(SupplierPlanTabTest, LinesAreNumberedByTheirPlaceAfterAnInsertionAndADeletion) {
    erp::DSuppliers* suppliers = Open();
    ASSERT_TRUE(suppliers->NewRecord());
    DBTSuppCommDiscounts* lines = Plan(suppliers)->GetCommDiscountsDBT();
    const char* names[] = {"a", "b", "c"};
    for (const char* name : names)
        dynamic_cast<TSuppCommDiscounts*>(lines->AddRecord())->Description = name;
    dynamic_cast<TSuppCommDiscounts*>(lines->InsertRecord(1))->Description = "k";
    EXPECT_EQ(Numbered(*lines), (std::vector<std::string>{"1 a", "2 k", "3 b", "4 c"}));
    // Removing position 0 drops "a", and the rest close up from 1 without a gap.
    ASSERT_TRUE(lines->DeleteRecord(0));
    EXPECT_EQ(Numbered(*lines), (std::vector<std::string>{"1 k", "2 b", "3 c"}));
    // No key is duplicated here; the call only checks the text, which names the table.
    EXPECT_EQ(lines->GetDuplicateKeyMsg(lines->GetLine(0)),
              "Chiave duplicata nel record QV_SuppCommDiscounts");
}

TEST_F(SupplierPlanTabTest, ACopyInBrowseModeOnlyClosesTheView) {
    erp::DSuppliers* suppliers = Open();
    // The key is filled in first, since BrowseRecord looks up the supplier by it.
    suppliers->GetSupplier()->CustSupp = "S1";
    ASSERT_TRUE(suppliers->BrowseRecord());
    CDCommPlanSuppliers* plan = Plan(suppliers);
    ASSERT_TRUE(suppliers->OnCmdMsg(IDC_SUPP_PREVIOUS_YEAR, BN_CLICKED));
    CAbstractFormView* view = plan->GetCurrentView();
    ASSERT_NE(view, nullptr);
    // The previous-year view is open beside the main one, hence two.
    ASSERT_EQ(suppliers->GetViews().size(), 2u);
    auto* copy = dynamic_cast<CPushButton*>(view->GetDlgItem(IDC_SUPP_COPY_DISCOUNTS));
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->Click());
    // Commands queued by the click must run before the views are counted.
    CCommandBus::Get().Pump();
    EXPECT_EQ(suppliers->GetViews().size(), 1u);
    // The client document must drop its pointer when the view closes, or it would point to a
    // destroyed view.
    EXPECT_EQ(plan->GetCurrentView(), nullptr);
    EXPECT_EQ(plan->GetCommDiscountsDBT()->GetSize(), 0);
    // Browse mode allows no change, so the copy must leave the document unmodified as well as
    // without lines.
    EXPECT_FALSE(suppliers->IsModified());
}

}  // namespace
