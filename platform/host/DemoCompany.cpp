#include "host/DemoCompany.h"

#include <cstdio>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "host/CatalogRows.h"
#include "host/CompanySession.h"
#include "host/DocumentDescription.h"
#include "host/DocumentRun.h"
#include "host/HostError.h"
#include "host/LibraryLoader.h"
#include "host/RecordKey.h"
#include "tbgeneric/ApplicationContext.h"

using Json = nlohmann::ordered_json;

namespace {
constexpr const char* kItems = "ERP.Items.Documents.Items";
constexpr const char* kCustomers = "ERP.CustomersSuppliers.Documents.Customers";
constexpr const char* kDeliveryNotes = "ERP.Sales.Documents.DeliveryNotes";
// HubTables' container data; the class is found by name, as the host links no module.
constexpr const char* kContainerRecord = "Library.Calicore.QVServer.Dbl:TVuoti";
constexpr const char* kItemContainerTab = "Library.Calicore.QVServer.ItemsAddOns:CDAnagraficaVuoti";
constexpr const char* kParametersDocument = "Library.Calicore.QVServer.Documents:DCalicoreDefault";
constexpr const char* kParametersRecord = "Library.Calicore.QVServer.Dbl:TCalicoreDefault";
constexpr const char* kParameters = "Calicore.QVServer.Documents.CalicoreDefault";

constexpr long long kCustomer = 3211264;             // 49:0
constexpr long long kAddQuantity = 6291457;          // 96:1
constexpr long long kBalanceSheetAccount = 3080194;  // 47:2
constexpr const char* kDepositOffsetAccount = "CAUZ";

struct Container {
    const char* item;
    const char* description;
    double deposit;
};
constexpr Container kContainers[] = {{"CASSA12", "Crate for 12 bottles", 3.00},
                                     {"CASSA6", "Crate for 6 bottles", 2.00}};

struct Beverage {
    const char* item;
    const char* description;
    double price;
    int perCase;
    const char* container;  // the crate a case goes in
};
constexpr Beverage kBeverages[] = {{"BIRRA66", "Lager beer 66 cl", 1.10, 12, "CASSA12"},
                                   {"ACQUA1L", "Mineral water 1 l", 0.40, 6, "CASSA6"}};
// The item a return of empty crates is entered with (the parameters' "ReturnEmpty"), and its
// unit rows beyond its case of CASSA12: one for each other crate.
constexpr const char* kReturnItem = "RESOVUOTI";
struct ReturnUnit {
    const char* unit;
    int perCase;
    const char* container;
};
constexpr ReturnUnit kReturnUnits[] = {{"CS6", 6, "CASSA6"}};
// The item hooks' column of the item's units that names the crate of a unit.
constexpr const char* kUnitsContainerColumn = "Library.Calicore.QVServer.ItemsAddOns:CDUoMDerivate";

struct Customer {
    const char* code;
    const char* name;
    const char* city;
    const char* branch;  // empty for none
};
// The units the demo's items are counted in, entered before the items that name them.
struct Unit {
    const char* code;
    const char* description;
};
constexpr Unit kUnits[] = {{"NR", "Number"},
                           {"BT", "Bottle"},
                           {"CS", "Case"},
                           {"CS6", "Case of 6"}};
constexpr const char* kUnitsOfMeasure = "ERP.Items.Documents.UnitsOfMeasure";

constexpr Customer kCustomersData[] = {{"BAR01", "Bar Centrale", "Verona", "Piazza Bra"},
                                       {"ENO02", "Enoteca del Borgo", "Soave", ""}};

std::string StoredDate(int day, int month, int year) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d 00:00:00", year, month, day);
    return text;
}
}  // namespace

void DemoCompany::Seeded(const std::string& what, const std::function<bool()>& step) {
    bool stored = false;
    try {
        stored = step();
    } catch (const std::exception& e) {
        throw HostError("cannot seed " + what + ": " + HostError::Describe(e));
    }
    m_Out << (stored ? "stored   " : "present  ") << what << '\n';
}

Json DemoCompany::Enter(const std::string& documentNamespace, const Json& description) {
    DocumentRun run(*m_Company.GetLoader().GetCommandManager());
    return run.Run(documentNamespace, DocumentDescription::Parse(description.dump()));
}

void DemoCompany::Seed() {
    const CatalogRows rows(m_Company.GetConnection());
    SeedRecords(rows);
    SeedUnits(rows);
    SeedContainers(rows);
    SeedBeverages(rows);
    SeedParameters(rows);
    SeedCustomers(rows);
}

