// What names what, as every library of the manifest declares it: a record that a stored row
// names is not deleted, whichever library's table the row is in, and goes once the row is
// gone; and no column of any library that holds another record's code is left undeclared.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TempFolder.h"
#include "TestLibraries.h"
#include "host/LibraryLoader.h"
#include "host/LibraryManifest.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlConnection.h"
#include "testing/CalicoreScenario.h"

using ::testing::HasSubstr;

namespace {

using Words = std::vector<std::string>;

constexpr const char* kItemsNs = "ERP.Items.Documents.Items";
constexpr const char* kReasonsNs = "ERP.Inventory.Documents.InventoryReasons";
constexpr const char* kBillsNs = "Calicore.QVServer.Documents.AnagraficaDistinta";
constexpr const char* kUserDefaultsNs = "ERP.Sales.Documents.UserDefaultSales";
constexpr const char* kDriversNs = "Calicore.RovirAdAvorov.Documents.Drivers";
constexpr const char* kVehiclesNs = "Calicore.RovirAdAvorov.Documents.Vehicles";
constexpr const char* kPlansNs = "Calicore.RovirAdAvorov.Documents.CargoPlan";
constexpr const char* kTechniciansNs = "Calicore.Rizezudu.Documents.TecniciRizezudu";
constexpr const char* kInterventionsNs = "Calicore.Rizezudu.Documents.InterventiRizezudu";
constexpr const char* kCategoriesNs = "Calicore.VuvaradEzovovuzoviv.Documents.AdvCategory";
constexpr const char* kOrdersNs = "ERP.Sales.Documents.SaleOrder";
constexpr const char* kBranchPlantsNs = "Calicore.Rizezudu.Documents.ImpiantiSede";

struct Step {
    Words args;
    std::string json;
};

// One declared use: the rows that make it (the record named among them), the deletion it
// keeps from happening, and the step that takes the use away.
struct UseCase {
    std::string name;
    std::vector<Step> make;
    Step deletion;
    std::string reason;
    Step release;
    // The declarations the case walks: "kind: table.column".
    std::vector<std::string> walks;
};

std::string Container(const std::string& code, bool bill) {
    return R"({"header": {"ERP_Item_Item": ")" + code +
           R"(", "ERP_Item_BaseUoM": "NR", "QV_SaleEmpty_IsEmpty": true, "QV_SaleEmpty_IsBOM": )" +
           (bill ? "true" : "false") + "}}";
}

// The case's name, where a failure shows the case.
void PrintTo(const UseCase& use, std::ostream* out) {
    *out << use.name;
}

// A good lent free of charge, with one row of its intervention plan.
std::string LentGood(const std::string& intervention, const std::string& technician) {
    return R"({"header": {"ERP_Item_Item": "SPINA", "ERP_Item_BaseUoM": "PZ",
        "QV_FreeLoanItems_IsFreeLoan": true}, "grid": "DocVuoti",
        "lines": [{"Intervento": ")" +
           intervention + R"(", "Tecnico": ")" + technician +
           R"json(", "Intervento ogni (gg)": 30}]})json";
}

// An intervention of type PUL scheduled at the seeded customer's branch, and its removal.
std::string Scheduled(const std::string& technician) {
    return R"({"header": {"QV_BranchPlants_Customer": "BAR01", "QV_BranchPlants_Branch": "B1"},
        "grid": "InterventiSede",
        "lines": [{"Intervention": "PUL", "InterventionDate": "2026-03-12", "Technician": ")" +
           technician + R"(", "StartingHour": "08:00", "EndingHour": "09:00"}]})";
}

