/*
 * Checks against real tables how records of four code tables and of the supplier settings are
 * stored and found again. One template writes three rows through a record class, runs a fixed set
 * of searches on the matching lookup and then finds one row by its code, so each lookup test
 * supplies just its classes, code column and document namespace. The supplier test writes one row,
 * reads it back by key and then drops the table to tell a skipped query from a failing one. SetUp
 * builds the tables beforehand for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PurchaseMasterDataFixture.h"
#include "tboledb/SqlException.h"
#include "vodezazeduvaz/dbl/HKLDocumentiVerbali.h"
#include "vodezazeduvaz/dbl/HKLTagliContrassegni.h"
#include "vodezazeduvaz/dbl/HKLTipiContrassegni.h"
#include "vodezazeduvaz/dbl/HKLTributi.h"
#include "vodezazeduvaz/dbl/TRSupplierInformation.h"

namespace {

using namespace cratestables;
using purchasemasterdata::PurchaseMasterDataFixture;

class SupplierAndCodesTest : public PurchaseMasterDataFixture {
protected:
    void SetUp() override {
        CreateTables({RUNTIME_CLASS(TSupplierInformation), RUNTIME_CLASS(TDocumentiVerbali),
                      RUNTIME_CLASS(TTagliContrassegni), RUNTIME_CLASS(TTipiContrassegni),
                      RUNTIME_CLASS(TTributi)},
                     {"12-SupplierAndCodes.sql"});
    }

    // The four code tables have the same shape and their lookups the same searches.
    template <class Lookup, class Record>
    void CheckLookup(const char* codeColumn, const char* document) {
        // The mixed case of nb and BA shows that codes come back in capitals whichever way they
        // were typed. The rows are not in code order, so a sorted result differs from an unsorted
        // one, and NX has an empty description to show where that sorts.
        const char* rows[][2] = {{"nb", "Nebbiolo"}, {"BA", "Barbera"}, {"NX", ""}};
        for (const auto& r : rows) {
            // A fresh record for each row keeps values of the former row out of the next insert.
            // The column named by codeColumn must be a DataStr, as the result of the cast is
            // dereferenced at once.
            Record rec;
            *dynamic_cast<DataStr*>(rec.GetDataObjFromColumnName(codeColumn)) = r[0];
            rec.Description = r[1];
            Insert(rec);
        }
        // The statement goes round the record class, so the refusal must come from the database:
        // ba has to clash with the stored BA.
        EXPECT_THROW(
            company.GetConnection().Execute(std::string("INSERT INTO ") + Record::GetStaticName() +
                                            " (" + codeColumn + ") VALUES ('ba')"),
            SqlException)
            << codeColumn;
        struct Case {
            int type;
            const char* typed;
            std::vector<std::string> items;
        };
        // Direct access wants the whole code, so N finds nothing although NB and NX begin with it.
        // The upper button and the combo match the start of the code and sort by code. The lower
        // button does the same on the description, so the empty one of NX comes before Barbera,
        // and NEB finds Nebbiolo despite the case.
        const std::vector<Case> cases = {
            {HotKeyLink::DIRECT_ACCESS, "nb", {"NB Nebbiolo"}},
            {HotKeyLink::DIRECT_ACCESS, "N", {}},
            {HotKeyLink::UPPER_BUTTON, "n", {"NB Nebbiolo", "NX "}},
            {HotKeyLink::COMBO_ACCESS, "n", {"NB Nebbiolo", "NX "}},
            {HotKeyLink::COMBO_ACCESS, "", {"BA Barbera", "NB Nebbiolo", "NX "}},
            {HotKeyLink::LOWER_BUTTON, "", {"NX ", "BA Barbera", "NB Nebbiolo"}},
            {HotKeyLink::LOWER_BUTTON, "NEB", {"NB Nebbiolo"}},
            {7, "BA", {"NB Nebbiolo", "BA Barbera", "NX "}},  // no condition, no order
        };
        for (const Case& c : cases) {
            // A new lookup for each case keeps one search from influencing the next.
            Lookup lookup;
            DataStr typed(c.typed);
            EXPECT_EQ(lookup.SearchComboItems(&typed, c.type), c.items)
                << codeColumn << " " << c.type << " '" << c.typed << "'";
        }
        Lookup lookup;
        EXPECT_EQ(lookup.GetAddOnFlyNamespace(), document);
        DataStr typed("ba");
        ASSERT_EQ(lookup.FindRecord(&typed), TableReader::FOUND);
        // This compares pointers, not values: the lookup must hand out the code field of its own
        // record.
        EXPECT_EQ(lookup.GetDataObj(), lookup.GetRecord()->GetDataObjFromColumnName(codeColumn));
        EXPECT_EQ(lookup.GetDataObj()->FormatData(), "BA");
    }
};

TEST_F(SupplierAndCodesTest, VerbalDocumentsLookup) {
    CheckLookup<HKLDocumentiVerbali, TDocumentiVerbali>(
        "Doc", "Calicore.VodezAzeduvaz.Documents.DocumentiVerbali");
}

TEST_F(SupplierAndCodesTest, StripCutsLookup) {
    CheckLookup<HKLTagliContrassegni, TTagliContrassegni>(
        "CutCode", "Calicore.VodezAzeduvaz.Documents.TagliContrassegni");
}

TEST_F(SupplierAndCodesTest, StripTypesLookup) {
    CheckLookup<HKLTipiContrassegni, TTipiContrassegni>(
        "TypeCode", "Calicore.VodezAzeduvaz.Documents.TipiContrassegni");
}

TEST_F(SupplierAndCodesTest, TributesLookup) {
    CheckLookup<HKLTributi, TTributi>("Tribute", "Calicore.VodezAzeduvaz.Documents.Tributi");
}

TEST_F(SupplierAndCodesTest, SupplierInformationIsReadByTheSupplier) {
    TSupplierInformation rec;
    rec.Supplier = "f01";
    rec.DepositOffset = "dep01";
    rec.DisableDeposit = true;
    Insert(rec);
    EXPECT_THROW(
        company.GetConnection().Execute("INSERT INTO QV_SupplierInfo (Supplier) VALUES ('f01')"),
        SqlException);

    TRSupplierInformation reader;
    ASSERT_EQ(reader.FindRecord(DataStr("f01")), TableReader::FOUND);
    EXPECT_EQ(reader.GetRecord()->Supplier.GetString(), "F01");
    EXPECT_EQ(reader.GetRecord()->DepositOffset.GetString(), "DEP01");
    EXPECT_TRUE(bool(reader.GetRecord()->DisableDeposit));
    // The reader still holds F01 from the search before, so the next check proves that a miss
    // clears the record.
    EXPECT_EQ(reader.FindRecord(DataStr("F02")), TableReader::NOT_FOUND);
    EXPECT_TRUE(reader.GetRecord()->IsEmpty());

    // With the table gone, a reader that ran its query would fail.
    company.GetConnection().ExecuteScript("DROP TABLE QV_SupplierInfo");
    // An empty key is answered without a query, hence no exception. The F01 search that follows
    // does throw, which proves the table is really gone.
    EXPECT_EQ(TRSupplierInformation().FindRecord(DataStr("")), TableReader::EMPTY_QUERY);
    EXPECT_THROW(TRSupplierInformation().FindRecord(DataStr("F01")), SqlException);
}

}  // namespace
