// LendTables: the loan module's tables and view, their lookups and the technician column on
// the host's salespeople.
#include <string>

#include "erp/core/HostEnums.h"
#include "erp/core/RecordKinds.h"
#include "erp/core/TSalesPeople.h"
#include "rizezudu/dbl/HKLArticoliRizezudu.h"
#include "rizezudu/dbl/HKLContratti.h"
#include "rizezudu/dbl/HKLInterventiRizezudu.h"
#include "rizezudu/dbl/HKLItemsFreeLoan.h"
#include "rizezudu/dbl/HKLTecniciRizezudu.h"
#include "rizezudu/dbl/TBranchAvailability.h"
#include "rizezudu/dbl/TBranchInterventions.h"
#include "rizezudu/dbl/TBranchPlants.h"
#include "rizezudu/dbl/TBranchProducts.h"
#include "rizezudu/dbl/TContractDetail.h"
#include "rizezudu/dbl/TContracts.h"
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "rizezudu/dbl/TFreeLoanItems.h"
#include "rizezudu/dbl/TFreeLoanMovBranch.h"
#include "rizezudu/dbl/TFreeLoanMoviments.h"
#include "rizezudu/dbl/TInterventionItems.h"
#include "rizezudu/dbl/TInterventions.h"
#include "rizezudu/dbl/TSalesPeopleAddon.h"
#include "rizezudu/dbl/TSimHoursTechnicians.h"
#include "rizezudu/dbl/TTechnicianCosts.h"
#include "rizezudu/dbl/TTechnicians.h"
#include "rizezudu/dbl/VFreeLoanStorage.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TableLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace lendtables {

