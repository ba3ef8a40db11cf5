// The library as the host sees it: what it registers and the schema it brings.
#include <gtest/gtest.h>

#include "HaulTablesFixture.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/core/TCustSuppCustomerOptions.h"
#include "erp/core/TStorages.h"
#include "erp/items/TItemsComparableUoM.h"
#include "roviradavorov/dbl/TBranchesAddOn.h"
#include "roviradavorov/dbl/TCustomerOptAddOn.h"
#include "roviradavorov/dbl/TItemsCompUoMAddOn.h"
#include "roviradavorov/dbl/TStoragesAddOn.h"
#include "roviradavorov/dbl/TVehicles.h"
#include "tbges/CBaseApp.h"
#include "tboledb/CRTAddOnNewFieldsArray.h"
#include "testing/ModulesCompany.h"
#include "testing/SchemaCheck.h"

namespace {

using namespace haultables;
using haultest::kLibrary;

// Derives from a host record the library extends, to show that the extra columns go by the exact
// class and are not handed down to a subclass.
class DerivedStorages : public erp::TStorages {
    DECLARE_DYNCREATE(DerivedStorages)
};
IMPLEMENT_DYNCREATE(DerivedStorages, erp::TStorages)

// A record of another module that claims the turns' table.
class TOtherTurns : public SqlRecord {
    DECLARE_DYNCREATE(TOtherTurns)
public:
    // Binding ends at zero columns because the test needs just the table name: a catalog entry
    // made from this class takes CP_Turns first.
    TOtherTurns() : SqlRecord("CP_Turns") { EndBindData(0); }
};
IMPLEMENT_DYNCREATE(TOtherTurns, SqlRecord)

class HaulTablesInterfaceTest : public ::testing::Test {
protected:
    AddOnInterfaceObj& AddOn() {
        for (const auto& library : company.GetLoader().GetLibraries())
            if (library->GetNamespace().ToString() == kLibrary) return *library->GetAddOn();
        // The function returns a reference, so there is no null to hand back; the exception ends
        // the test with a message instead.
        throw std::runtime_error("HaulTables is not loaded");
    }
    // Names come back in catalog order, so comparing the vector checks order and count together. A
    // view would read as its name plus " (view)" and fail the match. Entries of other namespaces
    // are left out.
    static std::vector<std::string> CatalogTables(SqlConnection& connection) {
        std::vector<std::string> tables;
        for (const auto& e : connection.GetCatalog().GetEntries())
            if (e.ns.ToString().starts_with("Table.Calicore.RovirAdAvorov.Dbl."))
                tables.push_back(e.tableName + (e.kind == SqlCatalog::VIEW ? " (view)" : ""));
        return tables;
    }

