// HubTables: the base module's tables, lookups and extra columns on host tables.
#include <string>

#include "erp/core/HostEnums.h"
#include "erp/core/RecordKinds.h"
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
#include "qvserver/dbl/HKLDenomination.h"
#include "qvserver/dbl/HKLDistinteVuoti.h"
#include "qvserver/dbl/HKLDocAttivi.h"
#include "qvserver/dbl/HKLInternalSSCC.h"
#include "qvserver/dbl/HKLInternalSSCCDelivered.h"
#include "qvserver/dbl/HKLInternalSSCCDetail.h"
#include "qvserver/dbl/HKLItemPallets.h"
#include "qvserver/dbl/HKLSupplierSSCC.h"
#include "qvserver/dbl/HKLSupplierSSCCDelivered.h"
#include "qvserver/dbl/HKLSupplierSSCCDetail.h"
#include "qvserver/dbl/HKLVuoti.h"
#include "qvserver/dbl/HKLWineCodes.h"
#include "qvserver/dbl/TActiveDoc.h"
#include "qvserver/dbl/TAddOnItemsGoodsData.h"
#include "qvserver/dbl/TAddOnUoMDerivate.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TCostoTrasporto.h"
#include "qvserver/dbl/TCustQuotasDetailAddOn.h"
#include "qvserver/dbl/TCustomerInfo.h"
#include "qvserver/dbl/TDenomination.h"
#include "qvserver/dbl/TDepositControl.h"
#include "qvserver/dbl/TDistinteVuoti.h"
#include "qvserver/dbl/TDistinteVuotiDetail.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TInternalSSCC.h"
#include "qvserver/dbl/TInternalSSCCDetail.h"
#include "qvserver/dbl/TInvEntriesDetailAddOn.h"
#include "qvserver/dbl/TItemsPriceListAddOn.h"
#include "qvserver/dbl/TItemsPurchaseBarCodeAddOn.h"
#include "qvserver/dbl/TLogisticPurchaseDocAddOn.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "qvserver/dbl/TSaleDocPymtSchedAddOn.h"
#include "qvserver/dbl/TSaleOrdDetailsAddOn.h"
#include "qvserver/dbl/TSaleOrdTransport.h"
#include "qvserver/dbl/TSediCustomerAddOn.h"
#include "qvserver/dbl/TSpeseTrasporto.h"
#include "qvserver/dbl/TSupplierOptAddOn.h"
#include "qvserver/dbl/TSupplierSSCC.h"
#include "qvserver/dbl/TSupplierSSCCDetail.h"
#include "qvserver/dbl/TVuoti.h"
#include "qvserver/dbl/TVuotiCustomer.h"
#include "qvserver/dbl/TVuotiDaRegistrare.h"
#include "qvserver/dbl/TWineCodes.h"
#include "qvserver/dbl/TWines.h"
#include "qvserver/dbl/VItemsStorageQty.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TableLibraryInterface.h"
#include "tbges/TbLibrary.h"
#include "tboledb/DerivedRow.h"
#include "tboledb/SqlScripts.h"

