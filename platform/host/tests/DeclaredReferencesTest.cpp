// What names what, as every library of the manifest declares it: a record that a stored row
// names is not deleted, whichever library's table the row is in, and goes once the row is
// gone; and no column of any library that holds another record's code is left undeclared.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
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
};

std::string Container(const std::string& code, bool bill) {
    return R"({"header": {"ERP_Item_Item": ")" + code +
           R"(", "ERP_Item_BaseUoM": "NR", "QV_SaleEmpty_IsEmpty": true, "QV_SaleEmpty_IsBOM": )" +
           (bill ? "true" : "false") + "}}";
}

std::vector<UseCase> Cases() {
    const long long amount = 7012LL * 65536 + 1;
    return {
        {"ContainerInABill",
         {{{"doc", kItemsNs}, Container("BOTT", false)},
          {{"doc", kItemsNs}, Container("CASSA", true)},
          {{"doc", kBillsNs},
           R"({"header": {"QV_SaleEmptyBOM_EmptyBOM": "CASSA"}, "lines": [{"Empty": "BOTT"}]})"}},
         {{"doc", kItemsNs, "--key", "Item=BOTT", "--delete"}, ""},
         "item BOTT is in use and cannot be deleted: 1 lines of bills of containers name it",
         {{"doc", kBillsNs, "--key", "EmptyBOM=CASSA", "--delete"}, ""}},
        {"BillOfAnItem",
         {{{"doc", kItemsNs}, Container("CASSA", true)},
          {{"doc", kBillsNs}, R"({"header": {"QV_SaleEmptyBOM_EmptyBOM": "CASSA"}})"}},
         {{"doc", kItemsNs, "--key", "Item=CASSA", "--delete"}, ""},
         "item CASSA is in use and cannot be deleted: 1 bills of containers name it",
         {{"doc", kBillsNs, "--key", "EmptyBOM=CASSA", "--delete"}, ""}},
        {"ReasonInAUsersSalesDefaults",
         {{{"doc", kReasonsNs}, R"({"header": {"ERP_InventoryReasons_Reason": "RX"}})"},
          {{"doc", kUserDefaultsNs},
           R"({"header": {"ERP_UserDefaultSales_User": "anna",
               "ERP_UserDefaultSales_ReturnInventoryReason": "RX"}})"}},
         {{"doc", kReasonsNs, "--key", "Reason=RX", "--delete"}, ""},
         "inventory reason RX is in use and cannot be deleted: 1 users' sales defaults name it",
         {{"doc", kUserDefaultsNs, "--key", "User=anna", "--delete"}, ""}},
        {"DriverOfACargoPlan",
         {{{"doc", kDriversNs}, R"({"header": {"VE_Drivers_Driver": "D1"}})"},
          {{"doc", kVehiclesNs}, R"({"header": {"VE_Vehicles_Vehicle": "V1"}})"},
          {{"doc", kPlansNs},
           R"({"header": {"CP_CargoPlan_Vehicle": "V1", "CP_CargoPlan_Driver": "D1"}})"}},
         {{"doc", kDriversNs, "--key", "Driver=D1", "--delete"}, ""},
         "driver D1 is in use and cannot be deleted: 1 cargo plans name it",
         {{"doc", kPlansNs, "--key", "CargoPlan_Id=1", "--delete"}, ""}},
        {"CategoryOfAnAdvertisingItem",
         {{{"doc", kCategoriesNs},
           R"({"header": {"QV_AdvCategory_CatType": )" + std::to_string(amount) +
               R"(, "QV_AdvCategory_Category": "FR"}})"},
          {{"doc", kItemsNs},
           R"({"header": {"ERP_Item_Item": "FRIGOADV", "ERP_Item_BaseUoM": "NR",
               "QV_AdvItems_IsAdvertising": true, "QV_AdvItems_CatType": )" +
               std::to_string(amount) + R"(, "QV_AdvItems_Category": "FR"}})"}},
         {{"doc", kCategoriesNs, "--key", "Category=FR", "--delete"}, ""},
         "advertising category FR is in use and cannot be deleted: 1 advertising items name it",
         {{"doc", kItemsNs, "--key", "Item=FRIGOADV", "--delete"}, ""}},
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
    std::string Dump() const {
        SqlConnection company;
        company.Open(Db(), false);
        std::string dump;
        for (const auto& table :
             company.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
            const std::string name = std::get<std::string>(table[0]);
            dump += "[" + name + "]\n";
            for (const auto& row : company.Query("SELECT * FROM \"" + name + "\" ORDER BY rowid")) {
                nlohmann::json values = nlohmann::json::array();
                for (const DbValue& v : row)
                    std::visit([&](const auto& x) { values.push_back(x); }, v);
                dump += values.dump() + "\n";
            }
        }
        return dump;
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
    const std::string before = Dump();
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

// The columns whose name says they hold the code of a record of another table, and the few
// that hold free text on purpose.
class DeclaredReferencesSchemaTest : public ::testing::Test {};

TEST_F(DeclaredReferencesSchemaTest, EveryColumnNamingAnotherRecordIsDeclared) {
    TempFolder folder;
    const std::string db = (folder.Path() / "company.db").string();
    const ProgramRun init = ProgramRun::Of(TestLibraries::LibDir() / ".." / "bin" / "calicore",
                                           {"init", "--db", db}, folder.Path());
    ASSERT_EQ(init.exitCode, 0) << init.err;
    SqlConnection company;
    company.Open(db, false);
    LibraryLoader loader;
    loader.LoadManifest(TestLibraries::LibDir() / LibraryManifest::kFileName, &company);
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

}  // namespace
