// A supplier's inventory entries take the purchase prices of their source lines.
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
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CTbCommandManager.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/inventoryaddons/CDInventoryEntries.h"

namespace {

using cratesstockhooks::CDInventoryEntries;
using erp::DInventoryEntries;
using Row = std::vector<DbValue>;

// The SQL below writes these kinds as plain numbers: 150 * 65536 + 0 is 9830400 for the bill of
// lading, and 52 * 65536 + 9 is 3407881 for the return to supplier.
constexpr DWORD kBillOfLading = DataEnum::MakeValue(150, 0);
constexpr DWORD kPurchaseInvoice = DataEnum::MakeValue(150, 1);
constexpr DWORD kReturnToSupplier = DataEnum::MakeValue(52, 9);

// Bill of lading 10: line 1 bought at 2.50 with the excise, line 2 with no purchase price;
// return to supplier 10 (a sales document): line 1 at 1.80; purchase order 20: line 1 at
// 3.75. Each entry line has 4 pieces at 1.00 less 10%.
class CDInventoryEntriesTest : public ::testing::Test {
protected:
    // What one entry line points to. A zero id means no such source, and `kind` also decides which
    // columns Save writes the document to.
    struct Source {
        int docId;
        int docLine;
        DWORD kind;
        int orderId;
        int orderLine;
    };