namespace hubtables {

namespace {

std::vector<CatalogEntryDecl> CatalogEntries() {
    return {
        CatalogTable<TCalicoreDefault>(),   CatalogTable<TVuoti>(),
        CatalogTable<TDistinteVuoti>(),     CatalogTable<TDistinteVuotiDetail>(),
        CatalogTable<TGrigliaVuoti>(),      CatalogTable<TGrigliaVuotiDetail>(),
        CatalogTable<TVuotiCustomer>(),     CatalogTable<TCustomerInfo>(),
        CatalogTable<TActiveDoc>(),         CatalogTable<TWines>(),
        CatalogTable<TWineCodes>(),         CatalogTable<TDenomination>(),
        CatalogTable<TSpeseTrasporto>(),    CatalogTable<TCostoTrasporto>(),
        CatalogTable<TInternalSSCC>(),      CatalogTable<TInternalSSCCDetail>(),
        CatalogTable<TSupplierSSCC>(),      CatalogTable<TSupplierSSCCDetail>(),
        CatalogTable<TSaleOrdTransport>(),  CatalogView<VItemsStorageQty>(),
        CatalogTable<TVuotiDaRegistrare>(),
    };
}

std::vector<HotLinkDecl> HotLinkEntries() {
    return {
        {"Vuoti", RUNTIME_CLASS(HKLVuoti)},
        {"DistinteVuoti", RUNTIME_CLASS(HKLDistinteVuoti)},
        {"DocumentiAttivi", RUNTIME_CLASS(HKLDocAttivi)},
        {"WineCodes", RUNTIME_CLASS(HKLWineCodes)},
        {"Denomination", RUNTIME_CLASS(HKLDenomination)},
        {"ItemPallets", RUNTIME_CLASS(HKLItemPallets)},
        {"InternalSSCCDetail", RUNTIME_CLASS(HKLInternalSSCCDetail)},
        {"InternalSSCC", RUNTIME_CLASS(HKLInternalSSCC)},
        {"InternalSSCCDelivered", RUNTIME_CLASS(HKLInternalSSCCDelivered)},
        {"SupplierSSCCDetail", RUNTIME_CLASS(HKLSupplierSSCCDetail)},
        {"SupplierSSCC", RUNTIME_CLASS(HKLSupplierSSCC)},
        {"SupplierSSCCDelivered", RUNTIME_CLASS(HKLSupplierSSCCDelivered)},
    };
}

std::vector<AddOnFieldsDecl> AddOnEntries() {
    return {
        {RUNTIME_CLASS(erp::TSaleDocDetail), RUNTIME_CLASS(TSaleDocDetailAddOn)},
        {RUNTIME_CLASS(erp::TSaleOrdDetails), RUNTIME_CLASS(TSaleOrdDetailsAddOn)},
        {RUNTIME_CLASS(erp::TCustQuotasDetail), RUNTIME_CLASS(TCustQuotasDetailAddOn)},
        {RUNTIME_CLASS(erp::TItemsComparableUoM), RUNTIME_CLASS(TAddOnUoMDerivate)},
        {RUNTIME_CLASS(erp::TItemsGoodsData), RUNTIME_CLASS(TAddOnItemsGoodsData)},
        {RUNTIME_CLASS(erp::TCustSuppBranches), RUNTIME_CLASS(TSediCustomerAddOn)},
        {RUNTIME_CLASS(erp::TItemsPriceLists), RUNTIME_CLASS(TItemsPriceListAddOn)},
        {RUNTIME_CLASS(erp::TInventoryEntriesDetail), RUNTIME_CLASS(TInvEntriesDetailAddOn)},
        {RUNTIME_CLASS(erp::TPurchaseDocDetail), RUNTIME_CLASS(TLogisticPurchaseDocAddOn)},
        {RUNTIME_CLASS(erp::TCustSuppSupplierOptions), RUNTIME_CLASS(TSupplierOptAddOn)},
        {RUNTIME_CLASS(erp::TItemsPurchaseBarCode), RUNTIME_CLASS(TItemsPurchaseBarCodeAddOn)},
        {RUNTIME_CLASS(erp::TSaleDocPymtSched), RUNTIME_CLASS(TSaleDocPymtSchedAddOn)},
    };
}

// The deposit control table is not catalogued, yet its classes must find their table.
const SqlTableRegistrar kDepositControlTable(TB_LIBRARY_NAMESPACE, RUNTIME_CLASS(TDepositControl));

// A crate balance a customer's branch holds: the stock row holds its balance still, at the
// branch's storage for the customer. Written "Table.Column", as the row is read with the
// branch's.
std::string BranchBalanceNotZero() {
    return "\"ERP_CustSuppBranches\".CustSuppType = " +
           std::to_string(static_cast<long long>(erp::enums::CustSuppCustomer)) + " AND " +
           erp::kinds::StockBalanceHeld();
}

// What the tables name: a use keeps the record it names; the rows that follow a record are
// its own data, or links its document clears, and go with it.
ReferencesDecl References() {
    constexpr RecordReference::Role kFollows = RecordReference::FOLLOWS;
    constexpr const char* kContainer = "container";
    return {
        {
            // An item is a container while its "Vuoto Vendite" is ticked: switching it off takes
            // the container away as a deletion would.
            {kContainer, "QV_SaleEmpty", {"Empty"}, "IsEmpty", 1LL},
            {"bill of containers", "QV_SaleEmptyBOM", {"EmptyBOM"}},
            {"wine code", "QV_WineCodes", {"WineCode"}},
            {"denomination", "QV_Denomination", {"Denomination"}},
        },
        {
            {erp::kinds::kInventoryReason,
             "QV_SaleDefault",
             {"DeliveryReason"},
             "sales empties parameters"},
            {erp::kinds::kInventoryReason,
             "QV_SaleDefault",
             {"ReturnReason"},
             "sales empties parameters"},
            {erp::kinds::kInventoryReason,
             "QV_SaleDefault",
             {"OneWayReason"},
             "sales empties parameters"},
            {erp::kinds::kInventoryReason,
             "QV_SaleDefault",
             {"InventoryReason"},
             "sales empties parameters"},
            {erp::kinds::kInventoryReason,
             "QV_SaleDefault",
             {"ReturnOnSaleReason"},
             "sales empties parameters"},
            {erp::kinds::kStorage, "QV_SaleDefault", {"EmptyStorage"}, "sales empties parameters"},
            {erp::kinds::kLedgerAccount,
             "QV_CustomerInfo",
             {"DepositOffset"},
             "customers' empties data"},
            {erp::kinds::kItem, "QV_SaleDefault", {"DepositItem"}, "sales empties parameters"},
            {erp::kinds::kItem, "QV_SaleDefault", {"ReturnEmpty"}, "sales empties parameters"},
            {erp::kinds::kItem, "QV_SaleEmpty", {"Empty"}, "container data", "", 0LL, "", kFollows},
            {erp::kinds::kItem, "QV_SaleEmptyBOM", {"EmptyBOM"}, "bills of containers"},
            {erp::kinds::kItem, "QV_SaleEmptyBOMDetail", {"Empty"}, "lines of bills of containers"},
            {"bill of containers",
             "QV_SaleEmptyBOMDetail",
             {"EmptyBOM"},
             "lines",
             "",
             0LL,
             "",
             kFollows},
            {erp::kinds::kItem, "QV_SaleEmptyMovDetail", {"Empty"}, "empties grid rows"},
            // What holds a container as one: the bills made of it, the crates of the empties
            // grids, the units of measure that carry it.
            {kContainer, "QV_SaleEmptyBOM", {"EmptyBOM"}, "bills of containers"},
            {kContainer, "QV_SaleEmptyBOMDetail", {"Empty"}, "lines of bills of containers"},
            {kContainer, "QV_SaleEmptyMovDetail", {"Empty"}, "empties grid rows"},
            {kContainer, "ERP_ItemsComparableUoM", {"Empty"}, "items' units"},
            // The crates a customer still has of it, at whichever storage: unticked under them,
            // the reports and the returns would no longer see them as crates.
            {kContainer,
             "ERP_ItemsStorageQty",
             {"Item"},
             "customers' crate balances",
             "SpecificatorType",
             static_cast<long long>(erp::enums::SpecificatorCustomer),
             "",
             RecordReference::HOLDS,
             false,
             "",
             "",
             erp::kinds::StockBalanceHeld()},
            {erp::kinds::kCustomer, "QV_SaleEmptyMovDetail", {"Customer"}, "empties grid rows"},
            {erp::kinds::kInventoryReason, "QV_SaleEmptyMov", {"DeliveryReason"}, "empties grids"},
            {erp::kinds::kInventoryReason, "QV_SaleEmptyMov", {"ReturnReason"}, "empties grids"},
            {erp::kinds::kInventoryReason, "QV_SaleEmptyMov", {"OneWayReason"}, "empties grids"},
            {erp::kinds::kStorage, "QV_SaleEmptyMov", {"StoragePhase1"}, "empties grids"},
            {erp::kinds::kStorage, "QV_SaleEmptyMov", {"StoragePhase2"}, "empties grids"},
            {erp::kinds::kItem,
             "QV_EmptyCustomer",
             {"Empty"},
             "customers' conditions",
             "",
             0LL,
             "",
             kFollows},
            {erp::kinds::kCustomer,
             "QV_EmptyCustomer",
             {"Customer"},
             "containers' customer conditions",
             "CustSuppType",
             static_cast<long long>(erp::enums::CustSuppCustomer)},
            {erp::kinds::kCustomer,
             "QV_CustomerInfo",
             {"Customer"},
             "customer information",
             "CustSuppType",
             static_cast<long long>(erp::enums::CustSuppCustomer),
             "",
             kFollows},
            {erp::kinds::kCustomer,
             "QV_ActiveDoc",
             {"Customer"},
             "active documents",
             "",
             0LL,
             "",
             kFollows},
            {erp::kinds::kItem, "QV_Wines", {"Item"}, "wine data", "", 0LL, "", kFollows},
            {erp::kinds::kStorage, "QV_TransportCost", {"Storage"}, "transport costs"},
            {erp::kinds::kItem, "QV_TransportCost", {"Empty"}, "transport costs"},
            {erp::kinds::kCustomer, "QV_InternalSSCC", {"Customer"}, "pallet labels"},
            {erp::kinds::kItem, "QV_InternalSSCCDetail", {"Item"}, "pallet label lines"},
            {erp::kinds::kSupplier, "QV_SupplierSSCC", {"Supplier"}, "supplier pallet labels"},
            {erp::kinds::kCustomer, "QV_SupplierSSCC", {"Customer"}, "supplier pallet labels"},
            {erp::kinds::kItem, "QV_SupplierSSCCDetail", {"Item"}, "supplier pallet label lines"},
            {erp::kinds::kSaleOrder,
             "QV_SaleOrdTransport",
             {"SaleOrdId"},
             "transport data",
             "",
             0LL,
             "",
             kFollows},
            {erp::kinds::kItem, "QV_SaleEmptyDue", {"Item"}, "empties postings still due"},
            {erp::kinds::kStorage, "QV_SaleEmptyDue", {"Storage"}, "empties postings still due"},
            {erp::kinds::kCustomer, "QV_SaleEmptyDue", {"Customer"}, "empties postings still due"},
            {erp::kinds::kItem,
             "ERP_ItemsComparableUoM",
             {"Empty"},
             "units of measure of other items",
             "",
             0LL,
             "Item"},
            {erp::kinds::kStorage, "ERP_CustSuppBranches", {"BranchStorage"}, "customer branches"},
            // With the empties kept per branch, a customer's crates at a branch's storage are the
            // branch's: the branch stays while they are there.
            {erp::kinds::kCustomerBranch,
             "ERP_ItemsStorageQty",
             {"Specificator", "ERP_CustSuppBranches.Branch"},
             "crate balances",
             "SpecificatorType",
             static_cast<long long>(erp::enums::SpecificatorCustomer),
             "",
             RecordReference::USE,
             false,
             "ERP_CustSuppBranches",
             "Storage=BranchStorage&Specificator=CustSupp",
             BranchBalanceNotZero()},
            // The pallet an item is issued on, and the pallet a line of a note, an order or a
            // quotation carries its goods on: a unit of the line's item.
            {erp::kinds::kItemUnit,
             "ERP_ItemsGoodsData",
             {"Item", "PalletIssueUoM"},
             "items' pallet issue units"},
            {erp::kinds::kItemUnit,
             "ERP_SaleDocDetail",
             {"Item", "Pallet"},
             "sales document lines"},
            {erp::kinds::kItemUnit, "ERP_SaleOrdDetails", {"Item", "Pallet"}, "sale order lines"},
            {erp::kinds::kItemUnit, "ERP_CustQuotasDetail", {"Item", "Pallet"}, "quotation lines"},
            {erp::kinds::kSupplier, "ERP_ItemsPurchaseBarCode", {"Supplier"}, "items' bar codes"},
            {"wine code", "QV_Wines", {"WineCode"}, "items' wine data"},
            {"denomination", "QV_Wines", {"Denomination"}, "items' wine data"},
            {erp::kinds::kSaleArea, "QV_TransportCost", {"Area"}, "transport costs"},
        }};
}

// What the fields may hold, held on every road that writes them.
std::vector<FieldRange> Ranges() {
    std::vector<FieldRange> ranges = {
        // Crates typed on the sales, order and quotation empties grids are counted, and each
        // becomes a posting's quantity.
        FieldRange::Of("QV_SaleEmptyMovDetail", "ManualDeliveredQty").Count(),
        FieldRange::Of("QV_SaleEmptyMovDetail", "ManualReturnedQty").Count(),
        FieldRange::Of("QV_SaleEmptyMovDetail", "Line").Count(),
        // A row's amounts are its values times the crates delivered less those taken back: a
        // document that takes more back than it delivers gives a credit, and so does its total.
        FieldRange::Any("QV_SaleEmptyMovDetail", "DepositTaxAmount",
                        "delivered less returned crates: a return gives a credit"),
        FieldRange::Any("QV_SaleEmptyMovDetail", "MarketListTaxAmount",
                        "delivered less returned crates: a return gives a credit"),
        FieldRange::Any("QV_SaleEmptyMov", "DepositTotAmount", "the sum of its rows' amounts"),
        FieldRange::Any("QV_SaleEmptyMov", "BeDepositTotAmount", "the sum of its rows' amounts"),
        FieldRange::Any("QV_SaleEmptyMov", "MarketListTotAmount", "the sum of its rows' amounts"),
        FieldRange::Any("QV_SaleEmptyMovDetail", "ReturnDate",
                        "the day the crates came back, before or after the document's date"),
        FieldRange::Of("QV_SaleDefault", "DepositStampsCharges").NonNegative(),
        FieldRange::Of("QV_SaleDefault", "CreditAmount").NonNegative(),
        // The stamp duty is charged on a deposit total in debit beyond the limit's size,
        // whichever sign the limit was typed with.
        FieldRange::Any("QV_SaleDefault", "DebitAmount", "read by its size, either sign"),
        FieldRange::Of("QV_EmptyCustomer", "MaxQtaEmpty").NonNegative(),
        FieldRange::Of("QV_Wines", "Liters").NonNegative(),
    };
    // A row's crates, as the lines bring them and with what was typed: a line that takes crates
    // back adds to the returned side, never below zero on the delivered one.
    for (const char* quantity :
         {"DeliveredQty", "ReturnedQty", "TotalDeliveredQty", "TotalReturnedQty"})
        ranges.push_back(FieldRange::Of("QV_SaleEmptyMovDetail", quantity).NonNegative());
    // What one container is worth, for the customer or for everyone, and a bill's lines: a
    // credit is the rows' sign, never the value's.
    for (const char* table :
         {"QV_SaleEmpty", "QV_EmptyCustomer", "QV_SaleEmptyMovDetail", "QV_SaleEmptyBOMDetail"})
        for (const char* value : {"DepositValue", "MarketListValue"})
            ranges.push_back(FieldRange::Of(table, value).NonNegative());
    for (const char* bill : {"Qty", "DepositTaxAmount", "MarketListTaxAmount"})
        ranges.push_back(FieldRange::Of("QV_SaleEmptyBOMDetail", bill).NonNegative());
    // The pallets of a sales, order or quotation line and of a pallet label are counted: each
    // is a container posted to the customer's balance, as the crates are.
    for (const char* lines : {"ERP_SaleDocDetail", "ERP_SaleOrdDetails", "ERP_CustQuotasDetail",
                              "QV_InternalSSCCDetail", "QV_SupplierSSCCDetail"})
        ranges.push_back(FieldRange::Of(lines, "PalletNo").Count());
    // A sales line's charges per unit come from its item's excise data; its net and its price
    // with the charges follow its unit value, which a deposit line taking crates back has
    // below zero.
    for (const char* charge : {"Conai", "InlandDuty", "MarkState", "Transport"})
        ranges.push_back(FieldRange::Of("ERP_SaleDocDetail", charge).NonNegative());
    for (const char* price : {"NetGoods", "SalePrice"})
        ranges.push_back(FieldRange::Any("ERP_SaleDocDetail", price,
                                         "it follows the line's unit value, below zero on a "
                                         "deposit line that takes crates back"));
    // The layers of a unit and the bottles on each layer.
    for (const char* layers : {"Layers", "BottleLayers"})
        ranges.push_back(FieldRange::Of("ERP_ItemsComparableUoM", layers).NonNegative());
    ranges.push_back(FieldRange::Of("ERP_ItemsComparableUoM", "TMC").Count());
    return ranges;
}

// The lines of one kind of sales document, whose excise a person may type.
DerivedRow SalesLineExcise(const char* table, const char* window, const char* document) {
    return DerivedRow::Of(table, window)
        .Identity({document, "SubId"})
        .Typed({"InlandDuty", "Conai", "Transport"})
        // The item's excise.
        .Reads({"QV_InlandDutyItems"});
}

// A row a person adds to a sales, order or quotation empties grid is the person's, named by its
// document and its container (the rows of one container are one row on every rebuild); of its
// values, the deposit and market-list ones follow the container and the customer's own record
// until the person types them.
std::vector<DerivedRow> Derived() {
    return {
        DerivedRow::Of("QV_SaleEmptyMovDetail", "ERP.Sales.Documents.DeliveryNotes")
            .Identity({"DocType", "Document_Id", "Empty"})
            .Typed({"DepositValue", "MarketListValue"})
            // The container's own values, and the customer's for it.
            .Reads({"ERP_Item", "ERP_ItemCustomers"}),
        // A sales line's excise follows its item's at every save of its document; the
        // excise, transport and conai a person types on the line are the person's, the line
        // named by its document and its own number.
        SalesLineExcise("ERP_SaleDocDetail", "ERP.Sales.Documents.DeliveryNotes", "SaleDocId"),
        SalesLineExcise("ERP_SaleOrdDetails", "ERP.Sales.Documents.SaleOrder", "SaleOrdId"),
        SalesLineExcise("ERP_CustQuotasDetail", "ERP.Sales.Documents.CustQuota", "CustQuotaId")};
}

}  // namespace

class AddOnInterface : public TableLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    AddOnInterface()
        : TableLibraryInterface(
              {CatalogEntries, HotLinkEntries, AddOnEntries, 28, References, Ranges, Derived}) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, TableLibraryInterface)

}  // namespace hubtables

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubtables::AddOnInterface)
