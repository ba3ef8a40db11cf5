// Master records named by other master records and settings: containers in bills and units,
// reasons in users' defaults, drivers and orders in cargo plans, technicians and intervention
// types in plans and schedules, advertising categories in items.
#include <string>
#include <vector>

#include "DeclaredUse.h"

namespace declared_uses {

// Builds the cases in which one master record is named by another record or by a setting, as plain
// data: nothing is run here. Small builders assemble the JSON sent on each step's input, and
// MasterRecordUses places the steps in the order a case needs: make the named record, make the one
// that names it, list the attempts to be refused, then undo the use. The texts are coupled by
// their codes, so a code changed in a builder must also change in the keys and expected messages
// of the cases that use it.
std::string Container(const std::string& code, bool bill) {
    return R"({"header": {"ERP_Item_Item": ")" + code +
           R"(", "ERP_Item_BaseUoM": "NR", "QV_SaleEmpty_IsEmpty": true, "QV_SaleEmpty_IsBOM": )" +
           (bill ? "true" : "false") + "}}";
}

namespace {

// The case files are built together, so names in this anonymous namespace can still clash with
// those of another case file. Keep each constant and helper name distinct across all of them.
constexpr const char* kBillsNs = "Calicore.QVServer.Documents.AnagraficaDistinta";
constexpr const char* kUserDefaultsNs = "ERP.Sales.Documents.UserDefaultSales";
constexpr const char* kDriversNs = "Calicore.RovirAdAvorov.Documents.Drivers";
// The technician on an intervention type is optional. Only the case about that field makes PUL
// with T2; the other technician cases make PUL without one, so that T2 is named by a single row
// and the expected message has a single count.
constexpr const char* kInterventionsNs = "Calicore.Rizezudu.Documents.InterventiRizezudu";
// A category is made with a type number and a code, and the advertising item repeats both, as the
// expected road "QV_AdvItems.CatType,Category" shows. The deletion step's key gives the code
// alone.
constexpr const char* kCategoriesNs = "Calicore.VuvaradEzovovuzoviv.Documents.AdvCategory";

// A good lent free of charge, counted in PZ, with one row of its intervention plan.
std::string LentGood(const std::string& intervention, const std::string& technician) {
    // The last literal needs its own delimiter, json, because the field name "Intervento ogni
    // (gg)" holds a closing parenthesis followed by a quote, which would end a plain raw string
    // there. The item code SPINA is fixed, and the cases release the use by deleting that item. An
    // empty technician is written as an empty "Tecnico" value, so the row names just the
    // intervention type. Both callers make the unit PZ and the type PUL beforehand.
    return R"({"header": {"ERP_Item_Item": "SPINA", "ERP_Item_BaseUoM": "PZ",
        "QV_FreeLoanItems_IsFreeLoan": true}, "grid": "DocVuoti",
        "lines": [{"Intervento": ")" +
           intervention + R"(", "Tecnico": ")" + technician +
           R"json(", "Intervento ogni (gg)": 30}]})json";
}

// An intervention of type PUL scheduled at the seeded customer's branch, and its removal.
std::string Scheduled(const std::string& technician) {
    // Customer BAR01 and branch B1 together form the key BAR01B1 by which kUnscheduled finds this
    // record again. The grid gets exactly one line, which is why the removal can address row 1.
    // PUL is fixed here, so a case has to make that type first; an empty technician leaves the
    // type as the one record under test.
    return R"({"header": {"QV_BranchPlants_Customer": "BAR01", "QV_BranchPlants_Branch": "B1"},
        "grid": "InterventiSede",
        "lines": [{"Intervention": "PUL", "InterventionDate": "2026-03-12", "Technician": ")" +
           technician + R"(", "StartingHour": "08:00", "EndingHour": "09:00"}]})";
}

}  // namespace

// Codes are pasted into the JSON without escaping, so pass only codes free of quotes and
// backslashes.
Step Unit(const std::string& code) {
    return NewRecord(kUnitsNs, R"("ERP_UnitsOfMeasure_UnitOfMeasure": ")" + code + "\"");
}

