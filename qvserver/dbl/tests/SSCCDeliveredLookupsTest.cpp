/*
 * Tests the lookups that list pallet labels delivered to a customer, with the quantity delivered
 * less the quantity returned. SetUp registers the additional label columns of the sales lines,
 * creates the tables and fills them with lines chosen so that a wrong condition changes a total.
 * The tests set customer, item and lot on a lookup, search with a typed code and a selection type,
 * and compare the texts and quantities. The last one withdraws the registered columns and expects
 * an empty list and one assertion report.
 */
#include "SSCCFixture.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/dbl/HKLInternalSSCCDelivered.h"
#include "qvserver/dbl/HKLSupplierSSCCDelivered.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "tbgeneric/ApplicationContext.h"
#include "tboledb/AddOnFieldsCatalog.h"

namespace sscctest {
namespace {

// Sales document types (host enumeration 52).
constexpr DWORD kDeliveryNote = 3407873;
constexpr DWORD kInvoice = 3407874;
// Counts as a delivery like the delivery note: the only line of customer C2 has this type, and its
// 3 is expected in the list.
constexpr DWORD kAccompanyingInvoice = 3407875;
constexpr DWORD kCreditNote = 3407876;
constexpr DWORD kReturn = 3407877;
constexpr DWORD kReceipt = 3407878;

// One sales line to insert. The two label codes go to the add-on record and the rest to the sales
// line itself; a row that leaves out suppSSCC gets an empty supplier label.
struct SaleLine {
    DWORD type;
    const char* customer;
    const char* item;
    const char* lot;
    double qty;
    const char* internalSSCC;
    const char* suppSSCC = "";
};

class SSCCDeliveredLookupsTest : public SSCCFixture {
protected:
    void SetUp() override {
        // Registered before the sales table is created and before a TSaleDocDetail is built, so
        // that both can carry the label columns. Registered later, AddSaleLine would find no
        // add-on on its record and fail.
        AddOnFieldsCatalog::SetProvider([](const CRuntimeClass* cls, CRTAddOnNewFieldsArray& sets) {
            if (cls == RUNTIME_CLASS(erp::TSaleDocDetail))
                sets.Add(new CRTAddOnNewFields(RUNTIME_CLASS(TSaleDocDetailAddOn), "", cls,
                                               CTBNamespace("Library.Calicore.QVServer.Dbl")));
        });
        SSCCFixture::SetUp();
        company.CreateTables({RUNTIME_CLASS(erp::TSaleDocDetail)});

        AddInternalLine({"I1", 1, "WINE", "L1", false, false, 50});
        AddInternalLine({"I1", 2, "BEER", "L1", false, false, 50});
        // A second line of the same item and lot must not count the sales lines twice.
        AddInternalLine({"I1", 3, "WINE", "L1", false, false, 50});
        AddSupplierLine({"S1", 2, "WINE", "L1", false, false, 50});
        // I2 has a label line but no sales line, so it must be missing from the lists and not
        // appear with a zero quantity.
        AddInternalLine({"I2", 1, "WINE", "L1", false, false, 50});
        AddSupplierLine({"S1", 1, "WINE", "L1", false, false, 50});
        // The quantities of 100 belong to lines that the tested searches must leave out, so
        // counting one by mistake throws the total far off. The return is written with l1 and i1
        // and must still be matched to L1 and I1.
        const SaleLine lines[] = {
            {kDeliveryNote, "C1", "WINE", "L1", 10, "I1"},
            {kReturn, "C1", "WINE", "l1", 4, "i1"},
            {kInvoice, "C1", "WINE", "L1", 100, "I1"},
            {kCreditNote, "C1", "WINE", "L1", 100, "I1"},
            {kReceipt, "C1", "WINE", "L1", 100, "I1"},
            {kAccompanyingInvoice, "C2", "WINE", "L1", 3, "I1"},
            {kDeliveryNote, "C1", "WINE", "L1", 100, ""},  // without the label
            {kDeliveryNote, "C1", "WINE", "L2", 100, "I1"},
            {kDeliveryNote, "C1", "BEER", "L1", 5, "I1"},
            {kDeliveryNote, "C1", "WINE", "L1", 7, "", "S1"},
        };
        int line = 0;
        for (const SaleLine& l : lines) AddSaleLine(l, ++line);
    }
    // The provider is set through a static call and outlives the test object, so it is cleared
    // here; otherwise later tests in the same program would still get the label columns.
    void TearDown() override { AddOnFieldsCatalog::SetProvider(nullptr); }

