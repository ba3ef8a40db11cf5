// Inventory entries take the sale price of their source sales or sale-order lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/inventory/ADMTransactionsInventoryObj.h"
#include "erp/inventory/DInventoryEntries.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/items/TItem.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/inventoryaddons/CDInventoryEntries.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CClientDocArray.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

namespace {

using hubstockhooks::CDInventoryEntries;
using Row = std::vector<DbValue>;

// Sales document 10: line 1 sold at 2.50 with the excise, line 2 with no sale price; sale
// order 20: line 1 at 3.75. Each entry line has 4 pieces at 1.00 less 10%.
class CDInventoryEntriesTest : public ::testing::Test {
protected:
    // The keys of the sales line and of the order line that an entry line names; zeros mean that
    // it names none.
    struct Source {
        int saleDocId;
        int saleDocLine;
        int saleOrdId;
        int saleOrdLine;
    };

    void SetUp() override {
        // VEN is the reason of an ordinary sale; CONS and RES are the two that Parameters gives as
        // the empties' delivery and return reasons.
        for (const char* reason : {"VEN", "CONS", "RES"}) {
            erp::TInventoryReasons record;
            record.Reason = reason;
            Insert(record);
        }
        erp::TItem item;
        item.Item = "BEER";
        Insert(item);
        // The documents themselves, which the entry lines name as their sources.
        Execute("INSERT INTO ERP_SaleDoc (SaleDocId) VALUES (10)");
        Execute("INSERT INTO ERP_SalesOrder (SaleOrdId) VALUES (20)");
        Execute(
            "INSERT INTO ERP_SaleDocDetail (SaleDocId, Line, Item, SalePrice) VALUES "
            "(10, 1, 'BEER', 2.5), (10, 2, 'BEER', 0)");
        Execute(
            "INSERT INTO ERP_SaleOrdDetails (SaleOrdId, Line, Item, SalePrice) VALUES "
            "(20, 1, 'BEER', 3.75)");
        // The reports are cleared after the data is in place, so only what the test itself does
        // can fail the check in TearDown.
        ApplicationContext::Get().ClearAssertionReports();
    }
    void TearDown() override {
        AfxGetTbCmdManager()->CloseAllDocuments();
        // Checked after closing, so a transaction left open by a save or by the hook fails the
        // test.
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    static void Insert(const SqlRecord& record) { InsertRecord(record); }
    void Execute(const std::string& sql) { company.GetConnection().Execute(sql); }
    // Inserts the row with key 1, so a test that needs other parameters has to delete the earlier
    // row first.
    static void Parameters(bool inlandDuty) {
        hubtables::TCalicoreDefault params;
        params.Default_Id = 1;
        params.DeliveryReason = "CONS";
        params.ReturnReason = "RES";
        params.IsInlandDuty = inlandDuty;
        Insert(params);
    }
    static erp::DInventoryEntries* OpenEntry(const std::string& templateName = "BackGround") {
        ADMObj* adm = AfxGetTbCmdManager()->RunADMDocument(
            erp::ADMTransactionsInventoryObj::admADMTransactionsInventoryObj, templateName,
            "ERP.Inventory.Documents.InventoryEntries");
        // Null means either that the document did not start or that it is of another class.
        return adm ? dynamic_cast<erp::DInventoryEntries*>(adm->GetDocument()) : nullptr;
    }
    // Saves an entry of `reason` with one line per source; its lines' unit values and amounts.
    std::vector<Row> Save(const char* reason, const std::vector<Source>& sources,
                          bool keepValues = false, bool supplier = false) {
        erp::DInventoryEntries* entry = OpenEntry();
        // An entry that cannot be opened gives no rows, so callers assert on the number of rows
        // before they index them.
        if (!entry || !entry->ADMNewDocument()) return {};
        entry->GetHeader()->Reason = reason;
        // The state is set after ADMNewDocument, on the new entry; any state other than
        // kSalesValuation keeps the hook from pricing.
        if (keepValues) entry->m_nEntryState = erp::DInventoryEntries::kKeepLineValues;
        if (supplier) entry->GetHeader()->CustSuppType = erp::enums::InventoryCustSuppSupplier;
        for (const Source& s : sources) {
            erp::TInventoryEntriesDetail* line = entry->AddLine();
            line->Item = "BEER";
            line->Qty = 4;
            // Only the unit value and the discount are given. Net price and amounts are left
            // unset, so values found there after the save come from a recomputation.
            line->UnitValue = 1.0;
            line->Discount1 = 10;
            line->SaleDocId = s.saleDocId;
            line->SaleDocLine = s.saleDocLine;
            line->SaleOrdId = s.saleOrdId;
            line->SaleOrdLine = s.saleOrdLine;
        }
        EXPECT_TRUE(entry->ADMSaveDocument()) << entry->GetMessages()->ToString();
        // The values are read back from the database, not from the records in memory, and in line
        // order, so row i belongs to source i.
        return company.GetConnection().Query(
            "SELECT UnitValue, NetPrice, LineAmount, DiscountAmount FROM "
            "ERP_InventoryEntriesDetail "
            "WHERE EntryId = ? ORDER BY Line",
            {DbValue(static_cast<long long>(int(entry->GetHeader()->EntryId)))});
    }

    ModulesCompany company{"HubStockHooks"};
};

TEST_F(CDInventoryEntriesTest, EveryInventoryEntriesDocumentGetsTheHook) {
    // Both the unattended and the default template are tried, since the hook must attach with and
    // without a window.
    for (const char* templateName : {"BackGround", "Default"}) {
        SCOPED_TRACE(templateName);
        erp::DInventoryEntries* entry = OpenEntry(templateName);
        ASSERT_NE(entry, nullptr);
        auto* hook = dynamic_cast<CDInventoryEntries*>(
            entry->GetClientDoc(RUNTIME_CLASS(CDInventoryEntries)));
        ASSERT_NE(hook, nullptr);
        EXPECT_EQ(hook->GetName(), "CDInventoryEntries");
        EXPECT_EQ(hook->GetNamespace().ToString(), "Library.Calicore.QVServer.InventoryAddOns");
        EXPECT_EQ(hook->GetMsgRoutingMode(), 0);
    }
}

TEST_F(CDInventoryEntriesTest, EachLineTakesTheSalePriceOfItsSourceAndIsRecomputed) {
    Parameters(true);
    // A skipped line keeps its unit value of 1.00, and its net price and amounts stay at zero,
    // because nothing recomputes them.
    const Row unchanged{1.0, 0.0, 0.0, 0.0};
    // For the sales line, 2.50 less 10% is a net price of 2.25; 4 pieces give 9.00, with a
    // discount of 4 × 0.25 = 1.00. For the order line, 3.75 less 10% is 3.375, which gives 13.50
    // and 1.50. With both sources, a unit value of 3.75 would mean that the order had wrongly won.
    const struct {
        const char* what;
        Source source;
        Row line;
    } cases[] = {
        {"sales line", {10, 1, 0, 0}, {2.5, 2.25, 9.0, 1.0}},
        {"sale-order line", {0, 0, 20, 1}, {3.75, 3.375, 13.5, 1.5}},
        {"both: the sales line wins", {10, 1, 20, 1}, {2.5, 2.25, 9.0, 1.0}},
        {"a sale price of zero", {10, 2, 0, 0}, unchanged},
        {"no source", {0, 0, 0, 0}, unchanged},
        {"a source no longer there", {99, 1, 0, 0}, unchanged},
        {"an order line no longer there", {0, 0, 20, 9}, unchanged},
    };
    std::vector<Source> sources;
    // All cases become lines of one entry, so priced and skipped lines are handled side by side in
    // a single save.
    for (const auto& c : cases) sources.push_back(c.source);
    const std::vector<Row> lines = Save("VEN", sources);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        ASSERT_EQ(lines[i].size(), cases[i].line.size());
        // The comparison allows a tiny difference because the amounts are computed in floating
        // point.
        for (std::size_t j = 0; j < lines[i].size(); ++j)
            EXPECT_NEAR(std::get<double>(lines[i][j]), std::get<double>(cases[i].line[j]), 1e-9);
    }
}

TEST_F(CDInventoryEntriesTest,
       NothingChangesForTheEmptiesReasonsWithoutExciseOrWhenTheCallerPriced) {
    // Each case breaks one condition for pricing and keeps the others. The hook never reads the
    // supplier type itself, so the last case depends on the entry state that the document has when
    // it is saved.
    const struct {
        const char* what;
        bool inlandDuty;
        const char* reason;
        bool keepValues;
        bool supplier = false;
    } cases[] = {
        {"the delivery reason", true, "CONS", false},
        {"the return reason", true, "RES", false},
        {"excise not managed", false, "VEN", false},
        {"values kept by the caller", true, "VEN", true},
        {"a supplier's entry, valued at purchase prices", true, "VEN", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Parameters always inserts key 1, so the row of the previous case has to go first.
        Execute("DELETE FROM QV_SaleDefault");
        Parameters(c.inlandDuty);
        const std::vector<Row> lines =
            Save(c.reason, {{10, 1, 0, 0}, {0, 0, 20, 1}}, c.keepValues, c.supplier);
        ASSERT_EQ(lines.size(), 2u);
        // The two sources would give 2.50 and 3.75, so a unit value still at 1.00 proves that
        // neither line was priced.
        for (const Row& line : lines) EXPECT_EQ(std::get<double>(line[0]), 1.0);
    }
}

TEST_F(CDInventoryEntriesTest, WithoutParametersNothingChanges) {
    // The source line does have a price of 2.50; without a parameters row the hook stops before
    // looking at it.
    const std::vector<Row> lines = Save("VEN", {{10, 1, 0, 0}});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(std::get<double>(lines[0][0]), 1.0);
}

}  // namespace
