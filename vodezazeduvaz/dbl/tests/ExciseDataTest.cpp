// Excise data of items, excise lines and payments of purchase documents.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PurchaseHostFixture.h"
#include "tbgeneric/ApplicationContext.h"
#include "tboledb/SqlException.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"
#include "vodezazeduvaz/dbl/TRAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TUAccisaDocumenti.h"
#include "vodezazeduvaz/dbl/TVersamentoAccisa.h"

namespace purchasetest {
namespace {

// Hands the three excise record classes to the company and then runs the excise script; the
// fixtures below add their rows on top of this.
class ExciseDataTest : public PurchaseFixture {
protected:
    void SetUp() override {
        company.CreateTables({RUNTIME_CLASS(TAccisaArticolo), RUNTIME_CLASS(TAccisaDocumenti),
                              RUNTIME_CLASS(TVersamentoAccisa)});
        RunScript("30-ExciseData.sql");
    }
};

// Creates each record through its runtime class, as a framework would, and checks its table, its
// columns, its case rules and its starting values.
TEST_F(ExciseDataTest, RecordsBindInTableOrderWithTheirCodesAndEnumerationDefaults) {
    struct EnumDefault {
        const char* column;
        // The number stored for the default. For the payment, DocType{150, 0} gives 150 * 65536 +
        // 0 = 9830400.
        DWORD value;
    };
    struct Case {
        const CRuntimeClass* cls;
        const char* table;
        // The columns in binding order, with an asterisk after those set to upper case, such as
        // DischargeDoc and ProposedDischargeDoc in the payment.
        const char* layout;
        std::vector<EnumDefault> enums;
    };
    const Case cases[] = {
        {RUNTIME_CLASS(TAccisaArticolo),
         "QV_InlandDutyItems",
         "Item* IsInlandDuty InlandDutyType InlandDutyAmount MarkState Hectoliters Degree "
         "IFShare Conai Transport Export Nomenclature StoreType StripType* StripCut* "
         "TributeCharges",
         {{"InlandDutyType", 459014144}, {"StoreType", 459145216}}},
        {RUNTIME_CLASS(TAccisaDocumenti),
         "QV_InlandDutyDoc",
         "Document_Id Line DocType Item* Nomenclature UoM Qty GrPlato TotHL IFShare InlandDuty "
         "PostingDate Reason AnhydrousLT HydrateLT Rectification RegisterLine DischargeLine "
         "SentRecord SentDischarge",
         {{"DocType", 9830400}, {"Rectification", 459079680}}},
        {RUNTIME_CLASS(TVersamentoAccisa),
         "QV_InlandDutyPayment",
         "Document_Id DocType DocDate PaymentTerm Amount VerbalDoc DischargeDoc* DischargeNo "
         "TemplateAdded TemplateReplaced ProposedVerbalDoc ProposedDischargeDoc* "
         "ProposedDischargeNo",
         {{"DocType", 9830400}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // The cast gives null for a class that is not a record, and the assertion below stops the
        // test before the pointer is used.
        std::unique_ptr<SqlRecord> rec(dynamic_cast<SqlRecord*>(c.cls->CreateObject()));
        ASSERT_TRUE(rec);
        EXPECT_EQ(rec->GetTableName(), c.table);
        EXPECT_EQ(Layout(*rec), c.layout);
        // Counts the columns the database really has, so one that is bound but not created, or
        // created but not bound, is noticed.
        EXPECT_EQ(static_cast<int>(TableColumns(c.table).size()), rec->GetSize());
        for (const EnumDefault& e : c.enums) {
            DataObj* obj = rec->GetDataObjFromColumnName(e.column);
            EXPECT_EQ(obj->GetDbValue(), DbValue(static_cast<long long>(e.value))) << e.column;
            // Moves the enumeration off its default so that Init has something to restore: 9830400
            // becomes 9830402 here and must be 9830400 again after Init.
            obj->SetDbValue(static_cast<long long>(e.value + 2));
        }
        // Enumerations are left out because they start from a default and were changed just above.
        for (const auto& col : rec->GetColumns())
            if (col.obj->GetDataType() != DataType::Enum) {
                EXPECT_TRUE(col.obj->IsEmpty()) << col.name;
            }
        rec->Init();  // the constructor's defaults survive
        for (const EnumDefault& e : c.enums)
            EXPECT_EQ(rec->GetDataObjFromColumnName(e.column)->GetDbValue(),
                      DbValue(static_cast<long long>(e.value)))
                << e.column;
    }
    // Item turns to upper case on assignment, while Nomenclature and TributeCharges keep the case
    // they are given.
    TAccisaArticolo item;
    item.Item = "beer";
    item.Nomenclature = "ex2203";
    item.TributeCharges = "cap1";
    EXPECT_EQ(
        item.Item.GetString() + item.Nomenclature.GetString() + item.TributeCharges.GetString(),
        "BEERex2203cap1");
}

// Adds BEER and GIN as subject to excise and WINE as not, each with an amount of its own, so a
// value left over from another item can be recognised.
class ExciseItemsTest : public ExciseDataTest {
protected:
    void SetUp() override {
        // The tables come from the base SetUp, so it has to run before the first insert.
        ExciseDataTest::SetUp();
        Add("BEER", true, 0.75);
        Add("WINE", false, 0.30);
        Add("GIN", true, 2.10);
    }
    static void Add(const char* code, bool subject, double amount) {
        TAccisaArticolo rec;
        rec.Item = code;
        rec.IsInlandDuty = subject;
        rec.InlandDutyAmount = amount;
        // These two are the same in each row and differ from a new record's values, so a record
        // that was reset cannot pass for a stored one.
        rec.Conai = 0.02;
        rec.InlandDutyType = DataEnum::MakeValue(7004, 2);
        Insert(rec);
    }
};

// One reader goes through hits and misses in turn, so a miss must also clear what the hit before
// it left: WINE comes after beer and has to show 0, not 0.75.
TEST_F(ExciseItemsTest, AnItemIsFoundOnlyWhenItIsSubjectToExcise) {
    struct Case {
        const char* item;
        TableReader::FindResult result;
        double amount;
    };
    // Codes are found whatever their case, and an empty code gives EMPTY_QUERY, which is not the
    // same answer as NOT_FOUND.
    const Case cases[] = {
        {"beer", TableReader::FOUND, 0.75},  {"WINE", TableReader::NOT_FOUND, 0},
        {"NONE", TableReader::NOT_FOUND, 0}, {"", TableReader::EMPTY_QUERY, 0},
        {"Gin", TableReader::FOUND, 2.10},
    };
    TRAccisaArticolo reader;  // one reader for every line of a document
    // A record that nothing was read into, for comparison after a miss.
    const TAccisaArticolo defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(reader.FindRecord(DataStr(c.item)), c.result);
        const TAccisaArticolo* rec = reader.GetRecord();
        EXPECT_DOUBLE_EQ(rec->InlandDutyAmount.GetValue(), c.amount);
        if (c.result == TableReader::FOUND) {
            EXPECT_TRUE(rec->IsInlandDuty);
            EXPECT_EQ(rec->InlandDutyType.GetValue(), DataEnum::MakeValue(7004, 2));
        } else {
            EXPECT_TRUE(rec->IsEqual(defaults));  // a row not subject to excise is like none
        }
    }
    // The row is still there for a plain query of the table.
    const auto wine = db().Query(
        "SELECT IsInlandDuty, InlandDutyAmount FROM QV_InlandDutyItems WHERE Item = 'wine'");
    // Stops the test before wine[0] is read if no row came back. The row was stored as WINE and is
    // asked for as 'wine'.
    ASSERT_EQ(wine.size(), 1u);
    EXPECT_EQ(wine[0], (std::vector<DbValue>{0LL, 0.30}));
}

// The other three lines each differ from the first in one key: the line, the type or the document.
// A search that ignored one of the keys would therefore match two rows for 7/1 of the first type.
class ExciseLinesTest : public ExciseDataTest {
protected:
    void SetUp() override {
        ExciseDataTest::SetUp();
        Add(7, 1, kFirstType, "BEER", 100);
        Add(7, 2, kFirstType, "GIN", 20);
        Add(7, 1, kOtherType, "WINE", 50);
        Add(8, 1, kFirstType, "BEER", 10);
    }
    // Also the type a new TAccisaDocumenti starts with, so a record whose DocType is not set
    // belongs to this type.
    static constexpr DWORD kFirstType = 9830400;
    // Item 3 of enumeration 150, the enumeration the first type belongs to.
    static constexpr DWORD kOtherType = DataEnum::MakeValue(150, 3);
    static void Add(int id, int line, DWORD type, const char* item, double qty) {
        TAccisaDocumenti rec;
        rec.Document_Id = id;
        rec.Line = line;
        rec.DocType = type;
        rec.Item = item;
        rec.Qty = qty;
        Insert(rec);
    }
    // Wraps plain numbers in the data types FindRecord takes, so that the cases can be written as
    // literals.
    static TableReader::FindResult Find(TUAccisaDocumenti& updater, int id, int line, DWORD type) {
        return updater.FindRecord(DataLng(id), DataInt(line), DataEnum(type));
    }
};

TEST_F(ExciseLinesTest, ALineIsFoundByItsThreeKeys) {
    struct Case {
        int id, line;
        DWORD type;
        TableReader::FindResult result;
        const char* item;
    };
    const Case cases[] = {
        {7, 1, kFirstType, TableReader::FOUND, "BEER"},
        {7, 1, kOtherType, TableReader::FOUND, "WINE"},
        {7, 2, kFirstType, TableReader::FOUND, "GIN"},
        {7, 2, kOtherType, TableReader::NOT_FOUND, ""},
        {8, 1, kFirstType, TableReader::FOUND, "BEER"},
        {9, 1, kFirstType, TableReader::NOT_FOUND, ""},
        {0, 1, kFirstType, TableReader::EMPTY_QUERY, ""},
    };
    TUAccisaDocumenti updater;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.line) + "/" +
                     std::to_string(c.type));
        EXPECT_EQ(Find(updater, c.id, c.line, c.type), c.result);
        // After a miss the record must be empty: 7/2 of the other type is asked for right after
        // GIN was read.
        EXPECT_EQ(updater.GetRecord()->Item.GetString(), c.item);
        EXPECT_FALSE(db().IsInTransaction());  // read without a lock
    }
}