std::vector<UseCase> Cases() {
    const Step kUnscheduled = {
        {"doc", kBranchPlantsNs, "--key", "CustomerBranch=BAR01B1"},
        R"({"grid": "InterventiSede", "lines": [{"row": 1, "delete": true}]})"};
    const long long amount = 7012LL * 65536 + 1;
    return {
        {"ContainerInABill",
         {{{"doc", kItemsNs}, Container("BOTT", false)},
          {{"doc", kItemsNs}, Container("CASSA", true)},
          {{"doc", kBillsNs},
           R"({"header": {"QV_SaleEmptyBOM_EmptyBOM": "CASSA"}, "lines": [{"Empty": "BOTT"}]})"}},
         {{"doc", kItemsNs, "--key", "Item=BOTT", "--delete"}, ""},
         "item BOTT is in use and cannot be deleted: 1 line of bills of containers names it",
         {{"doc", kBillsNs, "--key", "EmptyBOM=CASSA", "--delete"}, ""},
         {"item: QV_SaleEmptyBOMDetail.Empty"}},
        {"BillOfAnItem",
         {{{"doc", kItemsNs}, Container("CASSA", true)},
          {{"doc", kBillsNs}, R"({"header": {"QV_SaleEmptyBOM_EmptyBOM": "CASSA"}})"}},
         {{"doc", kItemsNs, "--key", "Item=CASSA", "--delete"}, ""},
         "item CASSA is in use and cannot be deleted: 1 bill of containers names it",
         {{"doc", kBillsNs, "--key", "EmptyBOM=CASSA", "--delete"}, ""},
         {"item: QV_SaleEmptyBOM.EmptyBOM"}},
        {"ReasonInAUsersSalesDefaults",
         {{{"doc", kReasonsNs}, R"({"header": {"ERP_InventoryReasons_Reason": "RX"}})"},
          {{"doc", kUserDefaultsNs},
           R"({"header": {"ERP_UserDefaultSales_User": "anna",
               "ERP_UserDefaultSales_ReturnInventoryReason": "RX"}})"}},
         {{"doc", kReasonsNs, "--key", "Reason=RX", "--delete"}, ""},
         "inventory reason RX is in use and cannot be deleted: 1 users' sales default names it",
         {{"doc", kUserDefaultsNs, "--key", "User=anna", "--delete"}, ""},
         {"inventory reason: ERP_UserDefaultSales.ReturnInventoryReason"}},
        {"DriverOfACargoPlan",
         {{{"doc", kDriversNs}, R"({"header": {"VE_Drivers_Driver": "D1"}})"},
          {{"doc", kVehiclesNs}, R"({"header": {"VE_Vehicles_Vehicle": "V1"}})"},
          {{"doc", kPlansNs},
           R"({"header": {"CP_CargoPlan_Vehicle": "V1", "CP_CargoPlan_Driver": "D1"}})"}},
         {{"doc", kDriversNs, "--key", "Driver=D1", "--delete"}, ""},
         "driver D1 is in use and cannot be deleted: 1 cargo plan names it",
         {{"doc", kPlansNs, "--key", "CargoPlan_Id=1", "--delete"}, ""},
         {"driver: CP_CargoPlan.Driver"}},
        {"SaleOrderCarriedByACargoPlan",
         {{{"doc", kOrdersNs},
           R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
               "lines": [{"Item": "BIRRA66", "Qty": 12}]})"},
          {{"doc", kPlansNs},
           R"({"header": {"CP_CargoPlan_DeliveryDate": "2026-03-20"},
               "lines": [{"NROrdine": "1", "Position": 1}]})"}},
         {{"doc", kOrdersNs, "--key", "SaleOrdId=1", "--delete"}, ""},
         "sale order 1 is in use and cannot be deleted: 1 cargo plan line names it",
         {{"doc", kPlansNs, "--key", "CargoPlan_Id=1", "--delete"}, ""},
         {"sale order: CP_CargoPlanDetail.SaleOrd_Id"}},
        {"TechnicianOfAnInterventionType",
         {{{"doc", kTechniciansNs}, R"({"header": {"QV_Technicians_Technician": "T2"}})"},
          {{"doc", kInterventionsNs},
           R"({"header": {"QV_Interventions_Intervention": "PUL",
               "QV_Interventions_Technician": "T2"}})"}},
         {{"doc", kTechniciansNs, "--key", "Technician=T2", "--delete"}, ""},
         "technician T2 is in use and cannot be deleted: 1 intervention type names it",
         {{"doc", kInterventionsNs, "--key", "Intervention=PUL", "--delete"}, ""},
         {"technician: QV_Interventions.Technician"}},
        {"TechnicianOfAnItemsPlan",
         {{{"doc", kTechniciansNs}, R"({"header": {"QV_Technicians_Technician": "T2"}})"},
          {{"doc", kInterventionsNs}, R"({"header": {"QV_Interventions_Intervention": "PUL"}})"},
          {{"doc", kItemsNs}, LentGood("PUL", "T2")}},
         {{"doc", kTechniciansNs, "--key", "Technician=T2", "--delete"}, ""},
         "technician T2 is in use and cannot be deleted: 1 items' intervention plan names it",
         {{"doc", kItemsNs, "--key", "Item=SPINA", "--delete"}, ""},
         {"technician: QV_InterventionItems.Technician"}},
        {"InterventionTypeOfAnItemsPlan",
         {{{"doc", kInterventionsNs}, R"({"header": {"QV_Interventions_Intervention": "PUL"}})"},
          {{"doc", kItemsNs}, LentGood("PUL", "")}},
         {{"doc", kInterventionsNs, "--key", "Intervention=PUL", "--delete"}, ""},
         "intervention type PUL is in use and cannot be deleted: 1 items' intervention plan "
         "names it",
         {{"doc", kItemsNs, "--key", "Item=SPINA", "--delete"}, ""},
         {"intervention type: QV_InterventionItems.Intervention"}},
        {"TechnicianOfAScheduledIntervention",
         {{{"doc", kTechniciansNs}, R"({"header": {"QV_Technicians_Technician": "T2"}})"},
          {{"doc", kInterventionsNs}, R"({"header": {"QV_Interventions_Intervention": "PUL"}})"},
          {{"doc", kBranchPlantsNs}, Scheduled("T2")}},
         {{"doc", kTechniciansNs, "--key", "Technician=T2", "--delete"}, ""},
         "technician T2 is in use and cannot be deleted: 1 scheduled intervention names it",
         kUnscheduled,
         {"technician: QV_BranchInterventions.Technician"}},
        {"InterventionTypeOfAScheduledIntervention",
         {{{"doc", kInterventionsNs}, R"({"header": {"QV_Interventions_Intervention": "PUL"}})"},
          {{"doc", kBranchPlantsNs}, Scheduled("")}},
         {{"doc", kInterventionsNs, "--key", "Intervention=PUL", "--delete"}, ""},
         "intervention type PUL is in use and cannot be deleted: 1 scheduled intervention "
         "names it",
         kUnscheduled,
         {"intervention type: QV_BranchInterventions.Intervention"}},
        {"PalletOfAnItemsUnit",
         {{{"doc", kItemsNs}, Container("EPAL", false)},
          {{"doc", kItemsNs},
           R"({"header": {"ERP_Item_Item": "VINO", "ERP_Item_BaseUoM": "BT"},
               "grid": "ComparableUoM",
               "lines": [{"ComparableUoM": "PAL", "BaseUoMQty": 600, "PacksQty": 100,
                          "Empty": "EPAL"}]})"}},
         {{"doc", kItemsNs, "--key", "Item=EPAL", "--delete"}, ""},
         "item EPAL is in use and cannot be deleted: 1 unit of measure of other items names it",
         {{"doc", kItemsNs, "--key", "Item=VINO", "--delete"}, ""},
         {"item: ERP_ItemsComparableUoM.Empty"}},
        {"CategoryOfAnAdvertisingItem",
         {{{"doc", kCategoriesNs},
           R"({"header": {"QV_AdvCategory_CatType": )" + std::to_string(amount) +
               R"(, "QV_AdvCategory_Category": "FR"}})"},
          {{"doc", kItemsNs},
           R"({"header": {"ERP_Item_Item": "FRIGOADV", "ERP_Item_BaseUoM": "NR",
               "QV_AdvItems_IsAdvertising": true, "QV_AdvItems_CatType": )" +
               std::to_string(amount) + R"(, "QV_AdvItems_Category": "FR"}})"}},
         {{"doc", kCategoriesNs, "--key", "Category=FR", "--delete"}, ""},
         "advertising category FR is in use and cannot be deleted: 1 advertising item names it",
         {{"doc", kItemsNs, "--key", "Item=FRIGOADV", "--delete"}, ""},
         {"advertising category: QV_AdvItems.CatType,Category"}},
    };
}

