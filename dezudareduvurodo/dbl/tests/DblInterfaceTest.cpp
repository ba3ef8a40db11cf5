// The library as the host sees it: its tables, its columns on host tables, its release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TradeTablesFixture.h"
#include "dezudareduvurodo/dbl/TItemsFiscalDataAddOn.h"
#include "dezudareduvurodo/dbl/TLotsAddOn.h"
#include "dezudareduvurodo/dbl/TPianoDefault.h"
#include "dezudareduvurodo/dbl/TPianoSaleDocDetailAddOn.h"
#include "erp/inventory/TLots.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemSuppliers.h"
#include "erp/items/TItemsFiscalData.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "tbges/CBaseApp.h"
#include "tboledb/CRTAddOnNewFieldsArray.h"
#include "testing/SchemaCheck.h"

namespace tradetest {
namespace {

// A purchase line of another kind: the host asks about it on its own, and gets nothing.
class TDerivedPurchaseLine : public erp::TPurchaseDocDetail {
    DECLARE_DYNCREATE(TDerivedPurchaseLine)
};
IMPLEMENT_DYNCREATE(TDerivedPurchaseLine, erp::TPurchaseDocDetail)

// A record of another library that claims one of the plan's table names.
class TOtherPlan : public SqlRecord {
    DECLARE_DYNCREATE(TOtherPlan)
public:
    // Binds no columns: the test needs nothing but a record class that holds the table name first.
    TOtherPlan() : SqlRecord("QV_SuppAgreementsDefault") { EndBindData(0); }
};
IMPLEMENT_DYNCREATE(TOtherPlan, SqlRecord)

const std::vector<std::string> kTables = {
    "QV_ItemSuppAdminDiscounts", "QV_ItemSuppCommDiscounts",     "QV_ItemSuppDiscounts",
    "QV_SuppCommDiscounts",      "QV_SuppAgreementsDefault",     "QV_SuppCommPlan",
    "QV_PurchaseAdminDiscounts", "QV_PurchaseOrdAdminDiscounts", "QV_SaleAdminDiscounts"};

// Keeps the catalog's own order, so a comparison with kTables checks the order of registration as
// well as the names. Entries of host tables and of other libraries fall outside the namespace
// prefix, and a table entered as a view gets a suffix that makes the comparison fail.
std::vector<std::string> CatalogTables(SqlConnection& connection) {
    std::vector<std::string> tables;
    for (const auto& e : connection.GetCatalog().GetEntries())
        if (e.ns.ToString().starts_with("Table.Calicore.DezudAreduvurodo.Dbl."))
            tables.push_back(e.tableName + (e.kind == SqlCatalog::VIEW ? " (view)" : ""));
    return tables;
}

class TradeTablesInterfaceTest : public TradeTablesFixture {};

TEST_F(TradeTablesInterfaceTest, EntersNineTablesInOrderAtRelease8) {
    EXPECT_EQ(CatalogTables(db()), kTables);
    EXPECT_EQ(AddOn().AOI_DatabaseRelease(), 8);
    // The release written in the database must agree with the one the library declares, so a
    // change of release has to touch both expectations.
    EXPECT_EQ(DatabaseRelease(db()).GetStored("Calicore", "DezudAreduvurodo").first, 8);
    EXPECT_TRUE(AddOn().GetDeclaredFunctions().empty());
}

TEST_F(TradeTablesInterfaceTest, AFailingEntryStillTriesTheOtherEightAndAnswersFalse) {
    SqlConnection other;
    other.Open((company.GetFolder() / "other.db").string());
    // The other library takes the name before the plan registers its tables, so the plan's own
    // entry for that name is refused while the remaining eight still go in.
    ASSERT_TRUE(other.RegisterCatalogEntry(
        "", CTBNamespace("Table.Other.Module.Dbl.QV_SuppAgreementsDefault"),
        RUNTIME_CLASS(TOtherPlan), SqlCatalog::TABLE));
    CTBNamespace library(kLibrary);
    EXPECT_FALSE(AddOn().AOI_RegisterTables(&other, "", &library));
    std::vector<std::string> expected = kTables;
    // The foreign entry for this name sits under Table.Other, which CatalogTables filters out, so
    // the name is missing from the expected list: nine less one leaves eight.
    std::erase(expected, "QV_SuppAgreementsDefault");
    EXPECT_EQ(CatalogTables(other), expected);
    // The wait cursor has to be released on the failing path too, or the count would stay above
    // zero.
    EXPECT_EQ(AfxGetBaseApp()->GetWaitCursorCount(), 0);

    // On a connection that was not opened no entry succeeds: the answer is false and the catalog
    // stays empty.
    SqlConnection closed;
    EXPECT_FALSE(AddOn().AOI_RegisterTables(&closed, "", &library));
    EXPECT_TRUE(closed.GetCatalog().GetEntries().empty());
}

// The plan's six sets, and on each kind of line that carries the plan's strings, after them,
// which of the strings a person typed.
TEST_F(TradeTablesInterfaceTest, DeclaresItsSetsForTheirHostRecordsOnly) {
    constexpr const char* kTyped = "TPlanDiscountsTypedAddOn";
    // The match is on the exact class: TDerivedPurchaseLine derives from TPurchaseDocDetail, which
    // has two sets, yet gets none. The plan's own TPianoDefault gets none either.
    const struct {
        const CRuntimeClass* asked;
        std::vector<const char*> sets;
    } cases[] = {
        {RUNTIME_CLASS(erp::TPurchaseDocDetail), {"TPianoPurchaseDocDetailAddOn", kTyped}},
        {RUNTIME_CLASS(erp::TPurchaseOrdDetails), {"TPianoPurchaseOrdDetailsAddOn", kTyped}},
        {RUNTIME_CLASS(erp::TSaleDocDetail), {"TPianoSaleDocDetailAddOn", kTyped}},
        {RUNTIME_CLASS(erp::TItemsFiscalData), {"TItemsFiscalDataAddOn"}},
        {RUNTIME_CLASS(erp::TLots), {"TLotsAddOn"}},
        {RUNTIME_CLASS(erp::TItemSuppliers), {"TItemSuppliersAddOn"}},
        {RUNTIME_CLASS(TDerivedPurchaseLine), {}},
        {RUNTIME_CLASS(erp::TSaleOrdDetails), {}},
        {RUNTIME_CLASS(erp::TItem), {}},
        {RUNTIME_CLASS(tradetables::TPianoDefault), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked->m_lpszClassName);
        CRTAddOnNewFieldsArray sets;
        std::string text = "text";
        AddOn().AOI_AddOnNewColumns(c.asked, &sets, text, CTBNamespace(kLibrary));
        // Stops here on a wrong count, because the loop below indexes the expected names by the
        // same position.
        ASSERT_EQ(sets.GetSize(), int(c.sets.size()));
        for (int i = 0; i < sets.GetSize(); ++i) {
            EXPECT_STREQ(sets.GetAt(i)->GetAddOnFieldsClass()->m_lpszClassName, c.sets[i]);
            // A set names the class that was asked about as its host, not a base of it.
            EXPECT_EQ(sets.GetAt(i)->GetHostRecordClass(), c.asked);
        }
    }
}

TEST_F(TradeTablesInterfaceTest, TheSchemaHoldsExactlyTheBoundColumnsAndNoLocalOne) {
    EXPECT_EQ(SchemaCheck::Run(db()), std::vector<std::string>{});
    // Puts a space before each name, the first included, so that the suffixes below match whole
    // names: " CostNet CostNetNet" cannot be satisfied by a column that merely ends in CostNet.
    const auto columns = [&](const char* table) {
        std::string names;
        for (const auto& row : db().Query("SELECT name FROM pragma_table_info(?)", {table}))
            names += " " + std::get<std::string>(row[0]);
        return names;
    };
    const std::string plan =
        " InvoiceDiscount AdminDiscount CommercialDiscount InvoiceDiscountAmount "
        "AdminDiscountAmount CommDiscountAmount";
    const std::string typed = " InvoiceDiscountTyped AdminDiscountTyped CommDiscountTyped";
    // The three typed flags come after the six plan columns, and nothing may follow them in the
    // table.
    for (const char* table :
         {"ERP_PurchaseDocDetail", "ERP_PurchaseOrdDetails", "ERP_SaleDocDetail"})
        EXPECT_TRUE(columns(table).ends_with(plan + typed)) << table << columns(table);
    EXPECT_TRUE(columns("ERP_ItemsFiscalData")
                    .ends_with(" LastCostNet NextLastCostNet AverageCostNet InBookInvValueNet"));
    EXPECT_TRUE(columns("ERP_Lots").ends_with(" CostNet CostNetNet"));
    EXPECT_TRUE(columns("ERP_ItemSuppliers").ends_with(" Disabled LastCostNet"));
    // One search covers both local lot costs, since l_LotCostNet and l_LotCostNetNet share this
    // prefix.
    EXPECT_EQ(columns("ERP_SaleDocDetail").find("l_LotCost"), std::string::npos);
}

}  // namespace
}  // namespace tradetest