// UpdateRecord works on the row of the last FindRecord, so each write below follows a search of
// its own; after a miss it adds a row.
TEST_F(ExciseLinesTest, TheRegisterLineIsWrittenBackToTheLineFoundOnly) {
    TUAccisaDocumenti updater;
    ASSERT_EQ(Find(updater, 7, 1, kOtherType), TableReader::FOUND);
    // BEER has the same document and line under the first type, and would get 31 too if the update
    // left out the type.
    updater.GetRecord()->RegisterLine = 31;
    ASSERT_TRUE(updater.UpdateRecord());
    ASSERT_EQ(Find(updater, 7, 2, kFirstType), TableReader::FOUND);
    updater.GetRecord()->DischargeLine = 12;
    ASSERT_TRUE(updater.UpdateRecord());
    // Takes each line that has either number set, so a write that reached a third line would
    // appear as one more row.
    EXPECT_EQ(db().Query("SELECT Document_Id, Line, DocType, RegisterLine, DischargeLine "
                         "FROM QV_InlandDutyDoc WHERE RegisterLine <> 0 OR DischargeLine <> 0 "
                         "ORDER BY Line"),
              (std::vector<std::vector<DbValue>>{
                  {7LL, 1LL, static_cast<long long>(kOtherType), 31LL, 0LL},
                  {7LL, 2LL, static_cast<long long>(kFirstType), 0LL, 12LL}}));

    // A new line takes the keys the caller sets; the same keys twice are refused.
    ASSERT_EQ(Find(updater, 9, 1, kFirstType), TableReader::NOT_FOUND);
    // FindRecord keeps the keys in the updater and not in the record, so a new row needs them set
    // by hand. DocType is left at its default, which is kFirstType.
    updater.GetRecord()->Document_Id = 9;
    updater.GetRecord()->Line = 1;
    updater.GetRecord()->Item = "rum";
    ASSERT_TRUE(updater.UpdateRecord());
    // Finding the line by all three keys shows that the default type was stored with it.
    ASSERT_EQ(Find(updater, 9, 1, kFirstType), TableReader::FOUND);
    EXPECT_EQ(updater.GetRecord()->Item.GetString(), "RUM");
    // Document, line and default type are those of the rum line just added, so the table must
    // refuse the insert.
    TAccisaDocumenti duplicate;
    duplicate.Document_Id = 9;
    duplicate.Line = 1;
    EXPECT_THROW(Insert(duplicate), SqlException);
}

}  // namespace
}  // namespace purchasetest