    void SetUp() override {
        // ACQ is the ordinary purchase reason; the other three become the module's own reasons in
        // the parameters below.
        for (const char* reason : {"ACQ", "CONS", "RES", "PERD"}) {
            erp::TInventoryReasons record;
            record.Reason = reason;
            InsertRecord(record);
        }
        erp::TItem item;
        item.Item = "BEER";
        InsertRecord(item);
        Execute(
            "INSERT INTO ERP_PurchaseDocDetail (PurchaseDocId, Line, DocumentType, Item, "
            "PurchasePrice) VALUES (10, 1, 9830400, 'BEER', 2.5), (10, 2, 9830400, 'BEER', 0)");
        // Same id and line number as the first purchase line, so just the columns used and the
        // kind tell the two apart: 1.8 here against 2.5 there.
        Execute(
            "INSERT INTO ERP_SaleDocDetail (SaleDocId, Line, DocumentType, Item, SalePrice) "
            "VALUES (10, 1, 3407881, 'BEER', 1.8)");
        Execute("INSERT INTO ERP_PurchaseOrder (PurchaseOrdId) VALUES (20)");
        Execute(
            "INSERT INTO ERP_PurchaseOrdDetails (PurchaseOrdId, Line, PurchasePrice) VALUES "
            "(20, 1, 3.75)");
        cratestables::TVodezAzeduvazDefault params;
        params.Default_Id = 1;
        params.DeliveryReason = "CONS";
        params.ReturnReason = "RES";
        params.OneWayReason = "PERD";
        InsertRecord(params);
        // Done last, so that reports raised while preparing the data do not count against the
        // test.
        ApplicationContext::Get().ClearAssertionReports();
    }
    void TearDown() override {
        AfxGetTbCmdManager()->CloseAllDocuments();
        // Checked after closing: neither a save nor a close may leave a transaction open.
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    void Execute(const std::string& sql) { company.GetConnection().Execute(sql); }
    // Gives null when the document cannot be run or is of another class; callers have to check.
    static DInventoryEntries* OpenEntry(const std::string& templateName = "BackGround") {
        ADMObj* adm = AfxGetTbCmdManager()->RunADMDocument(
            erp::ADMTransactionsInventoryObj::admADMTransactionsInventoryObj, templateName,
            "ERP.Inventory.Documents.InventoryEntries");
        return adm ? dynamic_cast<DInventoryEntries*>(adm->GetDocument()) : nullptr;
    }
    // Saves an entry of `reason` for a supplier (a customer) with one line per source; its
    // lines' unit values and amounts.
    std::vector<Row> Save(const char* reason, const std::vector<Source>& sources,
                          bool supplier = true, bool keepValues = false) {
        // On failure the result is an empty list, which callers notice because they compare the
        // number of lines first.
        DInventoryEntries* entry = OpenEntry();
        if (!entry || !entry->ADMNewDocument()) return {};
        entry->GetHeader()->Reason = reason;
        entry->GetHeader()->CustSuppType = supplier ? erp::enums::InventoryCustSuppSupplier
                                                    : erp::enums::InventoryCustSuppCustomer;
        // Set after ADMNewDocument and before the save, since the hook reads the state while
        // saving and values the lines only for kPurchaseValuation.
        if (keepValues) entry->m_nEntryState = DInventoryEntries::kKeepLineValues;
        // Kind 0 does not have the purchase tag, so such a document lands in the sales columns.
        // {10, 1, 0, 0, 0} becomes sales document 10 without a kind, which the hook gives no
        // price.
        for (const Source& s : sources) {
            erp::TInventoryEntriesDetail* line = entry->AddLine();
            line->Item = "BEER";
            line->Qty = 4;
            line->UnitValue = 1.0;
            line->Discount1 = 10;
            // A purchase document names itself in columns of its own, any other in the sales'.
            const bool purchase =
                DataEnum(s.kind).GetTagValue() == DataEnum(kBillOfLading).GetTagValue();
            (purchase ? line->PurchaseDocId : line->SaleDocId) = s.docId;
            (purchase ? line->PurchaseDocLine : line->SaleDocLine) = s.docLine;
            (purchase ? line->PurchaseDocType : line->SaleDocType) = DataEnum(s.kind);
            // Written for either kind of document, so that a line can name both a document and an
            // order.
            line->PurchaseOrdId = s.orderId;
            line->PurchaseOrdLine = s.orderLine;
        }
        // A refused save is recorded as a failure but the query still runs. Its ORDER BY Line lets
        // callers match the rows to their sources by position.
        EXPECT_TRUE(entry->ADMSaveDocument()) << entry->GetMessages()->ToString();
        return company.GetConnection().Query(
            "SELECT UnitValue, NetPrice, LineAmount, DiscountAmount FROM "
            "ERP_InventoryEntriesDetail WHERE EntryId = ? ORDER BY Line",
            {DbValue(static_cast<long long>(int(entry->GetHeader()->EntryId)))});
    }
    // Checks the first column only, the unit value. The assertion on the count leaves just this
    // helper, before any row is read.
    static void ExpectUnitValues(const std::vector<Row>& lines, std::size_t count, double value) {
        ASSERT_EQ(lines.size(), count);
        for (const Row& line : lines) EXPECT_DOUBLE_EQ(std::get<double>(line[0]), value);
    }

    ModulesCompany company{"CratesStockHooks"};
};

TEST_F(CDInventoryEntriesTest, EveryInventoryEntriesDocumentGetsTheHookOfThisLibrary) {
    // The hook must be present whichever of the two templates opens the document, the one used
    // without a user interface by Save included.
    for (const char* templateName : {"BackGround", "Default"}) {
        SCOPED_TRACE(templateName);
        DInventoryEntries* entry = OpenEntry(templateName);
        ASSERT_NE(entry, nullptr);
        auto* hook = dynamic_cast<CDInventoryEntries*>(
            entry->GetClientDoc(RUNTIME_CLASS(CDInventoryEntries)));
        ASSERT_NE(hook, nullptr);
        EXPECT_EQ(hook->GetName(), "CDInventoryEntries");
        EXPECT_EQ(hook->GetNamespace().ToString(),
                  "Library.Calicore.VodezAzeduvaz.InventoryAddOns");
        // The mode that the hook's constructor sets with ROUTE_BEFORE_DOCUMENT reads back as 0.
        EXPECT_EQ(hook->GetMsgRoutingMode(), 0);
    }
}

TEST_F(CDInventoryEntriesTest, EachLineTakesThePriceOfItsSourceOfItsKindAndIsRecomputed) {
    // The unit value as entered, with zeros in the other columns because nothing recomputed the
    // line.
    const Row unchanged{1.0, 0.0, 0.0, 0.0};
    // Expected columns are unit value, net price, amount and discount. For 3.75 less 10%: net
    // 3.375, times 4 is 13.5, and the discount is 0.375 * 4 = 1.5.
    const struct {
        const char* what;
        Source source;
        Row line;
    } cases[] = {
        {"purchase line: its purchase price", {10, 1, kBillOfLading, 0, 0}, {2.5, 2.25, 9.0, 1.0}},
        {"purchase order line only", {0, 0, 0, 20, 1}, {3.75, 3.375, 13.5, 1.5}},
        {"document and order: the document's line",
         {10, 1, kBillOfLading, 20, 1},
         {2.5, 2.25, 9.0, 1.0}},
        {"sales line (a return to supplier): its sale price",
         {10, 1, kReturnToSupplier, 0, 0},
         {1.8, 1.62, 6.48, 0.72}},
        {"a purchase price of zero", {10, 2, kBillOfLading, 0, 0}, unchanged},
        {"the id of a purchase line under another kind",
         {10, 1, kPurchaseInvoice, 0, 0},
         unchanged},
        {"a document line without kind", {10, 1, 0, 0, 0}, unchanged},
        {"a source no longer there", {99, 1, kBillOfLading, 0, 0}, unchanged},
        {"an order line no longer there", {0, 0, 0, 20, 9}, unchanged},
        {"no source", {0, 0, 0, 0, 0}, unchanged},
    };
    std::vector<Source> sources;
    // All the sources go into one entry, so this also shows that a line without a price does not
    // stop the lines after it from being valued.
    for (const auto& c : cases) sources.push_back(c.source);
    const std::vector<Row> lines = Save("ACQ", sources);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        ASSERT_EQ(lines[i].size(), cases[i].line.size());
        // Compared with a tolerance, as results such as 1.62 and 6.48 have no exact binary form.
        for (std::size_t j = 0; j < lines[i].size(); ++j)
            EXPECT_NEAR(std::get<double>(lines[i][j]), std::get<double>(cases[i].line[j]), 1e-9);
    }
}

TEST_F(CDInventoryEntriesTest, OwnEmptiesReasonsCustomersEntriesAndKeptValuesAreLeftAlone) {
    const struct {
        const char* what;
        const char* reason;
        bool supplier;
        bool keepValues;
    } cases[] = {
        {"the empties delivery reason", "CONS", true, false},
        {"the empties return reason", "RES", true, false},
        {"the one-way empties reason", "PERD", true, false},
        {"a customer's entry", "ACQ", false, false},
        {"values kept by the caller", "ACQ", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In an ordinary supplier entry these two lines would become 2.5 and 3.75, so 1.0 on both
        // shows that the hook left them alone.
        ExpectUnitValues(Save(c.reason, {{10, 1, kBillOfLading, 0, 0}, {0, 0, 0, 20, 1}},
                              c.supplier, c.keepValues),
                         2, 1.0);
    }
}

TEST_F(CDInventoryEntriesTest, WithoutParametersEverySupplierEntryIsValued) {
    // CONS is excluded while the parameters name it; once their row is gone, the same reason is
    // valued like any other and the line takes 2.5.
    Execute("DELETE FROM QV_PurchaseDefault");
    ExpectUnitValues(Save("CONS", {{10, 1, kBillOfLading, 0, 0}}), 1, 2.5);
}

}  // namespace