class DeclaredReferencesTest : public ::testing::TestWithParam<UseCase> {
protected:
    // One seeded company for every case; each case works on its own copy.
    static void SetUpTestSuite() {
        s_pSeeded = new TempFolder;
        const ProgramRun seed = ProgramRun::Of(
            Program(), {"demo", "--seed", "--db", (s_pSeeded->Path() / "company.db").string()},
            s_pSeeded->Path());
        ASSERT_EQ(seed.exitCode, 0) << seed.err;
    }
    static void TearDownTestSuite() {
        delete s_pSeeded;
        s_pSeeded = nullptr;
    }
    void SetUp() override { std::filesystem::copy_file(s_pSeeded->Path() / "company.db", Db()); }
    static std::filesystem::path Program() {
        return TestLibraries::LibDir() / ".." / "bin" / "calicore";
    }
    std::string Db() const { return (m_Folder.Path() / "company.db").string(); }
    ProgramRun Calicore(const Step& step) {
        Words args = step.args;
        args.insert(args.end(), {"--db", Db(), "--date", "2026-03-10"});
        if (!step.json.empty()) {
            const auto file = m_Folder.Path() / ("step" + std::to_string(++m_Steps) + ".json");
            std::ofstream(file) << step.json;
            args.insert(args.end(), {"--json", file.string()});
        }
        return ProgramRun::Of(Program(), args, m_Folder.Path());
    }
    // Every row of every table, in a stable order.
    std::vector<std::vector<DbValue>> Dump() const {
        SqlConnection company;
        company.Open(Db(), false);
        return CalicoreScenario::Dump(company);
    }

