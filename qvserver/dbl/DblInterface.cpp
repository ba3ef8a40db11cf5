// HubTables: the base module's tables, lookups and extra columns on host tables.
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

}  // namespace

class AddOnInterface : public TableLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    AddOnInterface() : TableLibraryInterface({CatalogEntries, HotLinkEntries, AddOnEntries, 28}) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, TableLibraryInterface)

}  // namespace hubtables

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubtables::AddOnInterface)
