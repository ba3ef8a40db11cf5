// The library as the host sees it: what it registers and the schema it brings.
#include <gtest/gtest.h>

#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocPymtSched.h"
#include "qvserver/dbl/TSaleDocPymtSchedAddOn.h"
#include "qvserver/dbl/TWines.h"
#include "tbges/CBaseApp.h"
#include "tboledb/CRTAddOnNewFieldsArray.h"
#include "tboledb/SqlException.h"
#include "testing/ModulesCompany.h"
#include "testing/SchemaCheck.h"

namespace {

const char* const kLibrary = "Library.Calicore.QVServer.Dbl";

// Adds nothing to its host class; it exists to be a different runtime class, so that the
// extra-column test can tell a match by identity from a match by inheritance.
class DerivedSaleDocDetail : public erp::TSaleDocDetail {
    DECLARE_DYNCREATE(DerivedSaleDocDetail)
};
IMPLEMENT_DYNCREATE(DerivedSaleDocDetail, erp::TSaleDocDetail)

// A record that claims the view's name.
class TOtherStorage : public SqlRecord {
    DECLARE_DYNCREATE(TOtherStorage)
public:
    TOtherStorage() : SqlRecord("QV_SaleEmptyStorage") { EndBindData(0); }
};
IMPLEMENT_DYNCREATE(TOtherStorage, SqlRecord)

class HubTablesInterfaceTest : public ::testing::Test {
protected:
    // Finds the library among those the loader holds by comparing namespaces. It throws when there
    // is none, so callers can use the reference without a check.
    AddOnInterfaceObj& AddOn() {
        for (const auto& library : company.GetLoader().GetLibraries())
            if (library->GetNamespace().ToString() == kLibrary) return *library->GetAddOn();
        throw std::runtime_error("HubTables is not loaded");
    }
    // Keeps the catalog's order and only the entries under this library's namespace, so tables of
    // the host or of other modules do not disturb the comparisons. A view gets " (view)" after its
    // name, which makes a wrong entry kind visible as well.
    std::vector<std::string> CatalogTables(SqlConnection& connection) {
        std::vector<std::string> tables;
        for (const auto& e : connection.GetCatalog().GetEntries())
            if (e.ns.ToString().starts_with("Table.Calicore.QVServer.Dbl."))
                tables.push_back(e.tableName + (e.kind == SqlCatalog::VIEW ? " (view)" : ""));
        return tables;
    }