    static TempFolder* s_pSeeded;
    TempFolder m_Folder;
    int m_Steps = 0;
};

TempFolder* DeclaredReferencesTest::s_pSeeded = nullptr;

TEST_P(DeclaredReferencesTest, ARecordANamingRowKeepsIsDeletedOnceTheRowIsGone) {
    const UseCase& use = GetParam();
    for (const Step& step : use.make) {
        const ProgramRun made = Calicore(step);
        ASSERT_EQ(made.exitCode, 0) << step.args[1] << ": " << made.err << made.out;
    }
    const auto before = Dump();
    ProgramRun run = Calicore(use.deletion);
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_THAT(run.err, HasSubstr(use.reason));
    EXPECT_EQ(Dump(), before) << "a refused deletion changes nothing";

    run = Calicore(use.release);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    run = Calicore(use.deletion);
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

INSTANTIATE_TEST_SUITE_P(EveryDeclaredUse, DeclaredReferencesTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// A fresh company with every library of the manifest loaded, for reading what they declare.
class DeclaredReferencesSchemaTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string db = (m_Folder.Path() / "company.db").string();
        const ProgramRun init = ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore",
                                               {"init", "--db", db}, m_Folder.Path());
        ASSERT_EQ(init.exitCode, 0) << init.err;
        m_Company.Open(db, false);
        m_Loader.LoadManifest(TestLibraries::LibDir() / LibraryManifest::kFileName, &m_Company);
    }

    TempFolder m_Folder;
    SqlConnection m_Company;
    LibraryLoader m_Loader;
};

