// The agreements tables as the host and the other libraries see them: the catalog and its
// release, the readers' empty keys, and what the two lookups find.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tbgenlib/EnumItems.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CBaseApp.h"
#include "tbges/CLoadedAddOns.h"
#include "tboledb/SqlConnection.h"
#include "testing/ModulesCompany.h"
#include "testing/SchemaCheck.h"
#include "vuvaradezovovuzoviv/dbl/HKLAdvCategory.h"
#include "vuvaradezovovuzoviv/dbl/HKLAdvertisingItems.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"
#include "vuvaradezovovuzoviv/dbl/RRCustomerBudget.h"
#include "vuvaradezovovuzoviv/dbl/TAdvMaterialDetail.h"
#include "vuvaradezovovuzoviv/dbl/TRAdvMaterialIdDoc.h"
#include "vuvaradezovovuzoviv/dbl/TRAdvertisingItems.h"
#include "vuvaradezovovuzoviv/dbl/TRCustomerBudget.h"
#include "vuvaradezovovuzoviv/dbl/TRItemsNoBudget.h"
#include "vuvaradezovovuzoviv/dbl/TRVuvaradEzovovuzovivDefault.h"
#include "vuvaradezovovuzoviv/dbl/TUAdvDocument.h"
#include "vuvaradezovovuzoviv/dbl/TUBudgetControl.h"
#include "vuvaradezovovuzoviv/dbl/TUBudgetControlByID.h"

