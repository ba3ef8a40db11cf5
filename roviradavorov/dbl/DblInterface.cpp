// HaulTables: the loading-plan module's fleet, turns and cargo plans, and its delivery columns
// on host tables.
#include "erp/core/HostEnums.h"
#include "erp/core/RecordKinds.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/core/TCustSuppCustomerOptions.h"
#include "erp/core/TStorages.h"
#include "erp/items/TItemsComparableUoM.h"
#include "roviradavorov/dbl/HKLCargoPlan.h"
#include "roviradavorov/dbl/HKLDrivers.h"
#include "roviradavorov/dbl/HKLExpirations.h"
#include "roviradavorov/dbl/HKLTurns.h"
#include "roviradavorov/dbl/HKLVehicles.h"
#include "roviradavorov/dbl/TBranchesAddOn.h"
#include "roviradavorov/dbl/TCargoPlan.h"
#include "roviradavorov/dbl/TCargoPlanDetail.h"
#include "roviradavorov/dbl/TCustomerOptAddOn.h"
#include "roviradavorov/dbl/TDrivers.h"
#include "roviradavorov/dbl/TExpirations.h"
#include "roviradavorov/dbl/TItemsCompUoMAddOn.h"
#include "roviradavorov/dbl/TStoragesAddOn.h"
#include "roviradavorov/dbl/TTurns.h"
#include "roviradavorov/dbl/TVehicleExpirations.h"
#include "roviradavorov/dbl/TVehicleTurns.h"
#include "roviradavorov/dbl/TVehicles.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TableLibraryInterface.h"
#include "tbges/TbLibrary.h"
#include "tboledb/FieldRange.h"