// The columns whose name says they hold the code of a record of another table, and the few
// that hold free text on purpose.
TEST_F(DeclaredReferencesSchemaTest, EveryColumnNamingAnotherRecordIsDeclared) {
    SqlConnection& company = m_Company;
    const SqlCatalog& catalog = company.GetCatalog();

    // A column named so holds the code of an item, a customer, a supplier, a storage, a reason,
    // a technician, an intervention type, an advertising category, a vehicle, a driver, a turn,
    // an expiry type, a period, a register or a sale order.
    const std::regex naming(
        "Item|Empty|EmptyBOM|Customer|CustSupp|Supplier|.*Storage|Storage.*|.*Reason|"
        "Technician|QV_Technician|Intervention|Category|Vehicle|Driver|DriverVendor|"
        "VehicleTurn|ExpirationType|Period|RegisterType|SaleOrdId|SaleOrd_Id",
        std::regex::icase);
    // Free text on purpose: a code typed for the user's reference, not looked up anywhere.
    const std::set<std::string> notAReference = {};
    std::set<std::string> undeclared;
    for (const SqlCatalog::Entry& entry : catalog.GetEntries()) {
        if (entry.kind != SqlCatalog::TABLE) continue;
        for (const auto& column :
             company.Query("SELECT name FROM pragma_table_info(?)", {entry.tableName})) {
            const std::string name = std::get<std::string>(column[0]);
            // A flag (IsBranchStorage) names nothing.
            if (!std::regex_match(name, naming) || name.rfind("Is", 0) == 0) continue;
            const std::string where = entry.tableName + "." + name;
            if (notAReference.count(where)) continue;
            const bool ownKey = std::any_of(
                catalog.GetKinds().begin(), catalog.GetKinds().end(), [&](const RecordKind& k) {
                    return EqualNoCase(k.table, entry.tableName) &&
                           std::find(k.keyColumns.begin(), k.keyColumns.end(), name) !=
                               k.keyColumns.end();
                });
            const bool declared = std::any_of(
                catalog.GetReferences().begin(), catalog.GetReferences().end(),
                [&](const RecordReference& r) {
                    return EqualNoCase(r.table, entry.tableName) &&
                           std::find(r.columns.begin(), r.columns.end(), name) != r.columns.end();
                });
            if (!ownKey && !declared) undeclared.insert(where);
        }
    }
    EXPECT_THAT(undeclared, ::testing::IsEmpty())
        << "each column above names another record: declare it next to its table";
    // Every use is of a kind some library declares, on a catalogued table.
    for (const RecordReference& r : catalog.GetReferences()) {
        EXPECT_TRUE(catalog.Find(r.table)) << r.table;
        EXPECT_TRUE(std::any_of(catalog.GetKinds().begin(), catalog.GetKinds().end(),
                                [&](const RecordKind& k) { return k.kind == r.kind; }))
            << r.kind << " of " << r.table;
    }
}

std::string Declaration(const RecordReference& use) {
    std::string columns;
    for (const std::string& column : use.columns) columns += (columns.empty() ? "" : ",") + column;
    return use.kind + ": " + use.table + "." + columns;
}