namespace {

using namespace pacttables;

constexpr const char* kLibrary = "Library.Calicore.VuvaradEzovovuzoviv.Dbl";

// In registration order: the first entry is the one the failing-entry test blocks, so moving it
// changes what that test expects.
const std::vector<std::string> kTables = {
    "QV_AdvItems",       "QV_AdvCategory",   "QV_AdvCategoryDetail",
    "QV_AdvDocument",    "QV_AdvMaterial",   "QV_AdvMaterialDetail",
    "QV_CustomerBudget", "QV_BudgetControl", "QV_AgreementsDefault"};

// Claims the table name QV_AdvItems under a second class, so that a catalog can hold the name
// before the library registers its own. It binds no columns, as only its name matters.
class TAnotherItems : public SqlRecord {
    DECLARE_DYNCREATE(TAnotherItems)
public:
    TAnotherItems() : SqlRecord("QV_AdvItems") { EndBindData(0); }
};
IMPLEMENT_DYNCREATE(TAnotherItems, SqlRecord)

class PactTablesTest : public ::testing::Test {
protected:
    AddOnInterfaceObj& AddOn() {
        // Matches on the whole namespace; a library that did not load ends the test with an
        // exception instead of a null reference.
        for (const auto& library : company.GetLoader().GetLibraries())
            if (library->GetNamespace().ToString() == kLibrary) return *library->GetAddOn();
        throw std::runtime_error("PactTables is not loaded");
    }
    SqlConnection& db() { return company.GetConnection(); }
    static std::vector<std::string> Tables(SqlConnection& connection) {
        std::vector<std::string> tables;
        // Keeps the catalog's order and drops tables of other modules by their namespace prefix,
        // so comparisons with kTables check order as well as content.
        for (const auto& e : connection.GetCatalog().GetEntries())
            if (e.ns.ToString().starts_with("Table.Calicore.VuvaradEzovovuzoviv.Dbl."))
                tables.push_back(e.tableName);
        return tables;
    }
    // Advertising items: A1 and A2 are advertising material, N1 is not.
    void Items() {
        for (const char* row :
             {"(1, 'A1', 'Frigo')", "(1, 'A2', 'Ombrellone')", "(0, 'N1', 'Birra')"})
            db().Execute(std::string("INSERT INTO QV_AdvItems (IsAdvertising, Item, Description) "
                                     "VALUES ") +
                         row);
    }
    // A quantity category Q1 and an amount category M1.
    void Categories() {
        // The types go in as parameters since their values come from the enum constants.
        db().Execute(
            "INSERT INTO QV_AdvCategory (CatType, Category, Description) VALUES (?, "
            "'Q1', 'Quantita'), (?, 'M1', 'Importo')",
            {static_cast<long long>(kCatTypeQuantity), static_cast<long long>(kCatTypeAmount)});
    }
    // googletest builds a new fixture for each test, so each one starts with its own company
    // object.
    ModulesCompany company{"PactTables"};
};

TEST_F(PactTablesTest, EntersNineTablesInOrderAtRelease7WithTheirKeys) {
    EXPECT_EQ(Tables(db()), kTables);
    EXPECT_EQ(AddOn().AOI_DatabaseRelease(), 7);
    // GetStored gives a pair whose first part is the release written in the database, to compare
    // with the add-on's own.
    EXPECT_EQ(DatabaseRelease(db()).GetStored("Calicore", "VuvaradEzovovuzoviv").first, 7);
    // An empty result means the schema check reports nothing.
    EXPECT_EQ(SchemaCheck::Run(db(), "Table.Calicore.VuvaradEzovovuzoviv"),
              std::vector<std::string>{});
    // A customer's budget rows are keyed by year and line, the control rows by customer and
    // year.
    db().Execute("INSERT INTO QV_BudgetControl (Customer, FiscalYear) VALUES ('C1', 2026)");
    // The key ignores case: c1 collides with the C1 stored above.
    EXPECT_THROW(
        db().Execute("INSERT INTO QV_BudgetControl (Customer, FiscalYear) VALUES ('c1', 2026)"),
        std::exception);
    db().Execute(
        "INSERT INTO QV_CustomerBudget (Customer, FiscalYear, Line) VALUES ('C1', 2026, 1)");
    // The same customer, year and line a second time, which the key must refuse.
    EXPECT_THROW(db().Execute("INSERT INTO QV_CustomerBudget (Customer, FiscalYear, Line) VALUES "
                              "('C1', 2026, 1)"),
                 std::exception);
}

TEST_F(PactTablesTest, AFailingEntryStillTriesTheOthersAndAnswersFalse) {
    SqlConnection other;
    other.Open((company.GetFolder() / "other.db").string());
    // With the name taken under another namespace, registering the library's first table fails.
    ASSERT_TRUE(other.RegisterCatalogEntry("", CTBNamespace("Table.Other.Module.Dbl.QV_AdvItems"),
                                           RUNTIME_CLASS(TAnotherItems), SqlCatalog::TABLE));
    CTBNamespace library(kLibrary);
    EXPECT_FALSE(AddOn().AOI_RegisterTables(&other, "", &library));
    // All but the first of the nine names, which shows that the loop went on after the failure.
    std::vector<std::string> expected(kTables.begin() + 1, kTables.end());
    EXPECT_EQ(Tables(other), expected);
    // The wait cursor has to be released on the failing path too.
    EXPECT_EQ(AfxGetBaseApp()->GetWaitCursorCount(), 0);

    // A connection that was never opened: registration answers false and leaves the catalog empty.
    SqlConnection closed;
    EXPECT_FALSE(AddOn().AOI_RegisterTables(&closed, "", &library));
    EXPECT_TRUE(closed.GetCatalog().GetEntries().empty());
}

// An empty key (a zero year or budget included) runs no query and finds nothing; so does a
// parameters table without its row.
TEST_F(PactTablesTest, AnEmptyKeyFindsNothingWithoutAQuery) {
    Items();
    db().Execute(
        "INSERT INTO QV_CustomerBudget (Customer, FiscalYear, Line, Budget) VALUES "
        "('C1', 2026, 1, 50)");
    // Id 9 lets the same row be found by customer and year and, further down, by document id.
    db().Execute(
        "INSERT INTO QV_BudgetControl (Customer, FiscalYear, Document_Id) VALUES "
        "('C1', 2026, 9)");
    const auto empty = TableReader::EMPTY_QUERY;
    const auto found = TableReader::FOUND;
    TRAdvertisingItems items;
    EXPECT_EQ(items.FindRecord(DataStr("")), empty);
    // Lower-case a1 finds A1, so the reader's key does not depend on case.
    EXPECT_EQ(items.FindRecord(DataStr("a1")), found);
    EXPECT_EQ(items.FindRecord(DataStr("N1")), TableReader::NOT_FOUND) << "not advertising";
    TRItemsNoBudget noBudget;
    EXPECT_EQ(noBudget.FindRecord(DataStr("")), empty);
    // NOT_FOUND here, unlike EMPTY_QUERY above, means the query ran and no row matched.
    EXPECT_EQ(noBudget.FindRecord(DataStr("A1")), TableReader::NOT_FOUND);
    TRCustomerBudget budget;
    EXPECT_EQ(budget.FindRecord(DataStr("C1"), DataInt(0), DataMon(50)), empty);
    // The customer and year match the stored row, so only the zero budget makes the key empty.
    EXPECT_EQ(budget.FindRecord(DataStr("C1"), DataInt(2026), DataMon(0)), empty);
    EXPECT_EQ(budget.FindRecord(DataStr("C1"), DataInt(2026), DataMon(50)), found);
    RRCustomerBudget rows;
    EXPECT_EQ(rows.FindRecord(DataStr("C1"), DataInt(0)), empty);
    EXPECT_EQ(rows.FindRecord(DataStr("C1"), DataInt(2026)), found);
    TUBudgetControl control;
    // Year 0 counts as empty although the customer is set; one empty part is enough to skip the
    // query.
    EXPECT_EQ(control.FindRecord(DataStr("C1"), DataInt(0)), empty);
    EXPECT_EQ(control.FindRecord(DataStr("C1"), DataInt(2026)), found);
    TUBudgetControlByID byId;
    EXPECT_EQ(byId.FindRecord(DataLng(0)), empty);
    EXPECT_EQ(byId.FindRecord(DataLng(9)), found);
    EXPECT_EQ(TRAdvMaterialIdDoc().FindRecord(DataLng(0)), empty);
    // Asking for the lock changes nothing when the key is empty.
    EXPECT_EQ(TUAdvDocument().FindRecord(DataLng(0), true), empty);
    TRVuvaradEzovovuzovivDefault parameters;
    // FindRecord takes no key here, so the missing row gives NOT_FOUND and not EMPTY_QUERY.
    EXPECT_EQ(parameters.FindRecord(), TableReader::NOT_FOUND);
    // A movement line starts neither accruing nor consuming.
    EXPECT_EQ(TAdvMaterialDetail().AdvStatus, DataEnum(kAdvStatusNone));
    // The statuses and category types are the ones the combos offer.
    EXPECT_EQ(EnumItems::Items(7011).size(), 3u);
    EXPECT_EQ(EnumItems::GetText(DataEnum(kAdvStatusNone)), "Non classificato");
    EXPECT_EQ(EnumItems::Items(7012).size(), 2u);
}

TEST_F(PactTablesTest, AdvItemsFindsOnlyAdvertisingMaterialByEachSelectionType) {
    Items();
    HKLAdvertisingItems lookup;
    DataStr code("A1");
    EXPECT_EQ(lookup.FindRecord(&code), TableReader::FOUND);
    DataStr other("N1");
    EXPECT_EQ(lookup.FindRecord(&other), TableReader::NOT_FOUND);
    // The value is a DataObj pointer because LOWER_BUTTON takes a boolean while the other types
    // here take a string. N1 starts with N but is not advertising, so that prefix finds nothing,
    // and COMBO_ACCESS lists both items even for zzz.
    const struct {
        int type;
        std::unique_ptr<DataObj> value;
        std::vector<std::string> codes;
    } cases[] = {
        {HotKeyLink::DIRECT_ACCESS, std::make_unique<DataStr>("A2"), {"A2"}},
        {HotKeyLink::UPPER_BUTTON, std::make_unique<DataStr>("A"), {"A1", "A2"}},
        {HotKeyLink::UPPER_BUTTON, std::make_unique<DataStr>("N"), {}},
        {HotKeyLink::LOWER_BUTTON, std::make_unique<DataBool>(false), {"A1", "A2"}},
        {HotKeyLink::LOWER_BUTTON, std::make_unique<DataBool>(true), {"A1", "A2"}},
        // No boolean: reported, and nothing found.
        {HotKeyLink::LOWER_BUTTON, std::make_unique<DataStr>("A1"), {}},
        {HotKeyLink::COMBO_ACCESS, std::make_unique<DataStr>("zzz"), {"A1", "A2"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> codes;
        // Compares the codes in the order the search returns them.
        for (const auto& row : lookup.Search(c.value.get(), c.type))
            codes.push_back(dynamic_cast<TAdvertisingItems&>(*row).Item.GetString());
        EXPECT_EQ(codes, c.codes) << "type " << c.type << " " << c.value->FormatData();
    }
}

TEST_F(PactTablesTest, AdvCategoryKeepsToTheSelectedCategoryType) {
    Categories();
    HKLAdvCategory lookup;
    // A new lookup starts with quantity categories.
    EXPECT_EQ(lookup.GetSelectionCategoryType(), HKLAdvCategory::QUANTITY);
    // M1 exists but is an amount category, so a quantity selection does not find it by direct
    // access. Quan matches the description Quantita and not a code, and COMBO_ACCESS returns both
    // types even with quantity selected.
    const struct {
        int selection;
        int type;
        const char* value;
        std::vector<std::string> codes;
    } cases[] = {
        {HKLAdvCategory::QUANTITY, HotKeyLink::DIRECT_ACCESS, "M1", {}},
        {HKLAdvCategory::QUANTITY, HotKeyLink::DIRECT_ACCESS, "Q1", {"Q1"}},
        {HKLAdvCategory::AMOUNT, HotKeyLink::DIRECT_ACCESS, "M1", {"M1"}},
        {HKLAdvCategory::AMOUNT, HotKeyLink::UPPER_BUTTON, "", {"M1"}},
        {HKLAdvCategory::ALL, HotKeyLink::UPPER_BUTTON, "", {"M1", "Q1"}},
        {HKLAdvCategory::ALL, HotKeyLink::LOWER_BUTTON, "", {"M1", "Q1"}},
        {HKLAdvCategory::QUANTITY, HotKeyLink::LOWER_BUTTON, "Quan", {"Q1"}},
        {HKLAdvCategory::QUANTITY, HotKeyLink::COMBO_ACCESS, "", {"Q1", "M1"}},
    };
    for (const auto& c : cases) {
        // One lookup serves all cases, so each must set its own selection first.
        lookup.SetSelectionCategoryType(c.selection);
        DataStr value(c.value);
        std::vector<std::string> codes;
        for (const auto& row : lookup.Search(&value, c.type))
            codes.push_back(dynamic_cast<TAdvCategoryHead&>(*row).Category.GetString());
        // Only the combo lists are sorted before comparing, so their order is left open while the
        // other searches must return theirs in order.
        if (c.type == HotKeyLink::COMBO_ACCESS) std::sort(codes.begin(), codes.end());
        auto expected = c.codes;
        if (c.type == HotKeyLink::COMBO_ACCESS) std::sort(expected.begin(), expected.end());
        EXPECT_EQ(codes, expected) << c.selection << "/" << c.type << " " << c.value;
    }
}

}  // namespace
