// The library as the host sees it: what it registers and the schema it brings.
#include <gtest/gtest.h>

#include "erp/core/TSalesPeople.h"
#include "erp/core/TStorages.h"
#include "rizezudu/dbl/TFreeLoanItems.h"
#include "rizezudu/dbl/TSalesPeopleAddon.h"
#include "tbges/CBaseApp.h"
#include "tboledb/CRTAddOnNewFieldsArray.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/SchemaCheck.h"

namespace {

using namespace lendtables;

// Loads a company with the library and checks what the host receives from it: catalogue entries,
// declared lookups, the column added to salespeople, the schema and its release. AddOn finds the
// library's interface object among the loaded libraries, and CatalogTables reduces a connection's
// catalogue to this library's tables for comparison with kTables. Some tests inspect the state
// that loading left behind, while others call the interface again with connections or record
// classes of their own. The company is a fixture member, so each test constructs a new one.
const char* const kLibrary = "Library.Calicore.Rizezudu.Dbl";

// Stands for a class that is a TSalesPeople by inheritance without being that exact class, which
// the column test needs to tell the two apart.
class DerivedSalesPeople : public erp::TSalesPeople {
    DECLARE_DYNCREATE(DerivedSalesPeople)
};
IMPLEMENT_DYNCREATE(DerivedSalesPeople, erp::TSalesPeople)

// A record of another library that claims the plants header's name.
class TOtherPlants : public SqlRecord {
    DECLARE_DYNCREATE(TOtherPlants)
public:
    // Binds no columns, since the test that uses it only needs a record class holding this table
    // name.
    TOtherPlants() : SqlRecord("QV_BranchPlants") { EndBindData(0); }
};
IMPLEMENT_DYNCREATE(TOtherPlants, SqlRecord)

class LendTablesInterfaceTest : public ::testing::Test {
protected:
    // Throws when no loaded library has the namespace, which fails the calling test with this
    // message instead of handing it a reference to nothing.
    AddOnInterfaceObj& AddOn() {
        for (const auto& library : company.GetLoader().GetLibraries())
            if (library->GetNamespace().ToString() == kLibrary) return *library->GetAddOn();
        throw std::runtime_error("LendTables is not loaded");
    }
    // Keeps the catalogue's own order and drops entries outside this library's namespace, such as
    // the host's tables. The suffix on views lets one list of strings state both name and kind.
    static std::vector<std::string> CatalogTables(SqlConnection& connection) {
        std::vector<std::string> tables;
        for (const auto& e : connection.GetCatalog().GetEntries())
            if (e.ns.ToString().starts_with("Table.Calicore.Rizezudu.Dbl."))
                tables.push_back(e.tableName + (e.kind == SqlCatalog::VIEW ? " (view)" : ""));
        return tables;
    }

