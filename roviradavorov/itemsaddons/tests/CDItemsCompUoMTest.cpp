// The units grid of the item document shows and stores each comparable unit's net weight.
#include <gtest/gtest.h>

#include "erp/items/CDItemsPricesPolicies.h"
#include "erp/items/DItems.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "roviradavorov/itemsaddons/CDItemsCompUoM.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbges/CTbCommandManager.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

using namespace erp::items_ids;

namespace {

// Types an item as a user would, through the controls of the view, then compares the stored unit
// with what was typed. It also looks at a second grid of the same document, to show that the hook
// picks its grid and does not add the column everywhere.
TEST(CDItemsCompUoMTest, TheUnitsGridAloneTakesTheNetWeightAndStoresIt) {
    ModulesCompany company("HaulItemsHooks");
    // Cleared here so that the check at the end sees only the assertions of this test.
    ApplicationContext::Get().ClearAssertionReports();
    // The base unit and the comparable unit the item is typed with.
    for (const char* code : {"BT", "CT"}) {
        erp::TUnitsOfMeasure unit;
        unit.UnitOfMeasure = code;
        InsertRecord(unit);
    }
    CAbstractFormDoc* document = AfxGetTbCmdManager()->RunDocument(erp::kItemsNamespace);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->NewRecord());
    CAbstractFormView* view = document->GetFirstView();
    ASSERT_TRUE(dynamic_cast<CParsedCtrl*>(view->FindControl(IDC_ITEM))->SetUserValue("BEER"));
    // The tab is activated before the controls on it are looked up.
    ASSERT_TRUE(document->TabDialogActivate(IDC_ITEMS_TABS, IDD_UNITS_OF_MEASURE));
    ASSERT_TRUE(dynamic_cast<CParsedCtrl*>(view->FindControl(IDC_BASE_UOM))->SetUserValue("BT"));
    auto* units = dynamic_cast<CBodyEdit*>(view->FindControl(IDC_COMPARABLE_UOM_GRID));
    ASSERT_NE(units, nullptr);
    ASSERT_NE(units->GetColumn("NetWeight"), nullptr);
    EXPECT_EQ(units->GetColumn("NetWeight")->GetTitle(), "Peso Netto");
    const int row = units->AddRow();
    ASSERT_TRUE(units->SetCellValue(row, IDC_COMPARABLE_UOM, "CT"));
    ASSERT_TRUE(units->SetCellValue(row, IDC_BASE_UOM_QTY, "12"));
    ASSERT_TRUE(units->SetCellValue(row, IDC_COMPARABLE_GROSS_WEIGHT, "10"));
    // Typed with a decimal comma, as the user enters it; the query below expects the number 9.5.
    ASSERT_TRUE(units->SetCellValue(row, haulitemshooks::CDItemsCompUoM::IDC_NET_WEIGHT, "9,5"));
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    // Without a WHERE the comparison covers the whole table: exactly one unit, CT, with gross
    // weight 10 and net weight 9.5. A second row would fail it too.
    EXPECT_EQ(company.GetConnection().Query(
                  "SELECT ComparableUoM, GrossWeight, NetWeight FROM ERP_ItemsComparableUoM"),
              (std::vector<std::vector<DbValue>>{{std::string("CT"), 10.0, 9.5}}));
    ASSERT_TRUE(document->TabDialogActivate(IDC_ITEMS_TABS, erp::price_lists_ids::IDD_PRICE_LISTS));
    auto* prices =
        dynamic_cast<CBodyEdit*>(view->FindControl(erp::price_lists_ids::IDC_PRICE_LISTS_GRID));
    ASSERT_NE(prices, nullptr);
    // The price-list grid has another class name, so CustomizeBodyEdit returns before it adds the
    // column.
    EXPECT_EQ(prices->GetColumn("NetWeight"), nullptr);
    // Closed before the reports are read, so assertions raised on closing are included.
    AfxGetTbCmdManager()->CloseAllDocuments();
    EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
}

}  // namespace