void DemoCompany::SeedRecords(const CatalogRows& rows) {
    const int year = ApplicationContext::Get().GetApplicationDate().Year();
    Seeded("fiscal year " + std::to_string(year), [&] {
        return rows.InsertIfMissing("TCompanyFiscalYears",
                                    {{"FiscalYear", year},
                                     {"FromDate", StoredDate(1, 1, year)},
                                     {"ToDate", StoredDate(31, 12, year)}},
                                    1);
    });
    // The balance-sheet account (47:2) that a customer's deposits are offset against.
    Seeded(std::string("ledger account ") + kDepositOffsetAccount, [&] {
        return rows.InsertIfMissing("TChartOfAccounts",
                                    {{"Account", std::string(kDepositOffsetAccount)},
                                     {"Description", std::string("Deposits on containers")},
                                     {"AccountType", kBalanceSheetAccount}},
                                    1);
    });
    for (const auto& [code, name] :
         {std::pair{"SEDE", "Main warehouse"}, std::pair{"VUOTI", "Empty containers yard"}})
        Seeded(std::string("storage ") + code, [&] {
            return rows.InsertIfMissing(
                "TStorages", {{"Storage", std::string(code)}, {"Description", std::string(name)}},
                1);
        });
    // A sale issues the goods from the main warehouse; returned empties enter the yard.
    Seeded(std::string("inventory reason ") + DemoCompany::kSaleReason, [&] {
        return rows.InsertIfMissing("TInventoryReasons",
                                    {{"Reason", std::string(DemoCompany::kSaleReason)},
                                     {"Description", std::string("Sale")},
                                     {"Phase1IssuedAction", kAddQuantity},
                                     {"Storage", std::string("SEDE")},
                                     {"StoragePhase1", std::string("SEDE")}},
                                    1);
    });
    // The empties a customer holds are kept in the yard under his code: delivered ones raise
    // his received quantity, returned ones his issued quantity.
    struct Reason {
        const char* code;
        const char* description;
        const char* action;
        const char* storage;
    };
    const Reason reasons[] = {
        {"CONSV", "Empty containers delivered", "Phase1ReceivedAction", kEmptiesStorage},
        {"RESV", "Empty containers returned", "Phase1IssuedAction", kEmptiesStorage},
        {kReturnReason, "Return from customer", "Phase1ReceivedAction", "SEDE"},
        // A bill of lading of this reason takes the goods bought into the main warehouse.
        {"ACQ", "Purchase", "Phase1ReceivedAction", "SEDE"}};
    for (const Reason& r : reasons)
        Seeded(std::string("inventory reason ") + r.code, [&] {
            return rows.InsertIfMissing("TInventoryReasons",
                                        {{"Reason", std::string(r.code)},
                                         {"Description", std::string(r.description)},
                                         {r.action, kAddQuantity},
                                         {"Storage", std::string(r.storage)},
                                         {"StoragePhase1", std::string(r.storage)}},
                                        1);
        });
}

void DemoCompany::SeedUnits(const CatalogRows& rows) {
    for (const Unit& u : kUnits)
        Seeded(std::string("unit of measure ") + u.code, [&] {
            if (rows.Exists("TUnitsOfMeasure", {{"UnitOfMeasure", std::string(u.code)}}))
                return false;
            Enter(kUnitsOfMeasure, {{"header",
                                     {{"ERP_UnitsOfMeasure_UnitOfMeasure", u.code},
                                      {"ERP_UnitsOfMeasure_Description", u.description}}}});
            return true;
        });
}

void DemoCompany::SeedParameters(const CatalogRows& rows) {
    if (!CatalogRows::IsLoaded(kParametersDocument)) return;
    // Entered through their document, as a new company's administrator does: a new
    // parameters row lets the documents that carry the empties grid be saved.
    Seeded("module parameters", [&] {
        if (rows.Exists(kParametersRecord, {{"Default_Id", 1LL}})) return false;
        Enter(kParameters, {{"header",
                             {{"QV_SaleDefault_EmptyStorage", kEmptiesStorage},
                              {"QV_SaleDefault_PacksUoMMoviment", true},
                              {"QV_SaleDefault_ContextDelivery", true},
                              {"QV_SaleDefault_ContextReturn", true},
                              {"QV_SaleDefault_DeliveryReason", "CONSV"},
                              {"QV_SaleDefault_ReturnReason", "RESV"},
                              {"QV_SaleDefault_ReturnOnSaleReason", kReturnReason},
                              {"QV_SaleDefault_ReturnEmpty", kReturnItem}}}});
        return true;
    });
}

void DemoCompany::SeedContainers(const CatalogRows& rows) {
    // With the item hooks loaded the item document keeps its container data on a tab of its
    // own; without them the data go straight into HubTables' table.
    const bool itemHooks = CatalogRows::IsLoaded(kItemContainerTab);
    for (const Container& c : kContainers) {
        Seeded(std::string("item ") + c.item, [&] {
            if (rows.Exists("TItem", {{"Item", std::string(c.item)}})) return false;
            Json header = {{"ERP_Item_Item", c.item},
                           {"ERP_Item_Description", c.description},
                           {"ERP_Item_BasePrice", c.deposit},
                           {"ERP_Item_BaseUoM", "NR"}};
            if (itemHooks) {
                header["QV_SaleEmpty_IsEmpty"] = true;
                header["QV_SaleEmpty_DepositValue"] = c.deposit;
                header["QV_SaleEmpty_IsDeposit"] = true;
            }
            Enter(kItems, {{"header", header}});
            return true;
        });
        if (itemHooks || !CatalogRows::IsLoaded(kContainerRecord)) continue;
        Seeded(std::string("container ") + c.item, [&] {
            return rows.InsertIfMissing(kContainerRecord,
                                        {{"Empty", std::string(c.item)},
                                         {"IsEmpty", 1LL},
                                         {"Description", std::string(c.description)},
                                         {"DepositValue", c.deposit},
                                         {"IsDeposit", 1LL}},
                                        1);
        });
    }
}