// The uses no case above walks yet: each is listed here until one does, so what the walk
// leaves out is in sight.
const std::set<std::string>& NotYetWalked() {
    static const std::set<std::string> uses = {
        "commodity category: ERP_Item.CommodityCtg",
        "customer category: ERP_CustSuppCustomerOptions.Category",
        "customer: ERP_CustQuotas.CustSupp",
        "customer: ERP_InventoryEntries.CustSupp",
        "customer: ERP_ItemCustomers.Customer",
        "customer: ERP_SaleDoc.CustSupp",
        "customer: ERP_SaleDocDetail.Customer",
        "customer: ERP_SalesOrder.CustSupp",
        "customer: QV_AdvMaterial.Customer",
        "customer: QV_AdvMaterialDetail.Customer",
        "customer: QV_BranchAvailability.Customer",
        "customer: QV_BranchInterventions.Customer",
        "customer: QV_BranchPlants.Customer",
        "customer: QV_BranchProducts.Customer",
        "customer: QV_Contracts.Customer",
        "customer: QV_EmptyCustomer.Customer",
        "customer: QV_FreeLoanMoviments.Customer",
        "customer: QV_InternalSSCC.Customer",
        "customer: QV_SaleEmptyDue.Customer",
        "customer: QV_SaleEmptyMovDetail.Customer",
        "customer: QV_SupplierSSCC.Customer",
        "expiry type: VE_VehicleExpirations.ExpirationType",
        "inventory reason: ERP_InventoryEntries.Reason",
        "inventory reason: ERP_PurchaseDoc.Reason",
        "inventory reason: ERP_SaleDoc.InventoryReason",
        "inventory reason: ERP_SaleDoc.ReturnInventoryReason",
        "inventory reason: QV_FreeLoanDefault.DeliveryReason",
        "inventory reason: QV_FreeLoanDefault.InventoryReason",
        "inventory reason: QV_FreeLoanDefault.ReturnReason",
        "inventory reason: QV_FreeLoanDefault.SellReason",
        "inventory reason: QV_InlandDutyDoc.Reason",
        "inventory reason: QV_PurchaseDefault.DeliveryReason",
        "inventory reason: QV_PurchaseDefault.InventoryReason",
        "inventory reason: QV_PurchaseDefault.OneWayReason",
        "inventory reason: QV_PurchaseDefault.ReturnReason",
        "inventory reason: QV_PurchaseEmptyMov.DeliveryReason",
        "inventory reason: QV_PurchaseEmptyMov.OneWayReason",
        "inventory reason: QV_PurchaseEmptyMov.ReturnReason",
        "inventory reason: QV_SaleDefault.DeliveryReason",
        "inventory reason: QV_SaleDefault.InventoryReason",
        "inventory reason: QV_SaleDefault.OneWayReason",
        "inventory reason: QV_SaleDefault.ReturnOnSaleReason",
        "inventory reason: QV_SaleDefault.ReturnReason",
        "inventory reason: QV_SaleEmptyMov.DeliveryReason",
        "inventory reason: QV_SaleEmptyMov.OneWayReason",
        "inventory reason: QV_SaleEmptyMov.ReturnReason",
        "item: CP_CargoPlanDetail.Item",
        "item: ERP_CustQuotasDetail.Item",
        "item: ERP_InventoryEntriesDetail.Item",
        "item: ERP_ItemCustomers.Item",
        "item: ERP_ItemSuppliers.Item",
        "item: ERP_PurchaseDocDetail.Item",
        "item: ERP_PurchaseOrdDetails.Item",
        "item: ERP_SaleDocDetail.Item",
        "item: ERP_SaleOrdDetails.Item",
        "item: QV_AdvMaterialDetail.Item",
        "item: QV_AgreementsDefault.ItemBudget",
        "item: QV_BranchInterventions.Item",
        "item: QV_BranchProducts.Item",
        "item: QV_ContractDetail.Item",
        "item: QV_CustomerBudget.Item",
        "item: QV_EmptyAssociation.Empty",
        "item: QV_FreeLoanMoviments.Item",
        "item: QV_InlandDutyDoc.Item",
        "item: QV_InternalSSCCDetail.Item",
        "item: QV_ItemSuppAdminDiscounts.Item",
        "item: QV_ItemSuppCommDiscounts.Item",
        "item: QV_ItemSuppDiscounts.Item",
        "item: QV_PurchaseDefault.DepositItem",
        "item: QV_PurchaseDefault.InlandDutyItem",
        "item: QV_PurchaseEmptyBOM.EmptyBOM",
        "item: QV_PurchaseEmptyBOMDetail.Empty",
        "item: QV_PurchaseEmptyMovDetail.Empty",
        "item: QV_SaleDefault.DepositItem",
        "item: QV_SaleEmptyDue.Item",
        "item: QV_SaleEmptyMovDetail.Empty",
        "item: QV_SupplierSSCCDetail.Item",
        "item: QV_TransportCost.Empty",
        "movement reason: QV_InlandDutyReason.DischargeReason",
        "movement reason: QV_InlandDutyReason.MovementReason",
        "period: QV_Reformation.Period",
        "register: QV_InlandDutyReason.RegisterType",
        "sale order: ERP_InventoryEntriesDetail.SaleOrdId",
        "sale order: ERP_SaleDocDetail.SaleOrdId",
        "sales document: ERP_SaleDocDetail.ReferenceDocId",
        "storage: ERP_CustSuppBranches.BranchStorage",
        "storage: ERP_InventoryEntries.Storage",
        "storage: ERP_InventoryEntries.StoragePhase1",
        "storage: ERP_InventoryEntries.StoragePhase2",
        "storage: ERP_InventoryReasons.Storage",
        "storage: ERP_InventoryReasons.StoragePhase1",
        "storage: ERP_InventoryReasons.StoragePhase2",
        "storage: ERP_SaleDoc.Storage",
        "storage: QV_FreeLoanDefault.FreeLoanStorage",
        "storage: QV_PurchaseDefault.EmptyStorage",
        "storage: QV_PurchaseEmptyMov.StoragePhase1",
        "storage: QV_PurchaseEmptyMov.StoragePhase2",
        "storage: QV_SaleDefault.EmptyStorage",
        "storage: QV_SaleEmptyDue.Storage",
        "storage: QV_SaleEmptyMov.StoragePhase1",
        "storage: QV_SaleEmptyMov.StoragePhase2",
        "storage: QV_TransportCost.Storage",
        "storage: VE_Vehicles.Storage",
        "supplier: ERP_InventoryEntries.CustSupp",
        "supplier: ERP_ItemSuppliers.Supplier",
        "supplier: ERP_ItemsPurchaseBarCode.Supplier",
        "supplier: ERP_JournalEntries.CustSupp",
        "supplier: ERP_JournalEntriesTax.CustSupp",
        "supplier: ERP_PurchaseDoc.Supplier",
        "supplier: ERP_PurchaseDocDetail.Supplier",
        "supplier: ERP_PurchaseOrdDetails.Supplier",
        "supplier: ERP_PurchaseOrder.Supplier",
        "supplier: ERP_PyblsRcvbls.CustSupp",
        "supplier: ERP_SaleDoc.CustSupp",
        "supplier: QV_EmptyAssociation.Supplier",
        "supplier: QV_ItemSuppAdminDiscounts.Supplier",
        "supplier: QV_ItemSuppCommDiscounts.Supplier",
        "supplier: QV_ItemSuppDiscounts.Supplier",
        "supplier: QV_PurchaseEmpty.Supplier",
        "supplier: QV_PurchaseEmptyBOM.Supplier",
        "supplier: QV_PurchaseEmptyBOMDetail.Supplier",
        "supplier: QV_PurchaseEmptyMovDetail.Supplier",
        "supplier: QV_SuppCommDiscounts.Supplier",
        "supplier: QV_SupplierSSCC.Supplier",
        "supplier: VE_VehicleExpirations.Supplier",
        "tax-stamp reason: QV_InlandDutyReason.StripReason",
        "technician: ERP_SalesPeople.QV_Technician",
        "turn: CP_VehicleTurns.VehicleTurn",
        "turn: ERP_CustSuppBranches.VehicleTurn",
        "turn: ERP_CustSuppCustomerOptions.VehicleTurn",
        "vehicle: CP_CargoPlan.Vehicle",
    };
    return uses;
}

TEST_F(DeclaredReferencesSchemaTest, EveryDeclaredUseIsWalkedOrListedAsNotYetWalked) {
    std::set<std::string> walked;
    for (const UseCase& use : Cases()) walked.insert(use.walks.begin(), use.walks.end());
    std::set<std::string> declared, neither;
    for (const RecordReference& use : m_Company.GetCatalog().GetReferences()) {
        if (use.role != RecordReference::USE) continue;
        const std::string declaration = Declaration(use);
        declared.insert(declaration);
        if (!walked.count(declaration) && !NotYetWalked().count(declaration))
            neither.insert(declaration);
        EXPECT_FALSE(walked.count(declaration) && NotYetWalked().count(declaration))
            << declaration << " is walked: take it off the list of uses not yet walked";
    }
    for (const std::string& use : neither)
        ADD_FAILURE() << "\"" << use << "\": walk it with a case, or list it as not yet walked";
    for (const std::string& use : walked) EXPECT_TRUE(declared.count(use)) << use;
    for (const std::string& use : NotYetWalked()) EXPECT_TRUE(declared.count(use)) << use;
}

}  // namespace
