/*
 * Checks the suppliers' excise codes in two ways: in the open document's window, and through the
 * program that saves documents. The window tests look at where the tab and the grid column appear,
 * and that the customers document gets neither. The program test saves suppliers from JSON and
 * then reads the tables, to see which rows were written and that a refused save leaves none.
 */
#include <gtest/gtest.h>

#include <string>

#include "erp/core/DCustomers.h"
#include "erp/core/DSuppliers.h"
#include "qvteleaccise/custsuppaddons/CDCustSuppAccise.h"
#include "qvteleaccise/custsuppaddons/PartiesHooksIds.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CTabManager.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "testing/CalicoreScenario.h"
#include "testing/ModulesCompany.h"

namespace {

using excisepartieshooks::CDCustSuppAccise;

class SupplierWindowTest : public ::testing::Test {
protected:
    // Runs before the company member is destroyed, so the documents are closed while their company
    // still exists.
    void TearDown() override { AfxGetTbCmdManager()->CloseAllDocuments(); }
    ModulesCompany company{"ExcisePartiesHooks"};
};

TEST_F(SupplierWindowTest, TheCodeColumnGoesOnlyIntoTheBranchesGrid) {
    auto* suppliers = dynamic_cast<CAbstractFormDoc*>(
        AfxGetTbCmdManager()->RunDocument(erp::kSuppliersNamespace, "Default"));
    ASSERT_NE(suppliers, nullptr);
    // The client document must be attached first, since both the tab and the column come from it.
    ASSERT_NE(suppliers->GetClientDoc(RUNTIME_CLASS(CDCustSuppAccise)), nullptr);
    CAbstractFormView* view = suppliers->GetFirstView();
    ASSERT_NE(view, nullptr);
    auto* tabs = view->Find<CTabManager>("CTabberSuppliers");
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(tabs->Activate(erp::suppliers_ids::IDD_SUPPLIER_BRANCHES));
    ASSERT_TRUE(tabs->Activate(excisepartieshooks::IDD_CUSTSUPP_ACCISE));
    // The control is looked up only after its tab has been activated.
    EXPECT_NE(view->FindControl(excisepartieshooks::IDC_CUSTSUPP_ACCISA_CODE), nullptr);
    int grids = 0;
    for (int i = 0; i < tabs->GetDialogCount(); ++i) {
        const UINT id = tabs->GetDialogId(i);
        // Each dialog is activated before its controls are read.
        ASSERT_TRUE(tabs->Activate(id));
        for (const auto& control : tabs->GetDialog(id)->GetControls()) {
            auto* grid = dynamic_cast<CBodyEdit*>(control.get());
            if (!grid) continue;
            ++grids;
            const bool branches = grid->IsKindOf(RUNTIME_CLASS(erp::CCustSuppBranchesEdit));
            // The comparison works both ways: the branches grid must have the column, and any
            // other grid must not.
            EXPECT_EQ(grid->GetColumn(excisepartieshooks::IDC_BRANCH_ACCISA_CODE) != nullptr,
                      branches)
                << grid->GetRuntimeClass()->m_lpszClassName;
        }
    }
    // With the branches grid alone, the test would never have checked that another grid goes
    // without the column.
    EXPECT_GE(grids, 2);
}

// Customers are a different document class from the DSuppliers named in the attach table, so no
// client document is found.
TEST_F(SupplierWindowTest, OtherDocumentsGetNothing) {
    auto* customers = dynamic_cast<CAbstractFormDoc*>(
        AfxGetTbCmdManager()->RunDocument("ERP.CustomersSuppliers.Documents.Customers", "Default"));
    ASSERT_NE(customers, nullptr);
    EXPECT_EQ(customers->GetClientDoc(RUNTIME_CLASS(CDCustSuppAccise)), nullptr);
}

class SupplierProgramTest : public CalicoreScenario {
protected:
    SupplierProgramTest() : CalicoreScenario("excisepartieshooks-") {}
    static constexpr const char* kSuppliers = "ERP.CustomersSuppliers.Documents.Suppliers";
};

TEST_F(SupplierProgramTest, EverySavedSupplierStoresItsCodeRowAndTheBranchesTheirs) {
    // F1 is saved without an excise code. Its row must exist all the same, because the slave never
    // reports its data as empty.
    auto run = Doc(kSuppliers, R"({"header": {"ERP_CustSupp_CustSupp": "F1",
                                              "ERP_CustSupp_CompanyName": "Birrificio"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto rows = Query("SELECT CustSupp, CustSuppType, AccisaCode FROM QV_CustSuppAccise");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<std::string>(rows[0][0]), "F1");
    // The type is not in the JSON: it reaches the row from the supplier record, together with the
    // supplier's code.
    EXPECT_EQ(std::get<long long>(rows[0][1]), 3211265);
    EXPECT_EQ(std::get<std::string>(rows[0][2]), "");

    // Here the two kinds of code are given together: the header key is the table name plus the
    // field, while the grid lines use the column name AccisaCode.
    run = Doc(kSuppliers, R"({"header": {"ERP_CustSupp_CustSupp": "F2",
                                         "QV_CustSuppAccise_AccisaCode": "IT00ABC123"},
                              "grid": "CustSuppBranches",
                              "lines": [{"Branch": "S1", "AccisaCode": "IT00S1"},
                                        {"Branch": "S2"}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    rows = Query("SELECT AccisaCode FROM QV_CustSuppAccise WHERE CustSupp = 'F2'");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<std::string>(rows[0][0]), "IT00ABC123");
    // The branches' codes are stored in an extra column of the branches' own table, not in
    // QV_CustSuppAccise.
    rows = Query(
        "SELECT Branch, QV_AccisaCode FROM ERP_CustSuppBranches WHERE CustSupp = 'F2' "
        "ORDER BY Branch");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::get<std::string>(rows[0][1]), "IT00S1");
    // S2 was given no code and stores an empty text, not null.
    EXPECT_EQ(std::get<std::string>(rows[1][1]), "");

    // A save the supplier document refuses (a branch given twice) stores nothing.
    run = Doc(kSuppliers, R"({"header": {"ERP_CustSupp_CustSupp": "F3",
                                         "QV_CustSuppAccise_AccisaCode": "IT00F3"},
                              "grid": "CustSuppBranches",
                              "lines": [{"Branch": "S1"}, {"Branch": "S1"}]})");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // Only the rows of F1 and F2 remain; neither the code row nor the supplier F3 itself was
    // written.
    EXPECT_EQ(Count("QV_CustSuppAccise"), 2);
    EXPECT_TRUE(Query("SELECT * FROM ERP_CustSupp WHERE CustSupp = 'F3'").empty());
}

}  // namespace