// A unit row of an item: a case of `perCase` base units, and the crate it goes in. The crate is
// a column HubTables adds to the item's units: typed on the row when the item hooks show it,
// else written after the item.
Json DemoCompany::UnitRow(const char* unit, int perCase, const char* container) {
    Json row = {
        {"ComparableUoM", unit}, {"ComparableQty", 1}, {"BaseUoMQty", perCase}, {"PacksQty", 1}};
    if (CatalogRows::IsLoaded(kUnitsContainerColumn)) row["Empty"] = container;
    return row;
}

void DemoCompany::WriteUnitContainer(const char* item, const char* unit, const char* container) {
    if (CatalogRows::IsLoaded(kUnitsContainerColumn) || !CatalogRows::IsLoaded(kContainerRecord))
        return;
    m_Company.GetConnection().Execute(
        "UPDATE ERP_ItemsComparableUoM SET Empty = ? WHERE Item = ? AND ComparableUoM = ?",
        {std::string(container), std::string(item), std::string(unit)});
}

void DemoCompany::SeedBeverages(const CatalogRows& rows) {
    for (const Beverage& b : kBeverages)
        Seeded(std::string("item ") + b.item, [&] {
            if (rows.Exists("TItem", {{"Item", std::string(b.item)}})) return false;
            Enter(kItems, {{"header",
                            {{"ERP_Item_Item", b.item},
                             {"ERP_Item_Description", b.description},
                             {"ERP_Item_BasePrice", b.price},
                             {"ERP_Item_BaseUoM", "BT"},
                             {"ERP_ItemsGoodsData_PacksUoM", "CS"},
                             {"ERP_Item_IsGood", true}}},
                           {"lines", {UnitRow("CS", b.perCase, b.container)}}});
            WriteUnitContainer(b.item, "CS", b.container);
            return true;
        });
    SeedReturnItem(rows);
}

// The item a return of empty crates is entered with stands for the crates, no good of its
// own: the empties-return batch books a crate through the unit row of this item that names
// it, so every crate has a row here.
void DemoCompany::SeedReturnItem(const CatalogRows& rows) {
    Seeded(std::string("item ") + kReturnItem, [&] {
        if (rows.Exists("TItem", {{"Item", std::string(kReturnItem)}})) return false;
        Enter(kItems, {{"header",
                        {{"ERP_Item_Item", kReturnItem},
                         {"ERP_Item_Description", "Empty crates taken back"},
                         {"ERP_Item_BasePrice", 0.0},
                         {"ERP_Item_BaseUoM", "BT"},
                         {"ERP_ItemsGoodsData_PacksUoM", "CS"},
                         {"ERP_Item_IsGood", false}}},
                       {"lines", {UnitRow("CS", 12, "CASSA12")}}});
        WriteUnitContainer(kReturnItem, "CS", "CASSA12");
        return true;
    });
    for (const ReturnUnit& u : kReturnUnits)
        Seeded(std::string("unit ") + u.unit + " of " + kReturnItem + " for " + u.container, [&] {
            if (rows.Exists("TItemsComparableUoM", {{"Item", std::string(kReturnItem)},
                                                    {"ComparableUoM", std::string(u.unit)}}))
                return false;
            DocumentRun run(*m_Company.GetLoader().GetCommandManager());
            run.Edit(kItems, *RecordKey::Parse(std::string("Item=") + kReturnItem),
                     DocumentDescription::Parse(
                         Json({{"lines", {UnitRow(u.unit, u.perCase, u.container)}}}).dump()));
            if (!run.GetFailure().empty()) throw HostError(run.GetFailure());
            WriteUnitContainer(kReturnItem, u.unit, u.container);
            return true;
        });
}

void DemoCompany::SeedCustomers(const CatalogRows& rows) {
    for (const Customer& c : kCustomersData)
        Seeded(std::string("customer ") + c.code, [&] {
            if (rows.Exists("TCustSupp",
                            {{"CustSuppType", kCustomer}, {"CustSupp", std::string(c.code)}}))
                return false;
            Json description = {{"header",
                                 {{"ERP_CustSupp_CustSupp", c.code},
                                  {"ERP_CustSupp_CompanyName", c.name},
                                  {"ERP_CustSupp_City", c.city}}}};
            if (*c.branch)
                description["lines"] = {
                    {{"Branch", "B1"}, {"CompanyName", std::string(c.name) + " - " + c.branch}}};
            Enter(kCustomers, description);
            return true;
        });
}