    static void AddSaleLine(const SaleLine& l, int line) {
        erp::TSaleDocDetail rec;
        // The add-on belongs to this record, so the values set through it below are stored by the
        // same Insert. If it is missing, the ASSERT leaves only this helper, and the calling loop
        // goes on.
        auto* addOn = AddOnFieldsOf<TSaleDocDetailAddOn>(&rec);
        ASSERT_NE(addOn, nullptr);
        // Each call from SetUp has its own document id, which keeps the rows apart although the
        // line number is fixed at 1.
        rec.SaleDocId = line;
        rec.Line = 1;
        rec.DocumentType = l.type;
        rec.Customer = l.customer;
        rec.Item = l.item;
        rec.Lot = l.lot;
        rec.Qty = l.qty;
        addOn->InternalSSCC = l.internalSSCC;
        addOn->SuppSSCC = l.suppSSCC;
        Insert(rec);
    }
};

TEST_F(SSCCDeliveredLookupsTest, DeliveriesLessReturnsPerLabelLineAndCustomer) {
    struct Case {
        int type;
        const char* typed;
        const char* customer;
        const char* item;
        const char* lot;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        // 10 delivered less 4 returned; invoices, credit notes, receipts and lines without
        // the label are not counted.
        {2, "I", "C1", "WINE", "L1", {"SSCC: I1 Lotto: L1 Cons.: 6.000"}},
        {1, "i", "c1", "wine", "l1", {"SSCC: I1 Lotto: L1 Cons.: 6.000"}},  // a pattern too
        {3, "I1", "C2", "WINE", "L1", {"SSCC: I1 Lotto: L1 Cons.: 3.000"}},
        {4, "", "C1", "BEER", "L1", {"SSCC: I1 Lotto: L1 Cons.: 5.000"}},
        {2, "I2", "C1", "WINE", "L1", {}},
        {2, "", "", "WINE", "L1", {}},  // every filter applies, even empty
        {2, "", "C1", "WINE", "", {}},
    };
    // A new lookup for each case, so that no filter or quantity carries over from the case before.
    for (const Case& c : cases) {
        HKLInternalSSCCDelivered lookup;
        lookup.SetCustomer(DataStr(c.customer));
        lookup.SetItem(DataStr(c.item));
        lookup.SetLot(DataStr(c.lot));
        DataStr typed(c.typed);
        EXPECT_EQ(lookup.SearchComboItems(&typed, c.type), c.items)
            << c.type << " " << c.typed << " " << c.customer << " " << c.item << " " << c.lot;
    }

    HKLInternalSSCCDelivered lookup;
    lookup.SetCustomer(DataStr("C1"));
    lookup.SetItem(DataStr("WINE"));
    lookup.SetLot(DataStr("L1"));
    DataStr typed("I1");
    ASSERT_EQ(lookup.FindRecord(&typed), TableReader::FOUND);
    EXPECT_EQ(lookup.GetRecord()->InternalSSCC.GetString(), "I1");
    EXPECT_DOUBLE_EQ(lookup.GetQty().GetValue(), 0.0);  // set when the row is formatted
    // FindRecord alone leaves the quantity at 0. Formatting the row works out the total, 10 less
    // 4, and keeps it in the lookup for GetQty, so the order of these calls matters.
    lookup.FormatComboItem(lookup.GetRecord());
    EXPECT_DOUBLE_EQ(lookup.GetQty().GetValue(), 6.0);

    // Another selection type groups every joined line, whatever its document or customer.
    EXPECT_EQ(lookup.Search(&typed, 9).size(), 3u);
}

TEST_F(SSCCDeliveredLookupsTest, SupplierLabelsCountTheSupplierLabelColumn) {
    HKLSupplierSSCCDelivered lookup;
    lookup.SetCustomer(DataStr("C1"));
    lookup.SetItem(DataStr("WINE"));
    lookup.SetLot(DataStr("L1"));
    DataStr typed("S");
    // Only the last sales line carries S1, and its internal label is empty, so the 7 can come only
    // from the supplier column. S1 has two lines of this item and lot, and the total must not
    // double to 14.
    EXPECT_EQ(lookup.SearchComboItems(&typed, 2),
              std::vector<std::string>{"SSCC: S1 Lotto: L1 Cons.: 7.000"});
    // No separate FormatComboItem call is needed here, because SearchComboItems has already
    // formatted the row.
    EXPECT_DOUBLE_EQ(lookup.GetQty().GetValue(), 7.0);
    // I1 is on many of the sales lines, but only as an internal label, so this lookup must not
    // find it.
    typed = "I1";
    EXPECT_TRUE(lookup.Search(&typed, 2).empty());
}

TEST_F(SSCCDeliveredLookupsTest, SalesLinesWithoutTheLabelColumnsListNothing) {
    // SetUp has already created and filled the table with the provider in place; from here on, new
    // sales records come without the add-on that the query needs.
    AddOnFieldsCatalog::SetProvider(nullptr);
    // Reports gather in the application context, so they are cleared first to make the count of
    // one below belong to this search, and again at the end for the tests that follow.
    AfxGetApplicationContext()->ClearAssertionReports();
    HKLInternalSSCCDelivered lookup;
    lookup.SetCustomer(DataStr("C1"));
    lookup.SetItem(DataStr("WINE"));
    lookup.SetLot(DataStr("L1"));
    DataStr typed("I1");
    EXPECT_TRUE(lookup.Search(&typed, 2).empty());
    const auto reports = AfxGetApplicationContext()->GetAssertionReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].method, "HKLInternalSSCCDelivered::OnDefineQuery");
    AfxGetApplicationContext()->ClearAssertionReports();
}

}  // namespace
}  // namespace sscctest
