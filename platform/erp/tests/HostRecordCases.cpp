#include "HostRecordCases.h"

#include <sstream>

#include "erp/core/TCustSuppBranches.h"
#include "erp/core/TCustSuppSupplierOptions.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TItemsPriceLists.h"
#include "erp/items/TItemsPurchaseBarCode.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/sales/TCustQuotasDetail.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocPymtSched.h"
#include "erp/sales/TSaleOrdDetails.h"

namespace {
constexpr const char* kCore = "Library.ERP.Core.Dbl";
constexpr const char* kItems = "Library.ERP.Items.Dbl";
constexpr const char* kInventory = "Library.ERP.Inventory.Dbl";
constexpr const char* kSales = "Library.ERP.Sales.Dbl";
constexpr const char* kPurchases = "Library.ERP.Purchases.Dbl";
}  // namespace

const std::vector<HostRecordCase>& HostRecordCases() {
    using namespace erp;
    static const std::vector<HostRecordCase> cases = {
        {RUNTIME_CLASS(TCustSuppBranches), kCore,
         "CustSuppType:Enum=3211264 CustSupp:Code Branch:Code", "CustSuppType CustSupp Branch"},
        {RUNTIME_CLASS(TCustSuppSupplierOptions), kCore, "CustSuppType:Enum=3211265 CustSupp:Code",
         "CustSuppType CustSupp"},
        {RUNTIME_CLASS(TItemsComparableUoM), kItems,
         "Item:Code ComparableUoM:Code ComparableQty:Qty BaseUoMQty:Qty PacksQty:Qty",
         "Item ComparableUoM"},
        {RUNTIME_CLASS(TItemsGoodsData), kItems, "Item:Code PacksUoM:Code", "Item"},
        {RUNTIME_CLASS(TItemsPriceLists), kItems, "Item:Code PriceList:Code ValidFrom:Date Qty:Qty",
         "Item PriceList ValidFrom Qty"},
        {RUNTIME_CLASS(TItemsPurchaseBarCode), kItems, "Item:Code BarCode:Code", "Item BarCode"},
        {RUNTIME_CLASS(TInventoryEntriesDetail), kInventory,
         "EntryId:Lng Line:Int PostingDate:Date Item:Code UoM:Code Qty:Qty UnitValue:Mon "
         "LineAmount:Mon SaleDocId:Lng SaleDocLine:Int",
         "EntryId Line"},
        {RUNTIME_CLASS(TSaleDocDetail), kSales,
         "SaleDocId:Lng Line:Int DocumentType:Enum=3407873 Customer:Code Item:Code Lot:Code "
         "UoM:Code "
         "Qty:Qty UnitValue:Mon DiscountFormula:Str TaxableAmount:Mon TotalAmount:Mon NetPrice:Mon",
         "SaleDocId Line"},
        {RUNTIME_CLASS(TSaleOrdDetails), kSales, "SaleOrdId:Lng Line:Int", "SaleOrdId Line"},
        {RUNTIME_CLASS(TCustQuotasDetail), kSales, "CustQuotaId:Lng Line:Int SubId:Lng",
         "CustQuotaId Line"},
        {RUNTIME_CLASS(TSaleDocPymtSched), kSales, "SaleDocId:Lng InstalmentNo:Int",
         "SaleDocId InstalmentNo"},
        {RUNTIME_CLASS(TPurchaseDocDetail), kPurchases, "PurchaseDocId:Lng Line:Int",
         "PurchaseDocId Line"},
    };
    return cases;
}

std::vector<HostRecordCase> HostRecordCasesOf(const std::string& library) {
    std::vector<HostRecordCase> out;
    for (const HostRecordCase& c : HostRecordCases())
        if (library == c.library) out.push_back(c);
    return out;
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}
