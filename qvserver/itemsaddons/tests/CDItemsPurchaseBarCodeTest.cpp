// The supplier each purchase bar code of an item is bought from.
#include "ItemsHooksFixture.h"
#include "erp/core/HostEnums.h"
#include "qvserver/itemsaddons/ItemsAddOnsIds.h"
#include "tbgenlib/MessageBoxScript.h"

namespace {

using namespace hubitemshooks;
using ::testing::ElementsAre;

// Enters a supplier on a purchase bar code and checks which codes the column accepts. Only a
// stored supplier may pass; a refused code must raise a message and leave the cell call false. The
// accepted one is then read back from the host's bar code table, beside the item and the bar code.
class CDItemsPurchaseBarCodeTest : public ItemsHooksFixture {
protected:
    static CBodyEdit* BarCodes(erp::DItems* document) {
        return Control<CBodyEdit>(document, kItemsTabs, erp::items_ids::IDD_PURCHASE_BAR_CODES,
                                  erp::items_ids::IDC_PURCHASE_BAR_CODES_GRID);
    }
};

TEST_F(CDItemsPurchaseBarCodeTest, AStoredSupplierIsTakenAndStoredWithItsCode) {
    erp::TCustSupp supplier;
    // The type matters as much as the code: customers and suppliers are told apart by it, and C1
    // is refused below for being a customer.
    supplier.CustSuppType = DataEnum(erp::enums::CustSuppSupplier);
    supplier.CustSupp = "S1";
    Insert(supplier);
    erp::DItems* document = OpenItem("BEER");
    ASSERT_TRUE(document->EditRecord());
    CBodyEdit* codes = BarCodes(document);
    ASSERT_NE(codes, nullptr);
    const int row = codes->AddRow();
    ASSERT_TRUE(codes->SetCellValue(row, erp::items_ids::IDC_PURCHASE_BAR_CODE, "8001"));
    for (const char* refused : {"C1", "NOPE"}) {
        // A new script for each refused code, so each round expects just its own message.
        MessageBoxScript script;
        script.Expect(std::string(refused) + ": not found");
        EXPECT_FALSE(codes->SetCellValue(row, IDC_BAR_CODE_SUPPLIER, refused))
            << refused << ": a customer, or no one, is no supplier";
    }
    // Typed in lower case but stored as S1.
    ASSERT_TRUE(codes->SetCellValue(row, IDC_BAR_CODE_SUPPLIER, "s1"));
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_THAT(Query("SELECT Item, BarCode, Supplier FROM ERP_ItemsPurchaseBarCode"),
                ElementsAre(Row{"BEER", "8001", "S1"}));
}

}  // namespace
