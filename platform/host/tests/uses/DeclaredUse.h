#pragma once
// One declared use walked through the calicore program: the rows that make it (the record
// named among them), the deletions it keeps from happening, and the steps that take it away.
// The cases are grouped by the road that writes the naming rows.
#include <ostream>
#include <string>
#include <vector>

namespace declared_uses {

using Words = std::vector<std::string>;

// One run of the program: its arguments (before --db and --date) and the JSON it reads; "{folder}"
// in an argument is the case's folder. Two steps are no run: {"write", NAME} writes the JSON
// into the file NAME of the folder, and {"sqlite3"} runs it as SQL on the company (the customs'
// code lists, which the company loads and nothing in the system writes).
struct Step {
    Words args;
    std::string json;
};

// A deletion refused while the use stands: the text its reason holds, and the declarations
// ("kind: table.column") whose rows name the refused record.
struct Refusal {
    Step deletion;
    std::string reason;
    std::vector<std::string> walks;
};

struct UseCase {
    std::string name;
    std::vector<Step> make;
    std::vector<Refusal> refusals;
    // Once these ran, every refused deletion goes through, in order.
    std::vector<Step> release;
};

// The case's name, where a failure shows the case.
inline void PrintTo(const UseCase& use, std::ostream* out) {
    *out << use.name;
}

inline constexpr const char* kItemsNs = "ERP.Items.Documents.Items";
inline constexpr const char* kReasonsNs = "ERP.Inventory.Documents.InventoryReasons";
inline constexpr const char* kStoragesNs = "ERP.Inventory.Documents.Storages";
inline constexpr const char* kCustomersNs = "ERP.CustomersSuppliers.Documents.Customers";
inline constexpr const char* kSuppliersNs = "ERP.CustomersSuppliers.Documents.Suppliers";
inline constexpr const char* kNotesNs = "ERP.Sales.Documents.DeliveryNotes";
inline constexpr const char* kSaleOrdersNs = "ERP.Sales.Documents.SaleOrder";
inline constexpr const char* kBillOfLadingNs = "ERP.Purchases.Documents.BillOfLading";
inline constexpr const char* kInvoicesNs = "ERP.Sales.Documents.Invoice";
inline constexpr const char* kItemCustomersNs = "ERP.Items.Documents.ItemsCustomers";
inline constexpr const char* kItemSuppliersNs = "ERP.Items.Documents.ItemsSuppliers";
inline constexpr const char* kReturnsToSupplierNs = "ERP.Sales.Documents.ReturnToSupplier";
inline constexpr const char* kEntriesNs = "ERP.Inventory.Documents.InventoryEntries";
inline constexpr const char* kCommodityCtgNs = "ERP.Items.Documents.CommodityCtg";
inline constexpr const char* kSalesParametersNs = "Calicore.QVServer.Documents.CalicoreDefault";
inline constexpr const char* kVehiclesNs = "Calicore.RovirAdAvorov.Documents.Vehicles";
inline constexpr const char* kCargoPlansNs = "Calicore.RovirAdAvorov.Documents.CargoPlan";
inline constexpr const char* kTechniciansNs = "Calicore.Rizezudu.Documents.TecniciRizezudu";
inline constexpr const char* kBranchPlantsNs = "Calicore.Rizezudu.Documents.ImpiantiSede";
inline constexpr const char* kChartOfAccountsNs = "ERP.Accounting.Documents.ChartOfAccounts";
inline constexpr const char* kUnitsNs = "ERP.Items.Documents.UnitsOfMeasure";

// A new record of the document `ns`, of the header's fields (`"column": value, ...`).
inline Step NewRecord(const char* ns, const std::string& header) {
    return {{"doc", ns}, R"({"header": {)" + header + "}}"};
}

// The deletion of the record of `ns` that `key` names (`COLUMN=VALUE`).
inline Step Deletion(const char* ns, const std::string& key) {
    return {{"doc", ns, "--key", key, "--delete"}, ""};
}

// A new inventory reason that moves nothing.
inline Step Reason(const std::string& code) {
    return NewRecord(kReasonsNs, R"("ERP_InventoryReasons_Reason": ")" + code + "\"");
}

// The reason a deletion of `record` ("item BOTT") is refused for, of its `uses`.
inline std::string InUse(const std::string& record, const std::string& uses) {
    return record + " is in use and cannot be deleted: " + uses;
}

// The flag of the item `item` that makes it a record of a kind of its own ("QV_SaleEmpty_IsEmpty"
// for a container) switched off: refused, as the deletion of that record, while rows name it.
inline Step FlagOff(const std::string& item, const std::string& flag) {
    return {{"doc", kItemsNs, "--key", "Item=" + item},
            R"({"header": {")" + flag + R"(": false}})"};
}

// A unit of measure, entered before the items and lines counted in it.
Step Unit(const std::string& code);

// A balance-sheet ledger account, of the type the deposit offsets take.
Step LedgerAccount(const std::string& code);

// A returnable container item, a bill of containers when `bill`.
std::string Container(const std::string& code, bool bill);

// The cases of each road.
std::vector<UseCase> MasterRecordUses();
std::vector<UseCase> SalesDocumentUses();
std::vector<UseCase> SalesEmptiesUses();
std::vector<UseCase> PurchaseDocumentUses();
std::vector<UseCase> PurchaseEmptiesUses();
std::vector<UseCase> PlanAndAgreementUses();
std::vector<UseCase> LoanBranchAndAdvertisingUses();
std::vector<UseCase> ExciseAndVehicleUses();
std::vector<UseCase> LookedUpCodeUses();
std::vector<UseCase> DocumentCodeUses();
std::vector<UseCase> RowKindUses();

}  // namespace declared_uses
