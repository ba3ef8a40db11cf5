// The empties grid header and rows, the header updater and the item-pallet lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EmptiesFixture.h"
#include "qvserver/dbl/HKLItemPallets.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TUTestaVuoti.h"
#include "tbgeneric/ApplicationContext.h"
#include "tboledb/SqlException.h"

namespace emptiestest {
namespace {

// Checks the empties header and row records, the updater that finds and saves headers, and the
// pallet unit lookup, against the tables of the fixture's company database. The record tests
// compare bound columns with those of the real table, then write rows and read them back. The
// updater and the lookup are reused from search to search, so anything left over from an earlier
// one would show. In the helper here a star marks a local column, which the record binds but the
// table lacks.
std::vector<std::string> Names(const SqlRecord& record) {
    std::vector<std::string> names;
    for (const auto& c : record.GetColumns()) names.push_back(c.name + (c.local ? "*" : ""));
    return names;
}

// Asks the database rather than the record, so the count is independent of the binding code. An
// unknown table gives an empty list, not an error.
std::vector<std::string> TableColumns(SqlConnection& db, const std::string& table) {
    std::vector<std::string> names;
    for (const auto& row : db.Query("SELECT name FROM pragma_table_info(?)", {table}))
        names.push_back(std::get<std::string>(row[0]));
    return names;
}

class EmptiesMovementsTest : public EmptiesFixture {
protected:
    void SetUp() override {
        company.CreateTables({RUNTIME_CLASS(TGrigliaVuoti), RUNTIME_CLASS(TGrigliaVuotiDetail)});
        RunScript("20-EmptiesMovements.sql");
    }
    SqlConnection& db() { return company.GetConnection(); }
};

TEST_F(EmptiesMovementsTest, NewHeaderIsADeliveryNoteWithNothingPostedAndNoContext) {
    TGrigliaVuoti header;
    EXPECT_EQ(header.DocType.GetValue(), 3407873u);
    for (const auto& c : header.GetColumns()) {
        // DocType is told apart by the address of its member. It is the one column with a starting
        // value: 52 * 65536 + 1 = 3407873, the same value as DataEnum(52, 1).
        if (c.obj == &header.DocType) continue;
        EXPECT_TRUE(c.obj->IsEmpty()) << c.name;
    }
    EXPECT_EQ(Names(header).back(), "DepositStampsAdded");
    EXPECT_EQ(TableColumns(db(), "QV_SaleEmptyMov").size(), 20u);  // the locals are not stored

    header.DeliveryReason = "del";
    header.ReturnReason = "ret";
    // This reason keeps its mixed case, while the other codes set here are folded to upper case on
    // assignment.
    header.OneWayReason = "oneWay";
    header.StoragePhase1 = "sede";
    EXPECT_EQ(header.DeliveryReason.GetString(), "DEL");
    EXPECT_EQ(header.ReturnReason.GetString(), "RET");
    EXPECT_EQ(header.OneWayReason.GetString(), "oneWay");
    EXPECT_EQ(header.StoragePhase1.GetString(), "SEDE");
}

TEST_F(EmptiesMovementsTest, RowBindsInTableOrderWhateverItsMembersOrder) {
    TGrigliaVuotiDetail row;
    const std::vector<std::string> expected = {"Line",
                                               "Document_Id",
                                               "DocType",
                                               "DocNo",
                                               "DocDate",
                                               "Customer",
                                               "Empty",
                                               "Description",
                                               "DeliveredQty",
                                               "ReturnedQty",
                                               "ManualDeliveredQty",
                                               "ManualReturnedQty",
                                               "ReturnDate",
                                               "TotalDeliveredQty",
                                               "TotalReturnedQty",
                                               "MarketListValue",
                                               "DepositValue",
                                               "MarketListTaxAmount",
                                               "DepositTaxAmount",
                                               "IsOneWay",
                                               "IsDeposit",
                                               "IsAutomatic",
                                               "DocIdRef",
                                               "LineRef",
                                               "Notes",
                                               "Invoiced",
                                               "InvoiceDoc_Id",
                                               "IsDepositTyped",
                                               "IsMarketListTyped",
                                               "l_NonCont_ReturnedQty*",
                                               "l_Support_ReturnedQty*"};
    EXPECT_EQ(Names(row), expected);
    // The member and its column are spelled differently, so the name has to be found by the
    // member's address.
    EXPECT_EQ(row.GetColumnName(&row.l_NonContext_ReturnedQty), "l_NonCont_ReturnedQty");
    EXPECT_EQ(row.DocType.GetValue(), 3407873u);
    // The 31 bound names less the two starred locals leave 29 stored columns.
    EXPECT_EQ(TableColumns(db(), "QV_SaleEmptyMovDetail").size(), 29u);

    // A row goes to and comes from the table through its names, not its members' order.
    row.Line = 3;
    row.Document_Id = 41;
    row.DocNo = "DN/7";
    row.Customer = "Rossi";
    row.Empty = "crate24";
    row.ManualReturnedQty = 2.5;
    // A local is given a value before the insert to show that it does not reach the SQL, where no
    // column would take it.
    row.l_Support_ReturnedQty = 9;
    Insert(row);
    const auto stored = db().Query(
        "SELECT Line, Document_Id, DocNo, Customer, Empty, ManualReturnedQty FROM "
        "QV_SaleEmptyMovDetail");
    ASSERT_EQ(stored.size(), 1u);
    // Integers come back as long long. Empty was folded to CRATE24 on assignment, while Customer
    // keeps the case it was given.
    EXPECT_EQ(stored[0], (std::vector<DbValue>{3LL, 41LL, std::string("DN/7"), std::string("Rossi"),
                                               std::string("CRATE24"), 2.5}));
    row.Line = 4;
    Insert(row);
    row.Line = 3;
    EXPECT_THROW(Insert(row), SqlException);  // one row per line of a document
}

TEST_F(EmptiesMovementsTest, HeaderIsUpdatedByDocumentAndType) {
    const DataEnum order(102, 1);
    {
        TUTestaVuoti updater;
        ASSERT_EQ(updater.FindRecord(DataLng(41), DataEnum(52, 1), false), TableReader::NOT_FOUND);
        TGrigliaVuoti* rec = updater.GetRecord();
        // After NOT_FOUND the caller fills the key itself and UpdateRecord inserts the row.
        // DocType is left alone here because a new header already starts as 52/1.
        rec->Document_Id = 41;
        rec->DeliveryReason = "cons";
        ASSERT_TRUE(updater.UpdateRecord());
        ASSERT_EQ(updater.FindRecord(DataLng(41), order, false), TableReader::NOT_FOUND);
        // The pointer taken before the second search is still used, so the updater must keep one
        // record object and refill it.
        rec->Document_Id = 41;
        rec->DocType = order;
        rec->DepositTotAmount = 12.5;
        ASSERT_TRUE(updater.UpdateRecord());
    }
    TUTestaVuoti updater;  // one updater for every search, as the report functions use it
    // The third argument is true just here, where a stored header is found and then changed.
    ASSERT_EQ(updater.FindRecord(DataLng(41), DataEnum(52, 1), true), TableReader::FOUND);
    EXPECT_EQ(updater.GetRecord()->DeliveryReason.GetString(), "CONS");
    updater.GetRecord()->Delivery_Id = 900;
    updater.GetRecord()->DeliveryDate = DataDate(5, 3, 2024);
    ASSERT_TRUE(updater.UpdateRecord());

    // The order header shares document 41 but must show neither the 900 saved on the other type
    // nor a value left in the reused record.
    ASSERT_EQ(updater.FindRecord(DataLng(41), order, false), TableReader::FOUND);
    EXPECT_DOUBLE_EQ(updater.GetRecord()->DepositTotAmount.GetValue(), 12.5);
    EXPECT_EQ(int(updater.GetRecord()->Delivery_Id), 0);

    // Document 0 gives EMPTY_QUERY, which callers can tell from the NOT_FOUND of the unknown
    // document 42.
    EXPECT_EQ(updater.FindRecord(DataLng(0), DataEnum(52, 1), false), TableReader::EMPTY_QUERY);
    EXPECT_TRUE(updater.GetRecord()->DeliveryReason.IsEmpty());
    EXPECT_EQ(updater.FindRecord(DataLng(42), DataEnum(52, 1), false), TableReader::NOT_FOUND);

    ASSERT_EQ(updater.FindRecord(DataLng(41), DataEnum(52, 1), false), TableReader::FOUND);
    EXPECT_EQ(int(updater.GetRecord()->Delivery_Id), 900);
    EXPECT_EQ(updater.GetRecord()->DeliveryDate, DataDate(5, 3, 2024));

    TGrigliaVuoti duplicate;
    // DocType keeps its starting 52/1, so the key 41 with 52/1 is taken. The order header under 41
    // was accepted because its type differs.
    duplicate.Document_Id = 41;
    EXPECT_THROW(Insert(duplicate), SqlException);  // one header per document
}

class ItemPalletsTest : public EmptiesFixture {
protected:
    void SetUp() override {
        company.CreateTables({RUNTIME_CLASS(erp::TItemsComparableUoM)});
        // PAL80 goes in before PAL40 so that a sorted list differs from the insertion order. PALX
        // is named like a pallet but not flagged as one, so the flag must decide and not the name.
        Add("BEER", "PAL80", true);
        Add("BEER", "CS24", false);
        Add("BEER", "PAL40", true);
        Add("WINE", "PALW", true);
        Add("WINE", "PALX", false);
    }
    static void Add(const char* item, const char* uom, bool pallet) {
        erp::TItemsComparableUoM unit;
        unit.Item = item;
        unit.ComparableUoM = uom;
        // The flag belongs to the extra column set and not to the host record, so it is reached
        // through SetOf and must be set before the insert.
        SetOf<TAddOnUoMDerivate>(unit)->IsPallet = pallet;
        Insert(unit);
    }
    std::vector<std::string> Search(const char* text, int type) {
        DataStr value(text);
        return lookup.SearchComboItems(&value, type);
    }
    using Codes = std::vector<std::string>;