Step LedgerAccount(const std::string& code) {
    // NewRecord is handed header fields alone, without the braces around them. For CX the text is
    // "ERP_ChartOfAccounts_Account": "CX", "ERP_ChartOfAccounts_AccountType": "Balance sheet".
    return NewRecord(kChartOfAccountsNs,
                     R"("ERP_ChartOfAccounts_Account": ")" + code +
                         R"(", "ERP_ChartOfAccounts_AccountType": "Balance sheet")");
}

// Each case holds a name, the steps that make the records, the refusals and the steps that release
// the use. A refusal pairs a step with its expected message and the table and column through which
// the record is named. Cases that use SaleOrdId=1 or CargoPlan_Id=1 count on the document they
// make receiving number 1, so an earlier step making another such document would shift those keys.
std::vector<UseCase> MasterRecordUses() {
    // Shared by the two scheduled-intervention cases. It opens the branch by its key and deletes
    // row 1 of the grid, which ends the use while leaving the branch record itself in place.
    // Change it along with Scheduled if the branch or the number of lines there changes.
    const Step kUnscheduled = {
        {"doc", kBranchPlantsNs, "--key", "CustomerBranch=BAR01B1"},
        R"({"grid": "InterventiSede", "lines": [{"row": 1, "delete": true}]})"};
    // Evaluates to 459538433, since 7012 times 65536 is 459538432. The category and the
    // advertising item both print this same variable as an unquoted JSON number; were the two to
    // differ, the item would name another type and the expected count of 1 would not hold.
    const long long amount = 7012LL * 65536 + 1;
    // A container is also an item, so BOTT, CASSA and EPAL are each tried twice: clearing the
    // container flag must be refused in the container's words, deleting the item in the item's.
    // For EPAL the single row PAL of item VINO reads "1 item's unit" in the first message and "1
    // unit of measure of other items" in the second. CASSA is flagged as a bill because it heads
    // one, while BOTT is just a line in it. The deposit offset cases release by writing an empty
    // account, so the customer and supplier remain.
    return {
        {"ContainerInABill",
         {{{"doc", kItemsNs}, Container("BOTT", false)},
          {{"doc", kItemsNs}, Container("CASSA", true)},
          {{"doc", kBillsNs},
           R"({"header": {"QV_SaleEmptyBOM_EmptyBOM": "CASSA"}, "lines": [{"Empty": "BOTT"}]})"}},
         {{FlagOff("BOTT", "QV_SaleEmpty_IsEmpty"),
           "container BOTT is in use and cannot be deleted: 1 line of bills of containers names "
           "it",
           {"container: QV_SaleEmptyBOMDetail.Empty"}},
          {{{"doc", kItemsNs, "--key", "Item=BOTT", "--delete"}, ""},
           "item BOTT is in use and cannot be deleted: 1 line of bills of containers names it",
           {"item: QV_SaleEmptyBOMDetail.Empty"}}},
         {{{"doc", kBillsNs, "--key", "EmptyBOM=CASSA", "--delete"}, ""}}},
        {"BillOfAnItem",
         {{{"doc", kItemsNs}, Container("CASSA", true)},
          {{"doc", kBillsNs}, R"({"header": {"QV_SaleEmptyBOM_EmptyBOM": "CASSA"}})"}},
         {{FlagOff("CASSA", "QV_SaleEmpty_IsEmpty"),
           "container CASSA is in use and cannot be deleted: 1 bill of containers names it",
           {"container: QV_SaleEmptyBOM.EmptyBOM"}},
          {{{"doc", kItemsNs, "--key", "Item=CASSA", "--delete"}, ""},
           "item CASSA is in use and cannot be deleted: 1 bill of containers names it",
           {"item: QV_SaleEmptyBOM.EmptyBOM"}}},
         {{{"doc", kBillsNs, "--key", "EmptyBOM=CASSA", "--delete"}, ""}}},
        {"ReasonInAUsersSalesDefaults",
         {{{"doc", kReasonsNs}, R"({"header": {"ERP_InventoryReasons_Reason": "RX"}})"},
          {{"doc", kUserDefaultsNs},
           R"({"header": {"ERP_UserDefaultSales_User": "anna",
               "ERP_UserDefaultSales_ReturnInventoryReason": "RX"}})"}},
         {{{{"doc", kReasonsNs, "--key", "Reason=RX", "--delete"}, ""},
           "inventory reason RX is in use and cannot be deleted: 1 user's sales default names it",
           {"inventory reason: ERP_UserDefaultSales.ReturnInventoryReason"}}},
         {{{"doc", kUserDefaultsNs, "--key", "User=anna", "--delete"}, ""}}},
        {"DriverOfACargoPlan",
         {{{"doc", kDriversNs}, R"({"header": {"VE_Drivers_Driver": "D1"}})"},
          {{"doc", kVehiclesNs}, R"({"header": {"VE_Vehicles_Vehicle": "V1"}})"},
          {{"doc", kCargoPlansNs},
           R"({"header": {"CP_CargoPlan_Vehicle": "V1", "CP_CargoPlan_Driver": "D1"}})"}},
         {{{{"doc", kDriversNs, "--key", "Driver=D1", "--delete"}, ""},
           "driver D1 is in use and cannot be deleted: 1 cargo plan names it",
           {"driver: CP_CargoPlan.Driver"}}},
         {{{"doc", kCargoPlansNs, "--key", "CargoPlan_Id=1", "--delete"}, ""}}},
        {"SaleOrderCarriedByACargoPlan",
         {{{"doc", kSaleOrdersNs},
           R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
               "lines": [{"Item": "BIRRA66", "Qty": 12}]})"},
          {{"doc", kCargoPlansNs},
           R"({"header": {"CP_CargoPlan_DeliveryDate": "2026-03-20"},
               "lines": [{"NROrdine": "1", "Position": 1}]})"}},
         {{{{"doc", kSaleOrdersNs, "--key", "SaleOrdId=1", "--delete"}, ""},
           "sale order 1 is in use and cannot be deleted: 1 cargo plan line names it",
           {"sale order: CP_CargoPlanDetail.SaleOrd_Id"}}},
         {{{"doc", kCargoPlansNs, "--key", "CargoPlan_Id=1", "--delete"}, ""}}},
        {"TechnicianOfAnInterventionType",
         {{{"doc", kTechniciansNs}, R"({"header": {"QV_Technicians_Technician": "T2"}})"},
          {{"doc", kInterventionsNs},
           R"({"header": {"QV_Interventions_Intervention": "PUL",
               "QV_Interventions_Technician": "T2"}})"}},
         {{{{"doc", kTechniciansNs, "--key", "Technician=T2", "--delete"}, ""},
           "technician T2 is in use and cannot be deleted: 1 intervention type names it",
           {"technician: QV_Interventions.Technician"}}},
         {{{"doc", kInterventionsNs, "--key", "Intervention=PUL", "--delete"}, ""}}},
        {"TechnicianOfAnItemsPlan",
         {{{"doc", kTechniciansNs}, R"({"header": {"QV_Technicians_Technician": "T2"}})"},
          {{"doc", kInterventionsNs}, R"({"header": {"QV_Interventions_Intervention": "PUL"}})"},
          Unit("PZ"),
          {{"doc", kItemsNs}, LentGood("PUL", "T2")}},
         {{{{"doc", kTechniciansNs, "--key", "Technician=T2", "--delete"}, ""},
           "technician T2 is in use and cannot be deleted: 1 item's intervention plan names it",
           {"technician: QV_InterventionItems.Technician"}}},
         {{{"doc", kItemsNs, "--key", "Item=SPINA", "--delete"}, ""}}},
        {"InterventionTypeOfAnItemsPlan",
         {{{"doc", kInterventionsNs}, R"({"header": {"QV_Interventions_Intervention": "PUL"}})"},
          Unit("PZ"),
          {{"doc", kItemsNs}, LentGood("PUL", "")}},
         {{{{"doc", kInterventionsNs, "--key", "Intervention=PUL", "--delete"}, ""},
           "intervention type PUL is in use and cannot be deleted: 1 item's intervention plan "
           "names it",
           {"intervention type: QV_InterventionItems.Intervention"}}},
         {{{"doc", kItemsNs, "--key", "Item=SPINA", "--delete"}, ""}}},
        {"TechnicianOfAScheduledIntervention",
         {{{"doc", kTechniciansNs}, R"({"header": {"QV_Technicians_Technician": "T2"}})"},
          {{"doc", kInterventionsNs}, R"({"header": {"QV_Interventions_Intervention": "PUL"}})"},
          {{"doc", kBranchPlantsNs}, Scheduled("T2")}},
         {{{{"doc", kTechniciansNs, "--key", "Technician=T2", "--delete"}, ""},
           "technician T2 is in use and cannot be deleted: 1 scheduled intervention names it",
           {"technician: QV_BranchInterventions.Technician"}}},
         {kUnscheduled}},
        {"InterventionTypeOfAScheduledIntervention",
         {{{"doc", kInterventionsNs}, R"({"header": {"QV_Interventions_Intervention": "PUL"}})"},
          {{"doc", kBranchPlantsNs}, Scheduled("")}},
         {{{{"doc", kInterventionsNs, "--key", "Intervention=PUL", "--delete"}, ""},
           "intervention type PUL is in use and cannot be deleted: 1 scheduled intervention "
           "names it",
           {"intervention type: QV_BranchInterventions.Intervention"}}},
         {kUnscheduled}},
        {"PalletOfAnItemsUnit",
         {{{"doc", kItemsNs}, Container("EPAL", false)},
          Unit("PAL"),
          {{"doc", kItemsNs},
           R"({"header": {"ERP_Item_Item": "VINO", "ERP_Item_BaseUoM": "BT"},
               "grid": "ComparableUoM",
               "lines": [{"ComparableUoM": "PAL", "BaseUoMQty": 600, "PacksQty": 100,
                          "Empty": "EPAL"}]})"}},
         {{FlagOff("EPAL", "QV_SaleEmpty_IsEmpty"),
           "container EPAL is in use and cannot be deleted: 1 item's unit names it",
           {"container: ERP_ItemsComparableUoM.Empty"}},
          {{{"doc", kItemsNs, "--key", "Item=EPAL", "--delete"}, ""},
           "item EPAL is in use and cannot be deleted: 1 unit of measure of other items names it",
           {"item: ERP_ItemsComparableUoM.Empty"}}},
         {{{"doc", kItemsNs, "--key", "Item=VINO", "--delete"}, ""}}},
        {"CategoryOfAnAdvertisingItem",
         {{{"doc", kCategoriesNs},
           R"({"header": {"QV_AdvCategory_CatType": )" + std::to_string(amount) +
               R"(, "QV_AdvCategory_Category": "FR"}})"},
          {{"doc", kItemsNs},
           R"({"header": {"ERP_Item_Item": "FRIGOADV", "ERP_Item_BaseUoM": "NR",
               "QV_AdvItems_IsAdvertising": true, "QV_AdvItems_CatType": )" +
               std::to_string(amount) + R"(, "QV_AdvItems_Category": "FR"}})"}},
         {{{{"doc", kCategoriesNs, "--key", "Category=FR", "--delete"}, ""},
           "advertising category FR is in use and cannot be deleted: 1 advertising item names it",
           {"advertising category: QV_AdvItems.CatType,Category"}}},
         {{{"doc", kItemsNs, "--key", "Item=FRIGOADV", "--delete"}, ""}}},
        {"LedgerAccountOfACustomersDepositOffset",
         {LedgerAccount("CX"),
          {{"doc", kCustomersNs, "--key", "CustSupp=BAR01"},
           R"({"header": {"QV_CustomerInfo_DepositOffset": "CX"}})"}},
         {{Deletion(kChartOfAccountsNs, "Account=CX"),
           InUse("ledger account CX", "1 customer's empties data names it"),
           {"ledger account: QV_CustomerInfo.DepositOffset"}}},
         {{{"doc", kCustomersNs, "--key", "CustSupp=BAR01"},
           R"({"header": {"QV_CustomerInfo_DepositOffset": ""}})"}}},
        {"LedgerAccountOfASuppliersDepositOffset",
         {LedgerAccount("CX"),
          {{"doc", kSuppliersNs, "--key", "CustSupp=BIRRIFICIO"},
           R"({"header": {"QV_SupplierInfo_DepositOffset": "CX"}})"}},
         {{Deletion(kChartOfAccountsNs, "Account=CX"),
           InUse("ledger account CX", "1 supplier's empties data names it"),
           {"ledger account: QV_SupplierInfo.DepositOffset"}}},
         {{{"doc", kSuppliersNs, "--key", "CustSupp=BIRRIFICIO"},
           R"({"header": {"QV_SupplierInfo_DepositOffset": ""}})"}}},
    };
}

}  // namespace declared_uses