    ModulesCompany company{"HubTables"};
};

// The comparison covers names, kinds and order. The list has twenty-one entries with the view
// counted in, and the view comes before QV_SaleEmptyDue.
TEST_F(HubTablesInterfaceTest, EntersTwentyOneTablesAndTheViewInOrder) {
    const std::vector<std::string> expected = {"QV_SaleDefault",      "QV_SaleEmpty",
                                               "QV_SaleEmptyBOM",     "QV_SaleEmptyBOMDetail",
                                               "QV_SaleEmptyMov",     "QV_SaleEmptyMovDetail",
                                               "QV_EmptyCustomer",    "QV_CustomerInfo",
                                               "QV_ActiveDoc",        "QV_Wines",
                                               "QV_WineCodes",        "QV_Denomination",
                                               "QV_TransportCharges", "QV_TransportCost",
                                               "QV_InternalSSCC",     "QV_InternalSSCCDetail",
                                               "QV_SupplierSSCC",     "QV_SupplierSSCCDetail",
                                               "QV_SaleOrdTransport", "QV_SaleEmptyStorage (view)",
                                               "QV_SaleEmptyDue"};
    EXPECT_EQ(CatalogTables(company.GetConnection()), expected);
    EXPECT_EQ(AddOn().AOI_DatabaseRelease(), 28);
}

TEST_F(HubTablesInterfaceTest, AFailingEntryStopsNoOtherAndMakesTheResultFalse) {
    // A second connection with its own database file, so the clash is set up without touching the
    // catalog the company has already filled.
    SqlConnection other;
    other.Open((company.GetFolder() / "other.db").string());
    // Another class holds the view's name, so only the view's entry fails.
    ASSERT_TRUE(
        other.RegisterCatalogEntry("", CTBNamespace("Table.Other.Module.Dbl.QV_SaleEmptyStorage"),
                                   RUNTIME_CLASS(TOtherStorage), SqlCatalog::VIEW));
    CTBNamespace library(kLibrary);
    EXPECT_FALSE(AddOn().AOI_RegisterTables(&other, "", &library));
    // Twenty is the full list of twenty-one less the view. The entry that holds the name lies
    // under another namespace and is not counted, and QV_SaleEmptyDue, which follows the view,
    // must still be entered.
    EXPECT_EQ(CatalogTables(other).size(), 20u);
    // The wait cursor has to be released on the failing path too.
    EXPECT_EQ(AfxGetBaseApp()->GetWaitCursorCount(), 0);
}

TEST_F(HubTablesInterfaceTest, AnInvalidConnectionRegistersNothing) {
    // Never opened, so registration must give up before it enters anything in the catalog.
    SqlConnection closed;
    CTBNamespace library(kLibrary);
    EXPECT_FALSE(AddOn().AOI_RegisterTables(&closed, "", &library));
    EXPECT_TRUE(closed.GetCatalog().GetEntries().empty());
}

// Compares namespace and class name together, in declaration order, for example
// "HotKeyLink.Calicore.QVServer.Dbl.Vuoti HKLVuoti". The class is HKL plus the short name except
// for DocumentiAttivi, whose class is HKLDocAttivi.
TEST_F(HubTablesInterfaceTest, DeclaresTwelveLookupsUnderTheirShortNames) {
    std::vector<std::string> declared;
    for (const auto& f : AddOn().GetDeclaredFunctions())
        declared.push_back(f->GetNamespace().ToString() + " " + f->GetClass()->m_lpszClassName);
    const std::string prefix = "HotKeyLink.Calicore.QVServer.Dbl.";
    std::vector<std::string> expected;
    for (const char* name :
         {"Vuoti", "DistinteVuoti", "DocumentiAttivi", "WineCodes", "Denomination", "ItemPallets",
          "InternalSSCCDetail", "InternalSSCC", "InternalSSCCDelivered", "SupplierSSCCDetail",
          "SupplierSSCC", "SupplierSSCCDelivered"})
        expected.push_back(prefix + name + " HKL" +
                           (std::string(name) == "DocumentiAttivi" ? "DocAttivi" : name));
    EXPECT_EQ(declared, expected);
}

TEST_F(HubTablesInterfaceTest, ExtraColumnsAnswerForTheHostClassItselfOnly) {
    struct Case {
        const CRuntimeClass* asked;
        int sets;
    };
    // The derived class gets no set although its base gets one, and the library's own TWines gets
    // none either.
    const Case cases[] = {{RUNTIME_CLASS(erp::TSaleDocPymtSched), 1},
                          {RUNTIME_CLASS(erp::TSaleDocDetail), 1},
                          {RUNTIME_CLASS(DerivedSaleDocDetail), 0},
                          {RUNTIME_CLASS(hubtables::TWines), 0}};
    for (const Case& c : cases) {
        // A new array for each case, since the sets are added to it and the count must belong to
        // this class alone.
        CRTAddOnNewFieldsArray sets;
        std::string text;
        AddOn().AOI_AddOnNewColumns(c.asked, &sets, text, CTBNamespace(kLibrary));
        EXPECT_EQ(sets.GetSize(), c.sets) << c.asked->m_lpszClassName;
    }
    CRTAddOnNewFieldsArray sets;
    std::string text;
    AddOn().AOI_AddOnNewColumns(RUNTIME_CLASS(erp::TSaleDocPymtSched), &sets, text,
                                CTBNamespace(kLibrary));
    // The count above does not say which set was attached, so the payment schedule is asked again
    // to check the class.
    EXPECT_EQ(sets.GetAt(0)->GetAddOnFieldsClass(),
              RUNTIME_CLASS(hubtables::TSaleDocPymtSchedAddOn));
}

TEST_F(HubTablesInterfaceTest, EveryRecordBindsExactlyTheColumnsOfItsTable) {
    // An empty list means that no mismatch between records and tables was found.
    EXPECT_EQ(SchemaCheck::Run(company.GetConnection()), std::vector<std::string>{});
    // QV_DepositControl is not among the catalog entries expected above, so it gets a query of its
    // own; a missing table would make the query throw.
    EXPECT_FALSE(
        company.GetConnection().Query("SELECT * FROM QV_DepositControl").size());  // exists, empty
    EXPECT_NO_THROW(company.GetConnection().Query("SELECT * FROM QV_SaleEmptyStorage"));
}

// The company has already been upgraded when the test starts, so the first loop reads the outcome
// of that run. The second runs the release step again on the same database, and no module may
// report an upgrade.
TEST_F(HubTablesInterfaceTest, BringsTheModuleToRelease28OnceOnly) {
    bool found = false;
    for (const auto& r : company.GetReleases())
        if (r.module == "QVServer") {
            found = true;
            EXPECT_EQ(r.release, 28);
            EXPECT_TRUE(r.upgraded);
        }
    // Without this flag the loop would pass silently if QVServer were absent from the releases.
    EXPECT_TRUE(found);
    for (const auto& r :
         DatabaseRelease(company.GetConnection()).Run(company.GetLoader().GetDatabaseModules()))
        EXPECT_FALSE(r.upgraded) << r.module;
}

}  // namespace