namespace {

std::vector<CatalogEntryDecl> CatalogEntries() {
    return {
        CatalogTable<TFreeLoanItems>(),       CatalogTable<TInterventionItems>(),
        CatalogTable<TFreeLoanDefault>(),     CatalogTable<TContracts>(),
        CatalogTable<TContractDetail>(),      CatalogTable<TBranchAvailability>(),
        CatalogTable<TBranchPlants>(),        CatalogTable<TInterventions>(),
        CatalogTable<TFreeLoanMoviments>(),   CatalogTable<TBranchInterventions>(),
        CatalogTable<TBranchProducts>(),      CatalogTable<TFreeLoanMovBranch>(),
        CatalogTable<TSimHoursTechnicians>(), CatalogTable<TTechnicians>(),
        CatalogTable<TTechnicianCosts>(),     CatalogView<VFreeLoanStorage>(),
    };
}

std::vector<HotLinkDecl> HotLinks() {
    return {
        {"ArticoliRizezudu", RUNTIME_CLASS(HKLArticoliRizezudu)},
        {"ItemsFreeLoan", RUNTIME_CLASS(HKLItemsFreeLoan)},
        {"TecniciRizezudu", RUNTIME_CLASS(HKLTecniciRizezudu)},
        {"InterventiRizezudu", RUNTIME_CLASS(HKLInterventiRizezudu)},
        {"Contratti", RUNTIME_CLASS(HKLContratti)},
    };
}

std::vector<AddOnFieldsDecl> AddOnFields() {
    return {{RUNTIME_CLASS(erp::TSalesPeople), RUNTIME_CLASS(TSalesPeopleAddon)}};
}

// What the tables name: a use keeps the record it names; the rows that follow a record are
// its own data, or links its document clears, and go with it.
ReferencesDecl References() {
    constexpr RecordReference::Role kFollows = RecordReference::FOLLOWS;
    constexpr const char* kLentGood = "lent good";
    ReferencesDecl declared = {
        {
            {"technician", "QV_Technicians", {"Technician"}},
            {"intervention type", "QV_Interventions", {"Intervention"}},
            // An item is lent free of charge while its loan flag is ticked: switching it off
            // takes the lent good away as a deletion would.
            {kLentGood, "QV_FreeLoanItems", {"Item"}, "IsFreeLoan", 1LL},
        },
        {
            {"technician", "QV_Interventions", {"Technician"}, "intervention types"},
            {erp::kinds::kItem,
             "QV_InterventionItems",
             {"Item"},
             "intervention plans",
             "",
             0LL,
             "",
             kFollows},
            {"intervention type",
             "QV_InterventionItems",
             {"Intervention"},
             "items' intervention plans"},
            {"technician", "QV_InterventionItems", {"Technician"}, "items' intervention plans"},
            {"intervention type",
             "QV_BranchInterventions",
             {"Intervention"},
             "scheduled interventions"},
            {"technician", "QV_BranchInterventions", {"Technician"}, "scheduled interventions"},
            {erp::kinds::kItem, "QV_BranchInterventions", {"Item"}, "scheduled interventions"},
            {erp::kinds::kCustomer,
             "QV_BranchInterventions",
             {"Customer"},
             "scheduled interventions"},
            {"technician",
             "QV_SimHoursTechnicians",
             {"Technician"},
             "simulated hours",
             "",
             0LL,
             "",
             kFollows},
            {"technician", "QV_TechnicianCosts", {"Technician"}, "costs", "", 0LL, "", kFollows},
            {"technician", "ERP_SalesPeople", {"QV_Technician"}, "salespeople"},
            {erp::kinds::kItem, "QV_FreeLoanItems", {"Item"}, "loan data", "", 0LL, "", kFollows},
            {erp::kinds::kInventoryReason,
             "QV_FreeLoanDefault",
             {"DeliveryReason"},
             "loan parameters"},
            {erp::kinds::kInventoryReason,
             "QV_FreeLoanDefault",
             {"ReturnReason"},
             "loan parameters"},
            {erp::kinds::kInventoryReason,
             "QV_FreeLoanDefault",
             {"InventoryReason"},
             "loan parameters"},
            {erp::kinds::kInventoryReason, "QV_FreeLoanDefault", {"SellReason"}, "loan parameters"},
            {erp::kinds::kStorage, "QV_FreeLoanDefault", {"FreeLoanStorage"}, "loan parameters"},
            {erp::kinds::kCustomer, "QV_Contracts", {"Customer"}, "loan contracts"},
            {erp::kinds::kItem, "QV_ContractDetail", {"Item"}, "loan contract lines"},
            {erp::kinds::kCustomer, "QV_BranchAvailability", {"Customer"}, "branch availabilities"},
            {erp::kinds::kCustomer, "QV_BranchPlants", {"Customer"}, "installed plants"},
            {erp::kinds::kCustomer, "QV_BranchProducts", {"Customer"}, "installed products"},
            {erp::kinds::kItem, "QV_BranchProducts", {"Item"}, "installed products"},
            {erp::kinds::kCustomer, "QV_FreeLoanMoviments", {"Customer"}, "loan movements"},
            {erp::kinds::kItem, "QV_FreeLoanMoviments", {"Item"}, "loan movements"},
            // What holds a lent good as one: its movements, contracts, plants and interventions.
            {kLentGood, "QV_FreeLoanMoviments", {"Item"}, "loan movements"},
            {kLentGood, "QV_ContractDetail", {"Item"}, "loan contract lines"},
            {kLentGood, "QV_BranchProducts", {"Item"}, "installed products"},
            {kLentGood, "QV_BranchInterventions", {"Item"}, "scheduled interventions"},
            // A branch of the customer: the plants installed there and all that goes with them.
            {erp::kinds::kCustomerBranch,
             "QV_BranchAvailability",
             {"Customer", "Branch"},
             "branch availabilities"},
            {erp::kinds::kCustomerBranch,
             "QV_BranchPlants",
             {"Customer", "Branch"},
             "installed plants"},
            {erp::kinds::kCustomerBranch,
             "QV_BranchProducts",
             {"Customer", "Branch"},
             "installed products"},
            {erp::kinds::kCustomerBranch,
             "QV_BranchInterventions",
             {"Customer", "Branch"},
             "scheduled interventions"},
            {erp::kinds::kCustomerBranch,
             "QV_FreeLoanMoviments",
             {"Customer", "Branch"},
             "loan movements"},
            // The branch an inventory entry moves lent goods for (a note's entry takes the note's),
            // a branch of the entry's customer: the row is keyed by the entry's id.
            {erp::kinds::kCustomerBranch,
             "QV_FreeLoanMovBranch",
             {"ERP_InventoryEntries.CustSupp", "MovimenBranch"},
             "inventory entries",
             "ERP_InventoryEntries.CustSuppType",
             static_cast<long long>(erp::enums::InventoryCustSuppCustomer),
             "",
             RecordReference::USE,
             false,
             "ERP_InventoryEntries",
             "Document_Id=EntryId"},
        }};
    // Each of the twelve products a plant dispenses is an item of the host.
    for (int product = 1; product <= 12; ++product)
        declared.references.push_back({erp::kinds::kItem,
                                       "QV_BranchProducts",
                                       {"Product" + std::to_string(product)},
                                       "products of installed plants"});
    return declared;
}

// What the fields may hold, held on every road that writes them.
std::vector<FieldRange> Ranges() {
    std::vector<FieldRange> ranges = {
        // A technician's hourly costs apply from the start of their period to its end.
        FieldRange::Of("QV_TechnicianCosts", "EndingDate").NotBefore("StartingDate"),
        FieldRange::Any("QV_TechnicianCosts", "StartingDate", "its end is held not before it"),
        FieldRange::Of("QV_TechnicianCosts", "OrdinaryCost").NonNegative(),
        FieldRange::Of("QV_TechnicianCosts", "StraordinaryCost").NonNegative(),
        FieldRange::Any("ERP_SalesPeople", "QV_Technician",
                        "a technician's code: the salesperson's save refuses one that names "
                        "no technician"),
        // A branch is closed from its first day to its last, both included; a plant is
        // installed before it is ceased.
        FieldRange::Of("QV_BranchAvailability", "EndingDay").NotBefore("StartingDay"),
        FieldRange::Any("QV_BranchAvailability", "StartingDay", "its end is held not before it"),
        FieldRange::Of("QV_BranchProducts", "CessationDate").NotBefore("InstallationDate"),
        FieldRange::Any("QV_BranchProducts", "InstallationDate",
                        "its cessation is held not before it"),
        // An intervention is done before or after the day it was scheduled for.
        FieldRange::Any("QV_BranchInterventions", "InterventionDate",
                        "scheduled from the delivery and the item's plan, or typed"),
        FieldRange::Any("QV_BranchInterventions", "ExeDate",
                        "the day it was done, early or late against its schedule"),
        FieldRange::Of("QV_BranchInterventions", "InterventionId").Count(),
        // Typed by the days between two interventions and the days they may be late.
        FieldRange::Of("QV_InterventionItems", "Interval").Count(),
        FieldRange::Of("QV_InterventionItems", "NotFurther").Count(),
        // Given the delivery note's date, or typed: an expiry and a return typed on the contract
        // stay while its date follows the note's, which an edit moves.
        FieldRange::Any("QV_Contracts", "ContractDate", "the delivery note's date"),
        FieldRange::Any("QV_Contracts", "DocDate", "the delivery note's date"),
        FieldRange::Any("QV_Contracts", "ExpirationDate",
                        "typed on the contract, whose date follows its delivery note"),
        FieldRange::Any("QV_Contracts", "ReturnDate", "the latest of its lines' returns"),
        FieldRange::Any("QV_ContractDetail", "ReturnDate",
                        "the return document's date, whichever the note's date"),
        // A contract copies its delivery note's lines, which a return on sale takes back.
        FieldRange::Any("QV_ContractDetail", "Qty", "the delivery note line's quantity"),
        FieldRange::Any("QV_ContractDetail", "LineAmount", "the delivery note line's amount"),
        FieldRange::Any("QV_Contracts", "TotContract", "the sum of its lines' amounts"),
        FieldRange::Of("QV_ContractDetail", "UnitValue").NonNegative(),
        FieldRange::Of("QV_FreeLoanItems", "Amortization").NonNegative(),
        // A movement copies its inventory entry's or its note's line, whose correction may be
        // negative; its action says which way the good goes.
        FieldRange::Any("QV_FreeLoanMoviments", "Qty", "the entry line's quantity"),
        FieldRange::Any("QV_FreeLoanMoviments", "PlantDate", "the entry's or the note's date"),
    };
    // Lines are numbered from 1 in the order of their grid.
    for (const char* lines : {"QV_BranchAvailability", "QV_ContractDetail", "QV_InterventionItems"})
        ranges.push_back(FieldRange::Of(lines, "Line").Count());
    // Times of the day and a duration under a day, in seconds.
    for (const char* hour : {"StartingHour", "EndingHour"})
        ranges.push_back(FieldRange::Of("QV_BranchInterventions", hour).TimeOfDay());
    const double lastSecond = 24 * 60 * 60 - 1;
    ranges.push_back(
        FieldRange::Of("QV_InterventionItems", "Hours").Whole().AtLeast(0).AtMost(lastSecond));
    return ranges;
}

// The rows the loan hooks derive from delivery notes and inventory entries, which people then
// work on in the plants and the contracts windows.
std::vector<DerivedRow> Derived() {
    return {
        // An intervention is the good's (the document that delivered it, its item and serial,
        // and its own line there) and the plan row's that gave it; when and by whom it is
        // done, and what became of it, are the person's, who may also delete it or change its
        // type.
        DerivedRow::Of("QV_BranchInterventions", "Calicore.Rizezudu.Documents.ImpiantiSede")
            .Identity({"SourceId", "Item", "IdNumber", "PlanLine", "GoodLineId"})
            .OwnId("InterventionId")
            .Typed({"InterventionDate", "Month", "FiscalYear", "Technician", "DescriTechnician",
                    "StartingHour", "EndingHour", "IsExecuted", "ExeDate", "IsExpired",
                    "IsCancelled", "IsStraordinary", "Notes"})
            .Does(DerivedRow::Act::Deleted)
            .Does(DerivedRow::Act::Retyped, "Intervention")
            .Does(DerivedRow::Act::Cancelled, "IsCancelled")
            // The plan of the good's item (LoanPlants::Planned), the branch's closing periods
            // (LoanPlants::ClosingPeriod) and the weekdays it may be closed on, the branch's
            // own or the customer's for a good delivered to no branch
            // (DImpiantiSede::CheckChiusura).
            .Reads({"QV_InterventionItems", "QV_BranchAvailability", "ERP_CustSuppBranches",
                    "QV_CustomerInfo"})
            .WhenGone(DerivedRow::Gone::Kept),
        // A contract is its delivery note's; its return by hand, expiry, notes and whether it
        // is disabled are typed on it.
        DerivedRow::Of("QV_Contracts", "Calicore.Rizezudu.Documents.Contratti")
            .Identity({"Doc_Id"})
            .Typed({"IsRendered", "ReturnDate", "ExpirationDate", "IsDisabled", "Notes"})
            .Does(DerivedRow::Act::Returned, "IsRendered")
            .WhenGone(DerivedRow::Gone::Kept),
    };
}

}  // namespace

class AddOnInterface : public TableLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    AddOnInterface()
        : TableLibraryInterface(
              {CatalogEntries, HotLinks, AddOnFields, 10, References, Ranges, Derived}) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, TableLibraryInterface)

}  // namespace lendtables

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(lendtables::AddOnInterface)