    ModulesCompany company{"LendTables"};
};

// Order counts, because the lists are compared element by element: a newly registered table
// belongs here at its place of registration. The view comes last, after the fifteen tables.
const std::vector<std::string> kTables = {"QV_FreeLoanItems",       "QV_InterventionItems",
                                          "QV_FreeLoanDefault",     "QV_Contracts",
                                          "QV_ContractDetail",      "QV_BranchAvailability",
                                          "QV_BranchPlants",        "QV_Interventions",
                                          "QV_FreeLoanMoviments",   "QV_BranchInterventions",
                                          "QV_BranchProducts",      "QV_FreeLoanMovBranch",
                                          "QV_SimHoursTechnicians", "QV_Technicians",
                                          "QV_TechnicianCosts",     "QV_FreeLoanStorage (view)"};

TEST_F(LendTablesInterfaceTest, EntersFifteenTablesAndTheViewInOrderAtRelease10) {
    EXPECT_EQ(CatalogTables(company.GetConnection()), kTables);
    EXPECT_EQ(AddOn().AOI_DatabaseRelease(), 10);
}

TEST_F(LendTablesInterfaceTest, AFailingEntryStopsNoLaterEntryAndMakesTheResultFalse) {
    SqlConnection other;
    other.Open((company.GetFolder() / "other.db").string());
    // Takes the name QV_BranchPlants first, so the library's own entry for it, the seventh of
    // sixteen, cannot be made. The nine entries after it must still arrive.
    ASSERT_TRUE(other.RegisterCatalogEntry("",
                                           CTBNamespace("Table.Other.Module.Dbl.QV_BranchPlants"),
                                           RUNTIME_CLASS(TOtherPlants), SqlCatalog::TABLE));
    CTBNamespace library(kLibrary);
    EXPECT_FALSE(AddOn().AOI_RegisterTables(&other, "", &library));
    // The entry made above under the other namespace is filtered out by CatalogTables, so the
    // expected list simply lacks this name.
    std::vector<std::string> expected = kTables;
    std::erase(expected, "QV_BranchPlants");
    EXPECT_EQ(CatalogTables(other), expected);
    // The count must be back at zero after a registration that failed, or the host would keep
    // showing the wait cursor.
    EXPECT_EQ(AfxGetBaseApp()->GetWaitCursorCount(), 0);

    // This connection was never opened: the call must report failure and leave its catalogue
    // without entries.
    SqlConnection closed;
    EXPECT_FALSE(AddOn().AOI_RegisterTables(&closed, "", &library));
    EXPECT_TRUE(closed.GetCatalog().GetEntries().empty());
}

TEST_F(LendTablesInterfaceTest, DeclaresFiveLookupsUnderTheirShortNames) {
    std::vector<std::string> declared;
    // Pairing each namespace with its class name also catches a lookup that is declared under the
    // right name but creates the wrong class.
    for (const auto& f : AddOn().GetDeclaredFunctions())
        declared.push_back(f->GetNamespace().ToString() + " " + f->GetClass()->m_lpszClassName);
    const std::string prefix = "HotKeyLink.Calicore.Rizezudu.Dbl.";
    EXPECT_EQ(declared,
              (std::vector<std::string>{prefix + "ArticoliRizezudu HKLArticoliRizezudu",
                                        prefix + "ItemsFreeLoan HKLItemsFreeLoan",
                                        prefix + "TecniciRizezudu HKLTecniciRizezudu",
                                        prefix + "InterventiRizezudu HKLInterventiRizezudu",
                                        prefix + "Contratti HKLContratti"}));
}

TEST_F(LendTablesInterfaceTest, TheTechnicianColumnGoesOnTheHostSalespeopleOnly) {
    struct Case {
        const CRuntimeClass* asked;
        int sets;
    };
    // The class asked for must match exactly: DerivedSalesPeople inherits from the host's class
    // and still gets no column set.
    const Case cases[] = {{RUNTIME_CLASS(erp::TSalesPeople), 1},
                          {RUNTIME_CLASS(DerivedSalesPeople), 0},
                          {RUNTIME_CLASS(erp::TStorages), 0},
                          {RUNTIME_CLASS(TFreeLoanItems), 0}};
    for (const Case& c : cases) {
        CRTAddOnNewFieldsArray sets;
        std::string text = "text";
        AddOn().AOI_AddOnNewColumns(c.asked, &sets, text, CTBNamespace(kLibrary));
        // A fatal check, because GetAt(0) below needs the element to exist.
        ASSERT_EQ(sets.GetSize(), c.sets) << c.asked->m_lpszClassName;
        if (c.sets) {
            EXPECT_EQ(sets.GetAt(0)->GetAddOnFieldsClass(), RUNTIME_CLASS(TSalesPeopleAddon));
        }
    }

    // Bound after the host's own columns, and stored as typed.
    erp::TSalesPeople person;
    // The added column is expected in last place, so with n bound columns its index is n - 1.
    const int index = person.GetSize() - 1;
    ASSERT_GE(index, 0);
    EXPECT_EQ(person.GetAt(index).name, "QV_Technician");
    auto* addOn = AddOnFieldsOf<TSalesPeopleAddon>(&person);
    ASSERT_NE(addOn, nullptr);
    // The record binds the add-on's own field, so a value assigned through addOn is the one the
    // table writer stores.
    EXPECT_EQ(person.GetAt(index).obj, &addOn->QV_Technician);
    EXPECT_EQ(addOn->GetColumnNames(), std::vector<std::string>{"QV_Technician"});
    // The call takes the first free position and returns the next one: starting at 7, its single
    // column moves the position to 8.
    EXPECT_EQ(TSalesPeopleAddon().BindAddOnFields(7), 8);

    person.Salesperson = "ag1";
    addOn->QV_Technician = "tec1";
    SqlTable writer(&person);
    writer.Open(true);
    // The fields are filled before AddNew(false) and must reach the row, so the call has to leave
    // the record's values in place.
    writer.AddNew(false);
    writer.Update();
    const auto rows = company.GetConnection().Query(
        "SELECT QV_Technician FROM ERP_SalesPeople WHERE Salesperson = 'AG1'");
    // The key typed as ag1 is found as AG1, while the technician stays in lower case as typed.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<std::string>(rows[0][0]), "tec1");
}

TEST_F(LendTablesInterfaceTest, EveryRecordBindsExactlyTheColumnsOfItsTable) {
    EXPECT_EQ(SchemaCheck::Run(company.GetConnection()), std::vector<std::string>{});
    // Selecting from the view makes the database resolve the tables and columns it names, which a
    // successful creation alone need not prove.
    EXPECT_NO_THROW(company.GetConnection().Query("SELECT * FROM QV_FreeLoanStorage"));
}

TEST_F(LendTablesInterfaceTest, BringsTheModuleToRelease10OnceAndItsScriptsRunAgainSafely) {
    // Counting the matches keeps the loop from passing without a check when the module is absent,
    // and catches a module reported twice.
    int found = 0;
    for (const auto& r : company.GetReleases())
        if (r.module == "Rizezudu") {
            ++found;
            EXPECT_EQ(r.release, 10);
            EXPECT_TRUE(r.upgraded);
        }
    EXPECT_EQ(found, 1);
    DatabaseRelease release(company.GetConnection());
    // The company is already up to date, so a second run over the same modules must upgrade none
    // of them.
    for (const auto& r : release.Run(company.GetLoader().GetDatabaseModules()))
        EXPECT_FALSE(r.upgraded) << r.module;

    // A later schema revision runs the scripts again over the existing keys, triggers and view.
    company.GetConnection().Execute(
        "UPDATE TB_DBMark SET Revision = 0 WHERE AddOnModule = 'Rizezudu'");
    bool upgraded = false;
    for (const auto& r : release.Run(company.GetLoader().GetDatabaseModules()))
        if (r.module == "Rizezudu") upgraded = r.upgraded;
    EXPECT_TRUE(upgraded);
    // Release 10 with revision 2 shows that the run stored the module's revision again over the 0
    // set above.
    EXPECT_EQ(release.GetStored("Calicore", "Rizezudu"), std::make_pair(10, 2));
}

}  // namespace