    // The item given to SetItem stays in force for later searches, but GoogleTest builds a new
    // fixture for each test, so it does not leak between tests.
    HKLItemPallets lookup;
};

TEST_F(ItemPalletsTest, ListsThePalletUnitsOfTheItemSetOrOfEveryItem) {
    for (int type : {2, 3, 4}) {
        SCOPED_TRACE(type);
        lookup.SetItem(DataStr(""));
        EXPECT_EQ(Search("", type), (Codes{"PAL40", "PAL80", "PALW"}));
        // Typed text matches as a prefix whatever its case: pal4 finds PAL40 but not PAL80.
        EXPECT_EQ(Search("pal4", type), (Codes{"PAL40"}));
        lookup.SetItem(DataStr("beer"));
        EXPECT_EQ(Search("", type), (Codes{"PAL40", "PAL80"}));
        // PALW is a pallet unit, but of WINE, so the item filter hides it.
        EXPECT_EQ(Search("PALW", type), Codes{});
    }
    lookup.SetItem(DataStr(""));
    EXPECT_EQ(Search("PAL", 2), (Codes{"PAL40", "PAL80", "PALW"}));  // the filter lifted again
    EXPECT_EQ(Search("", 5).size(), 5u);  // no selection of its own: every unit
    EXPECT_EQ(lookup.GetAddOnFlyNamespace(), "");
}

TEST_F(ItemPalletsTest, FindsATypedPalletUnitOnly) {
    DataStr code("pal80");
    EXPECT_EQ(lookup.FindRecord(&code), TableReader::FOUND);
    // The lookup hands out the code field of its own record, hence the comparison of addresses.
    EXPECT_EQ(lookup.GetDataObj(), &lookup.GetRecord()->ComparableUoM);
    EXPECT_EQ(lookup.GetRecord()->Item.GetString(), "BEER");
    code = "CS24";
    EXPECT_EQ(lookup.FindRecord(&code), TableReader::NOT_FOUND);
    code = "PALX";
    EXPECT_EQ(lookup.FindRecord(&code), TableReader::NOT_FOUND);
    code = "PAL";
    EXPECT_EQ(lookup.FindRecord(&code), TableReader::NOT_FOUND);  // no pattern on a typed code
    lookup.SetItem(DataStr("WINE"));
    code = "PAL80";
    EXPECT_EQ(lookup.FindRecord(&code), TableReader::NOT_FOUND);
    code = "PALW";
    EXPECT_EQ(lookup.FindRecord(&code), TableReader::FOUND);
}

TEST_F(ItemPalletsTest, AValueOtherThanTextIsReportedAndStillUsed) {
    // Earlier reports are dropped first, so the count of one below belongs to this search.
    AfxGetApplicationContext()->ClearAssertionReports();
    DataLng number(0);
    EXPECT_EQ(lookup.SearchComboItems(&number, 2), Codes{});  // "0%" matches no unit
    ASSERT_EQ(AfxGetApplicationContext()->GetAssertionReports().size(), 1u);
    EXPECT_EQ(AfxGetApplicationContext()->GetAssertionReports()[0].method,
              "HKLItemPallets::OnPrepareQuery");
    AfxGetApplicationContext()->ClearAssertionReports();
    EXPECT_EQ(lookup.FindRecord(nullptr), TableReader::NOT_FOUND);  // searched as an empty code
    EXPECT_TRUE(AfxGetApplicationContext()->GetAssertionReports().empty());
    // A failed EXPECT does not stop the test, so this also clears a report the check above has
    // just complained about.
    AfxGetApplicationContext()->ClearAssertionReports();
}

}  // namespace
}  // namespace emptiestest
