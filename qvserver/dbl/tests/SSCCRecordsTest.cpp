/*
 * Checks the four label and line records against their tables: the names and order of the columns,
 * the codes kept in upper case, the default values, the field that exists only in the record, and
 * the keys. Columns and UpperCase read the column list that a record publishes about itself. The
 * remaining tests mix records with plain SQL, so that a difference between a record and the table
 * script shows up.
 */
#include "SSCCFixture.h"
#include "tbgeneric/ApplicationContext.h"
#include "tboledb/SqlException.h"

namespace sscctest {
namespace {

using SSCCRecordsTest = SSCCFixture;

// A star marks a column that is local to the record. Barcode* in an expected list therefore means
// a field that the table does not have.
std::vector<std::string> Columns(const SqlRecord& rec) {
    std::vector<std::string> names;
    for (const auto& c : rec.GetColumns()) names.push_back(c.name + (c.local ? "*" : ""));
    return names;
}

std::vector<std::string> UpperCase(const SqlRecord& rec) {
    std::vector<std::string> names;
    for (const auto& c : rec.GetColumns())
        if (c.obj->IsUpperCase()) names.push_back(c.name);
    return names;
}

TEST_F(SSCCRecordsTest, RecordsBindInTableOrderWithTheirUpperCaseCodes) {
    // Cleared first, so that the count of zero at the end covers the records built in this test.
    AfxGetApplicationContext()->ClearAssertionReports();
    // Both label records continue with these columns after their own first ones. The lists are
    // compared position by position, so a column that moves fails the test just as a missing one
    // does.
    const std::vector<std::string> label = {"Pallet", "CreationDate", "OpenDate", "ClosedDate",
                                            "Notes",  "AllDelivered", "Customer", "DocType",
                                            "DocId",  "DocNo",        "GTIN"};
    // The line columns are split in two because the supplier line has three reference columns
    // between DueDate and IssueQty.
    const std::vector<std::string> lineHead = {"Line",     "Item",      "Description", "Qty",
                                               "UoM",      "NoOfPacks", "PacksUoM",    "Pallet",
                                               "PalletNo", "Lot",       "DueDate"};
    const std::vector<std::string> lineTail = {"IssueQty", "IssueNoOfPacks", "Closed", "OpenDate",
                                               "Location", "RowNo",          "Bench",  "PlanNo"};
    auto concat = [](std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };

    EXPECT_EQ(Columns(TInternalSSCC()), concat({{"InternalSSCC"}, label}));
    EXPECT_EQ(Columns(TSupplierSSCC()), concat({{"SuppSSCC", "Supplier"}, label}));
    EXPECT_EQ(Columns(TInternalSSCCDetail()),
              concat({{"InternalSSCC"}, lineHead, lineTail, {"Barcode*"}}));
    EXPECT_EQ(Columns(TSupplierSSCCDetail()),
              concat({{"SuppSSCC"}, lineHead, {"RefDocType", "RefDocId", "RefSubId"}, lineTail}));

    EXPECT_EQ(UpperCase(TInternalSSCC()), (std::vector<std::string>{"InternalSSCC", "Customer"}));
    // Pallet is kept in upper case on the supplier label but not on the internal one, so a change
    // to one record must not simply be copied to the other.
    EXPECT_EQ(UpperCase(TSupplierSSCC()),
              (std::vector<std::string>{"SuppSSCC", "Supplier", "Pallet", "Customer"}));
    EXPECT_EQ(UpperCase(TInternalSSCCDetail()),
              (std::vector<std::string>{"InternalSSCC", "Item", "Location"}));
    EXPECT_EQ(UpperCase(TSupplierSSCCDetail()),
              (std::vector<std::string>{"SuppSSCC", "Item", "Location"}));
    EXPECT_EQ(AfxGetApplicationContext()->GetAssertionReports().size(), 0u);
}

TEST_F(SSCCRecordsTest, DefaultsSurviveInitAndReachTheSchema) {
    TInternalSSCC label;
    TSupplierSSCCDetail line;
    EXPECT_EQ(label.DocType.GetValue(), 3407873u);
    EXPECT_EQ(line.RefDocType.GetValue(), 6684681u);
    EXPECT_TRUE(label.OpenDate.IsEmpty());
    // Both values are moved away from their defaults first; otherwise the checks after Init would
    // pass even if Init did nothing.
    label.DocType = 3407877u;
    line.RefDocType = 6684673u;
    label.Init();
    line.Init();
    EXPECT_EQ(label.DocType.GetValue(), 3407873u);
    EXPECT_EQ(line.RefDocType.GetValue(), 6684681u);

    // A row written with only its code takes the same defaults from the table.
    auto& db = company.GetConnection();
    // No record class takes part in these two inserts, so the values read back can come only from
    // the column defaults of the table.
    db.Execute("INSERT INTO QV_SupplierSSCC (SuppSSCC) VALUES ('S1')");
    db.Execute("INSERT INTO QV_SupplierSSCCDetail (SuppSSCC, Line) VALUES ('S1', 1)");
    EXPECT_EQ(std::get<long long>(db.Query("SELECT DocType FROM QV_SupplierSSCC").at(0).at(0)),
              3407873);
    const auto row = db.Query("SELECT RefDocType, OpenDate FROM QV_SupplierSSCCDetail").at(0);
    EXPECT_EQ(std::get<long long>(row.at(0)), 6684681);
    // A date that was never set is stored as a fixed text and not as NULL; on a NULL, std::get for
    // a string would throw.
    EXPECT_EQ(std::get<std::string>(row.at(1)), DataDate::EmptyStored);
}

TEST_F(SSCCRecordsTest, BarcodeTravelsWithTheRecordButIsNeverStored) {
    auto& db = company.GetConnection();
    // SQLite returns one row for each column of the table, and none at all for an unknown table,
    // in which case this loop would check nothing.
    for (const auto& c : db.Query("SELECT name FROM pragma_table_info('QV_InternalSSCCDetail')"))
        EXPECT_NE(std::get<std::string>(c.at(0)), "Barcode");

    TInternalSSCCDetail line;
    line.InternalSSCC = "i1";
    line.Line = 1;
    line.l_Barcode = "8001234567890";
    // The local field is bound after all the stored columns, so the last index reaches it.
    EXPECT_EQ(line.GetAt(line.GetSize() - 1).length, 32);
    Insert(line);  // an insert naming "Barcode" would fail
    TInternalSSCCDetail copy(line);
    EXPECT_EQ(copy.l_Barcode.GetString(), "8001234567890");
}

TEST_F(SSCCRecordsTest, KeysRefuseASecondLabelOrLineOfTheSameCode) {
    AddInternal({"L1", false, false});
    auto& db = company.GetConnection();
    // The key ignores case: l1 collides with L1 even when plain SQL bypasses the record and its
    // upper-case codes.
    EXPECT_THROW(db.Execute("INSERT INTO QV_InternalSSCC (InternalSSCC) VALUES ('l1')"),
                 SqlException);
    AddSupplierLine({"S1", 1, "ITEM", "LOT"});
    EXPECT_THROW(AddSupplierLine({"s1", 1, "OTHER", ""}), SqlException);
    AddSupplierLine({"S1", 2, "ITEM", "LOT"});
}

}  // namespace
}  // namespace sscctest
