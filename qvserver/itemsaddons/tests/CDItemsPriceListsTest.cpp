// "Con Accisa" on the item's price lists.
#include "ItemsHooksFixture.h"
#include "erp/items/CDItemsPricesPolicies.h"
#include "qvserver/itemsaddons/ItemsAddOnsIds.h"

namespace {

using namespace hubitemshooks;
using ::testing::ElementsAre;

// Checks a column that exists on the price list grid only while the company's excise parameter is
// on. The same item is opened before and after the parameter is set, and the column is then looked
// for by name or id. Cell values are entered through the grid and read back from the host's own
// price list table, where the flag is stored.
class CDItemsPriceListsTest : public ItemsHooksFixture {
protected:
    static CBodyEdit* PricesGrid(erp::DItems* document) {
        return Control<CBodyEdit>(document, kItemsTabs, erp::price_lists_ids::IDD_PRICE_LISTS,
                                  erp::price_lists_ids::IDC_PRICE_LISTS_GRID);
    }
};

TEST_F(CDItemsPriceListsTest, TheColumnFollowsTheExciseParameterAndItsValueIsStored) {
    company.GetConnection().Execute(
        "INSERT INTO ERP_ItemsPriceLists (Item, PriceList, Price, IsInlandDuty) "
        "VALUES ('BEER', 'L1', 2.0, 1)");
    {
        // The parameter has not been set yet, so the column must be missing, even though the
        // stored price has the flag on. The document is closed and a new one opened after the
        // change, since the columns are checked on a freshly opened document.
        erp::DItems* document = OpenItem("BEER");
        EXPECT_EQ(PricesGrid(document)->GetColumn("Accisa"), nullptr);
        manager().CloseDocument(document);
    }
    SetParameter("IsInlandDuty", 1LL);
    erp::DItems* document = OpenItem("BEER");
    CBodyEdit* prices = PricesGrid(document);
    const ColumnInfo* accisa = prices->GetColumn(IDC_PRICE_LIST_ACCISA);
    ASSERT_NE(accisa, nullptr);
    EXPECT_EQ(accisa->GetName(), "Accisa");
    EXPECT_EQ(accisa->GetTitle(), "Con Accisa");
    EXPECT_EQ(Control<CBodyEdit>(document, kItemsTabs, erp::items_ids::IDD_UNITS_OF_MEASURE,
                                 erp::items_ids::IDC_COMPARABLE_UOM_GRID)
                  ->GetColumn("Accisa"),
              nullptr)
        << "another grid never";
    // Covers both directions: the flag of the existing L1 goes from 1 to 0, and the new row L2
    // gets 1. L2 is given no price, hence the 0.0 in its stored row.
    ASSERT_TRUE(document->EditRecord());
    ASSERT_TRUE(prices->SetCellValue(0, IDC_PRICE_LIST_ACCISA, "0"));
    const int row = prices->AddRow();
    ASSERT_TRUE(prices->SetCellValue(row, erp::price_lists_ids::IDC_PRICE_LIST, "L2"));
    ASSERT_TRUE(prices->SetCellValue(row, IDC_PRICE_LIST_ACCISA, "1"));
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_THAT(Query("SELECT PriceList, Price, IsInlandDuty FROM ERP_ItemsPriceLists "
                      "ORDER BY PriceList"),
                ElementsAre(Row{"L1", 2.0, 0LL}, Row{"L2", 0.0, 1LL}));
}

}  // namespace
