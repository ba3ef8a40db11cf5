// The library as the host sees it: what it registers and the schema it brings.
#include <gtest/gtest.h>

#include "erp/items/TItemsGoodsData.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/sales/TSaleDocDetail.h"
#include "testing/ModulesCompany.h"
#include "testing/SchemaCheck.h"
#include "tboledb/CRTAddOnNewFieldsArray.h"
#include "vodezazeduvaz/dbl/TPurchaseAddOnItemsGoodsData.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"

namespace {

// The tables entered by this library have the same path, with Table in place of Library at the
// front.
const char* const kLibrary = "Library.Calicore.VodezAzeduvaz.Dbl";

// Opens a company with this one module named, so the tests see the library after the host's loader
// has taken it in. A new company is made for each test.
class CratesTablesInterfaceTest : public ::testing::Test {
protected:
    // Searches the loaded libraries by namespace and throws when none matches, so a failed load
    // ends the test with a message instead of a null reference.
    AddOnInterfaceObj& AddOn() {
        for (const auto& library : company.GetLoader().GetLibraries())
            if (library->GetNamespace().ToString() == kLibrary) return *library->GetAddOn();
        throw std::runtime_error("CratesTables is not loaded");
    }

    ModulesCompany company{"CratesTables"};
};

// Reads the catalogue in the order of its entries and marks the views, so a table entered as a
// view, or in another place, shows up as a difference.
TEST_F(CratesTablesInterfaceTest, EntersItsTablesAndTwoViewsInOrder) {
    std::vector<std::string> tables;
    // The prefix keeps out the entries of the host and of other modules.
    for (const auto& e : company.GetConnection().GetCatalog().GetEntries())
        if (e.ns.ToString().starts_with("Table.Calicore.VodezAzeduvaz.Dbl."))
            tables.push_back(e.tableName + (e.kind == SqlCatalog::VIEW ? " (view)" : ""));
    // Sixteen tables and two views, the views in thirteenth and fourteenth place; the lists are
    // compared element by element, so the order counts.
    const std::vector<std::string> expected = {
        "QV_PurchaseDefault",  "QV_InlandDutyItems",        "QV_InlandDutyDoc",
        "QV_InlandDutyPayment", "QV_PurchaseEmpty",         "QV_EmptyAssociation",
        "QV_PurchaseEmptyBOM", "QV_PurchaseEmptyBOMDetail", "QV_PurchaseEmptyMov",
        "QV_PurchaseEmptyMovDetail", "QV_PurchaseEmptyDue", "QV_SupplierInfo",     "QV_EmtpySupplierStorage (view)",
        "QV_PurchaseEmptyStorage (view)", "QV_VerbalDocument", "QV_StripCuts",
        "QV_StripType",        "QV_Tribute"};
    EXPECT_EQ(tables, expected);
    EXPECT_EQ(AddOn().AOI_DatabaseRelease(), 16);
    // On a connection that was not opened, registering must return false and leave the catalogue
    // empty, not partly filled.
    SqlConnection closed;
    CTBNamespace library(kLibrary);
    EXPECT_FALSE(AddOn().AOI_RegisterTables(&closed, "", &library));
    EXPECT_TRUE(closed.GetCatalog().GetEntries().empty());
}

// Compares the object names in the order of declaration, so a lookup that is added, renamed or
// moved has to be changed here too.
TEST_F(CratesTablesInterfaceTest, DeclaresSevenLookups) {
    std::vector<std::string> names;
    for (const auto& f : AddOn().GetDeclaredFunctions()) names.push_back(f->GetNamespace().GetObjectName());
    EXPECT_EQ(names, (std::vector<std::string>{"VodezAzeduvaz", "ItemPalletsAcq", "AssociazioneVuoti",
                                               "DocumentiVerbali", "TagliContrassegni", "TipiContrassegni",
                                               "Tributi"}));
}

TEST_F(CratesTablesInterfaceTest, ExtraColumnsOnHostPurchaseTablesOnly) {
    struct Case {
        const CRuntimeClass* asked;
        // How many sets of extra columns the library should add for the class asked; 0 means that
        // it leaves the class alone.
        int sets;
    };
    const Case cases[] = {{RUNTIME_CLASS(erp::TPurchaseDocDetail), 1},
                          {RUNTIME_CLASS(erp::TItemsGoodsData), 1},
                          {RUNTIME_CLASS(erp::TSaleDocDetail), 0},
                          {RUNTIME_CLASS(cratestables::TVodezAzeduvazDefault), 0}};
    for (const Case& c : cases) {
        // The list is new for each case, so a set added for one class is not counted for the next.
        CRTAddOnNewFieldsArray sets;
        std::string text;
        AddOn().AOI_AddOnNewColumns(c.asked, &sets, text, CTBNamespace(kLibrary));
        EXPECT_EQ(sets.GetSize(), c.sets) << c.asked->m_lpszClassName;
    }
    // The host's goods data carry both modules' sets.
    erp::TItemsGoodsData goods;
    // Constructing the record is enough to give it the sets; one of the two must be this
    // library's.
    EXPECT_NE(goods.GetAddOnFields(RUNTIME_CLASS(cratestables::TPurchaseAddOnItemsGoodsData)), nullptr);
    EXPECT_EQ(goods.GetAddOnFieldsList().size(), 2u);
}

// SchemaCheck gives back the differences it finds as text, so an empty list is the pass.
TEST_F(CratesTablesInterfaceTest, EveryRecordBindsExactlyTheColumnsOfItsTableAtRelease16) {
    EXPECT_EQ(SchemaCheck::Run(company.GetConnection()), std::vector<std::string>{});
    // The release stored in the database has to be the one the library reports about itself, 16 in
    // both places.
    EXPECT_EQ(DatabaseRelease(company.GetConnection()).GetStored("Calicore", "VodezAzeduvaz").first, 16);
    // Selecting makes the database resolve the view's definition, so a column it cannot find shows
    // up here.
    EXPECT_NO_THROW(company.GetConnection().Query("SELECT * FROM QV_EmtpySupplierStorage"));
    EXPECT_NO_THROW(company.GetConnection().Query("SELECT * FROM QV_PurchaseEmptyStorage"));
}

}  // namespace