    // gtest makes a new fixture object per test, so each test starts with its own company.
    ModulesCompany company{"HaulTables"};
};

TEST_F(HaulTablesInterfaceTest, EntersItsEightTablesInOrderAtRelease9) {
    const std::vector<std::string> expected = {
        "CP_CargoPlan", "CP_CargoPlanDetail", "CP_Turns",       "CP_VehicleTurns",
        "VE_Drivers",   "VE_Vehicles",        "VE_Expirations", "VE_VehicleExpirations"};
    EXPECT_EQ(CatalogTables(company.GetConnection()), expected);
    EXPECT_EQ(AddOn().AOI_DatabaseRelease(), 9);
}

TEST_F(HaulTablesInterfaceTest, ARefusedEntryStopsNoOtherAndMakesTheResultFalse) {
    SqlConnection other;
    // A second database has a catalog apart from the company's own, which already holds the eight
    // tables.
    other.Open((company.GetFolder() / "other.db").string());
    // Takes the name CP_Turns under another module's namespace, so the library's own entry for it
    // is refused. The prefix filter in CatalogTables keeps this entry out of the list compared
    // below.
    ASSERT_TRUE(other.RegisterCatalogEntry("", CTBNamespace("Table.Other.Module.Dbl.CP_Turns"),
                                           RUNTIME_CLASS(TOtherTurns), SqlCatalog::TABLE));
    CTBNamespace library(kLibrary);
    // One refusal out of eight is enough for a false result, yet the other seven must still be
    // entered, in their usual order with CP_Turns missing.
    EXPECT_FALSE(AddOn().AOI_RegisterTables(&other, "", &library));
    EXPECT_EQ(CatalogTables(other),
              (std::vector<std::string>{"CP_CargoPlan", "CP_CargoPlanDetail", "CP_VehicleTurns",
                                        "VE_Drivers", "VE_Vehicles", "VE_Expirations",
                                        "VE_VehicleExpirations"}));
    // A count of zero shows that a wait cursor begun during registration has been ended again,
    // even though an entry was refused.
    EXPECT_EQ(AfxGetBaseApp()->GetWaitCursorCount(), 0);

    // This connection is not opened, so registration must answer false and leave no entries at
    // all, rather than some of them.
    SqlConnection closed;
    EXPECT_FALSE(AddOn().AOI_RegisterTables(&closed, "", &library));
    EXPECT_TRUE(closed.GetCatalog().GetEntries().empty());
}

TEST_F(HaulTablesInterfaceTest, DeclaresFiveLookupsUnderTheirShortNames) {
    // Each declaration is flattened to its namespace and class, so one comparison covers names,
    // classes and order. Turns, for example, reads "HotKeyLink.Calicore.RovirAdAvorov.Dbl.Turns
    // HKLTurns".
    std::vector<std::string> declared;
    for (const auto& f : AddOn().GetDeclaredFunctions())
        declared.push_back(f->GetNamespace().ToString() + " " + f->GetClass()->m_lpszClassName);
    std::vector<std::string> expected;
    for (const char* name : {"CargoPlan", "Turns", "Drivers", "Vehicles", "Expirations"})
        expected.push_back(std::string("HotKeyLink.Calicore.RovirAdAvorov.Dbl.") + name + " HKL" +
                           name);
    EXPECT_EQ(declared, expected);
}

TEST_F(HaulTablesInterfaceTest, ExtraColumnsAnswerForTheFourHostClassesThemselvesOnly) {
    struct Case {
        const CRuntimeClass* asked;
        const CRuntimeClass* set;  // null for none
    };
    // The last three cases must give no set: a subclass of an extended class, a host class without
    // extra columns and a record of the library itself.
    const Case cases[] = {
        {RUNTIME_CLASS(erp::TItemsComparableUoM), RUNTIME_CLASS(TItemsCompUoMAddOn)},
        {RUNTIME_CLASS(erp::TCustSuppBranches), RUNTIME_CLASS(TBranchesAddOn)},
        {RUNTIME_CLASS(erp::TCustSuppCustomerOptions), RUNTIME_CLASS(TCustomerOptAddOn)},
        {RUNTIME_CLASS(erp::TStorages), RUNTIME_CLASS(TStoragesAddOn)},
        {RUNTIME_CLASS(DerivedStorages), nullptr},
        {RUNTIME_CLASS(erp::TCustSupp), nullptr},
        {RUNTIME_CLASS(TVehicles), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked->m_lpszClassName);
        // A new array per case keeps the size check below to what this one call added.
        CRTAddOnNewFieldsArray sets;
        std::string text;
        AddOn().AOI_AddOnNewColumns(c.asked, &sets, text, CTBNamespace(kLibrary));
        // An ASSERT is needed here because GetAt(0) below would otherwise be called on an empty
        // array.
        ASSERT_EQ(sets.GetSize(), c.set ? 1 : 0);
        if (c.set) {
            EXPECT_EQ(sets.GetAt(0)->GetAddOnFieldsClass(), c.set);
        }
    }
}

TEST_F(HaulTablesInterfaceTest, EveryRecordAndSetBindsExactlyTheColumnsOfItsTable) {
    // An empty list is the passing result; on a failure gtest prints the entries that Run
    // returned.
    EXPECT_EQ(SchemaCheck::Run(company.GetConnection()), std::vector<std::string>{});
    for (const char* column :
         {"NetWeight", "VehicleTurn", "DeliveryDay", "PartOfDay", "Distance", "Vehicle"}) {
        // A column counts as found once one of the four host tables has it, so VehicleTurn, which
        // belongs to two of the sets, passes on the first that shows it.
        bool found = false;
        for (const char* table : {"ERP_ItemsComparableUoM", "ERP_CustSuppBranches",
                                  "ERP_CustSuppCustomerOptions", "ERP_Storages"})
            found = found || !company.GetConnection()
                                  .Query("SELECT 1 FROM pragma_table_info(?) WHERE name = ?",
                                         {std::string(table), std::string(column)})
                                  .empty();
        EXPECT_TRUE(found) << column;
    }
}

TEST_F(HaulTablesInterfaceTest, BringsTheModuleToRelease9OnceOnly) {
    int seen = 0;
    for (const auto& r : company.GetReleases())
        if (r.module == "RovirAdAvorov") {
            // Counting all matches, instead of stopping at the first, lets the check below catch a
            // module that is listed twice.
            ++seen;
            EXPECT_EQ(r.release, 9);
            EXPECT_TRUE(r.upgraded);
        }
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(DatabaseRelease(company.GetConnection()).GetStored("Calicore", "RovirAdAvorov").first,
              9);
    // The names are compared with substr because LIKE would treat the underscore in 'CP_' as a
    // wildcard. SQLite sorts text by bytes by default, so PK_VE_VehicleExpirations comes before
    // PK_VE_Vehicles: "E" sorts ahead of "s".
    std::vector<std::string> keys;
    for (const auto& row : company.GetConnection().Query(
             "SELECT name FROM sqlite_master WHERE type = 'index' AND substr(name, 1, 3) = 'PK_' "
             "AND substr(tbl_name, 1, 3) IN ('CP_', 'VE_') ORDER BY name"))
        keys.push_back(std::get<std::string>(row[0]));
    EXPECT_EQ(keys,
              (std::vector<std::string>{"PK_CP_CargoPlan", "PK_CP_CargoPlanDetail", "PK_CP_Turns",
                                        "PK_CP_VehicleTurns", "PK_VE_Drivers", "PK_VE_Expirations",
                                        "PK_VE_VehicleExpirations", "PK_VE_Vehicles"}));
    // Running the upgrade again on a database already at its release must upgrade no module, and
    // the schema check after it must still find nothing to report.
    for (const auto& r :
         DatabaseRelease(company.GetConnection()).Run(company.GetLoader().GetDatabaseModules()))
        EXPECT_FALSE(r.upgraded) << r.module;
    EXPECT_EQ(SchemaCheck::Run(company.GetConnection()), std::vector<std::string>{});
}

}  // namespace