namespace haultables {

namespace {

std::vector<CatalogEntryDecl> CatalogEntries() {
    return {
        CatalogTable<TCargoPlan>(),   CatalogTable<TCargoPlanDetail>(),
        CatalogTable<TTurns>(),       CatalogTable<TVehicleTurns>(),
        CatalogTable<TDrivers>(),     CatalogTable<TVehicles>(),
        CatalogTable<TExpirations>(), CatalogTable<TVehicleExpirations>(),
    };
}

std::vector<HotLinkDecl> HotLinks() {
    return {
        {"CargoPlan", RUNTIME_CLASS(HKLCargoPlan)},     {"Turns", RUNTIME_CLASS(HKLTurns)},
        {"Drivers", RUNTIME_CLASS(HKLDrivers)},         {"Vehicles", RUNTIME_CLASS(HKLVehicles)},
        {"Expirations", RUNTIME_CLASS(HKLExpirations)},
    };
}

std::vector<AddOnFieldsDecl> AddOnFields() {
    return {
        {RUNTIME_CLASS(erp::TItemsComparableUoM), RUNTIME_CLASS(TItemsCompUoMAddOn)},
        {RUNTIME_CLASS(erp::TCustSuppBranches), RUNTIME_CLASS(TBranchesAddOn)},
        {RUNTIME_CLASS(erp::TCustSuppCustomerOptions), RUNTIME_CLASS(TCustomerOptAddOn)},
        {RUNTIME_CLASS(erp::TStorages), RUNTIME_CLASS(TStoragesAddOn)},
    };
}

// What the tables name: a use keeps the record it names; the rows that follow a record are
// its own data, or links its document clears, and go with it.
ReferencesDecl References() {
    constexpr RecordReference::Role kFollows = RecordReference::FOLLOWS;
    ReferencesDecl declarations{
        {
            {"vehicle", "VE_Vehicles", {"Vehicle"}},
            {"driver", "VE_Drivers", {"Driver"}},
            {"turn", "CP_Turns", {"VehicleTurn"}},
            {"expiry type", "VE_Expirations", {"Expiration"}},
        },
        {
            {"vehicle", "CP_CargoPlan", {"Vehicle"}, "cargo plans"},
            {"driver", "CP_CargoPlan", {"Driver"}, "cargo plans"},
            {erp::kinds::kSaleOrder, "CP_CargoPlanDetail", {"SaleOrd_Id"}, "cargo plan lines"},
            // The order line a plan line carries, by its identity: the refusal names the plan.
            {erp::kinds::kSaleOrderLine,
             "CP_CargoPlanDetail",
             {"SaleOrd_Id", "SaleOrdSubId"},
             "cargo plan lines",
             "",
             0LL,
             "",
             RecordReference::USE,
             false,
             "CP_CargoPlan",
             "CargoPlan_Id",
             "",
             "CP_CargoPlan.CargoPlanNo",
             "cargo plan"},
            {erp::kinds::kItem, "CP_CargoPlanDetail", {"Item"}, "cargo plan lines"},
            {"vehicle", "VE_Drivers", {"Vehicle"}, "drivers", "", 0LL, "", kFollows},
            {"driver", "VE_Vehicles", {"DriverVendor"}, "vehicles", "", 0LL, "", kFollows},
            {erp::kinds::kStorage, "VE_Vehicles", {"Storage"}, "vehicles"},
            {"vehicle", "ERP_Storages", {"Vehicle"}, "storages", "", 0LL, "", kFollows},
            {"vehicle", "CP_VehicleTurns", {"Vehicle"}, "turns", "", 0LL, "", kFollows},
            {"turn", "CP_VehicleTurns", {"VehicleTurn"}, "vehicles"},
            {"vehicle", "VE_VehicleExpirations", {"Vehicle"}, "expiry rows", "", 0LL, "", kFollows},
            {"expiry type", "VE_VehicleExpirations", {"ExpirationType"}, "expiry rows of vehicles"},
            {erp::kinds::kSupplier,
             "VE_VehicleExpirations",
             {"Supplier"},
             "expiry rows of vehicles"},
            {"turn", "ERP_CustSuppCustomerOptions", {"VehicleTurn"}, "customers"},
            {"turn", "ERP_CustSuppBranches", {"VehicleTurn"}, "customer branches"},
        },
        // An order line goes on one vehicle: two plans carrying it would deliver it twice. The
        // line is named by its identity, which the order's renumbering does not move.
        {{"CP_CargoPlanDetail",
          {"SaleOrd_Id", "SaleOrdSubId"},
          "the line of sale order id %s with sub-id %s is loaded on another cargo plan already"}}};
    // A plan has no customer of its own: it loads each order for the customer and ship-to
    // branch the order had when loaded (the distance and turn it was planned by are theirs),
    // and each of its lines shows its order's number. (Its lines follow the order's: a line
    // changed or taken away carries the plan along.)
    CarrierRule loaded{"ERP_SalesOrder",     "SaleOrdId",   "OrderNo",      "sale order",
                       "CP_CargoPlanDetail", "SaleOrd_Id",  "CargoPlan_Id", "CP_CargoPlan",
                       "CargoPlan_Id",       "CargoPlanNo", "cargo plan",   {}};
    loaded.kept = {"CustSupp", "ShipToBranch"};
    loaded.sameOnLines = {{"OrderNo", "SaleOrdNo"}};
    declarations.carriers = {loaded};
    return declarations;
}

// What the fields may hold, held on every road that writes them.
std::vector<FieldRange> Ranges() {
    std::vector<FieldRange> ranges = {
        // A unit's weight loads a vehicle; a customer's and a branch's distance order the
        // deliveries, and a plan's line keeps the one it was planned by.
        FieldRange::Of("ERP_ItemsComparableUoM", "NetWeight").NonNegative(),
        FieldRange::Of("ERP_CustSuppBranches", "Distance").Distance(),
        FieldRange::Of("ERP_CustSuppCustomerOptions", "Distance").Distance(),
        FieldRange::Of("CP_CargoPlanDetail", "Distance").Distance(),
        // A plan delivers on or after the day it is made.
        FieldRange::Of("CP_CargoPlan", "DeliveryDate").NotBefore("CargoPlanDate"),
        FieldRange::Any("CP_CargoPlan", "CargoPlanDate", "its delivery is held not before it"),
        // The position of the order line the plan line loads.
        FieldRange::Of("CP_CargoPlanDetail", "Position").Count(),
        // Days of warning before an expiry, and a vehicle's mileage.
        FieldRange::Of("VE_Expirations", "PreWarning").Count(),
        FieldRange::Of("VE_VehicleExpirations", "Kilometers").Count(),
        FieldRange::Any("VE_VehicleExpirations", "ExpirationDate",
                        "the day the insurance, tax or service falls due"),
    };
    // Lines are numbered from 1 in the order of their grid.
    for (const char* lines : {"CP_CargoPlanDetail", "CP_VehicleTurns", "VE_VehicleExpirations"})
        ranges.push_back(FieldRange::Of(lines, "Line").Count());
    // What a plan loads and what a vehicle carries: the orders' goods, their packs, weights and
    // volumes, never below nothing.
    for (const char* quantity : {"Qty", "NoOfPacks", "GrossWeight", "GrossVolume"})
        ranges.push_back(FieldRange::Of("CP_CargoPlanDetail", quantity).NonNegative());
    for (const char* total : {"TotGrossWeight", "TotGrossVolume"})
        ranges.push_back(FieldRange::Of("CP_CargoPlan", total).NonNegative());
    for (const char* capacity : {"GrossWeight", "GrossVolume"})
        ranges.push_back(FieldRange::Of("VE_Vehicles", capacity).NonNegative());
    return ranges;
}

}  // namespace

class AddOnInterface : public TableLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    AddOnInterface()
        : TableLibraryInterface({CatalogEntries, HotLinks, AddOnFields, 9, References, Ranges}) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, TableLibraryInterface)

}  // namespace haultables

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(haultables::AddOnInterface)
