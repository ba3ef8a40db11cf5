/*
 * Runs the two code lookups and the wine data updater against the tables that SetUp creates from
 * one SQL script. CheckLookup is a template shared by the two lookup tests: it inserts three rows,
 * runs a table of searches over them, then reads a single record by its code. The updater test
 * works on its own record and takes it through insert, re-read, change and an empty key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTablesFixture.h"
#include "qvserver/dbl/HKLDenomination.h"
#include "qvserver/dbl/HKLWineCodes.h"
#include "qvserver/dbl/TUWines.h"

namespace {

using namespace hubtables;
using coretablestest::CoreTablesFixture;

class WinesTest : public CoreTablesFixture {
protected:
    void SetUp() override {
        CreateTables(
            {RUNTIME_CLASS(TWines), RUNTIME_CLASS(TWineCodes), RUNTIME_CLASS(TDenomination)},
            {"13-Wines.sql"});
    }

    // Both code tables have the same shape and both lookups the same searches.
    template <class Lookup, class Record>
    void CheckLookup(const char* codeColumn) {
        // The codes are inserted in mixed case but expected back in upper case: "nb" is listed as
        // "NB". The third row has no description, so its combo text is "NX" plus the separating
        // space.
        const char* rows[][2] = {{"nb", "Nebbiolo"}, {"BA", "Barbera"}, {"NX", ""}};
        for (const auto& r : rows) {
            Record rec;
            *dynamic_cast<DataStr*>(rec.GetDataObjFromColumnName(codeColumn)) = r[0];
            rec.Description = r[1];
            Insert(rec);
        }
        struct Case {
            int type;
            const char* typed;
            std::vector<std::string> items;
        };
        // DIRECT_ACCESS needs the whole code, so "N" finds nothing, while UPPER_BUTTON takes "n"
        // as the start of a code and finds NB and NX. LOWER_BUTTON searches and sorts by
        // description, which puts the empty one of NX first. COMBO_ACCESS lists all three rows
        // although "BA" was typed.
        const std::vector<Case> cases = {
            {HotKeyLink::DIRECT_ACCESS, "nb", {"NB Nebbiolo"}},
            {HotKeyLink::DIRECT_ACCESS, "N", {}},
            {HotKeyLink::UPPER_BUTTON, "n", {"NB Nebbiolo", "NX "}},
            {HotKeyLink::LOWER_BUTTON, "", {"NX ", "BA Barbera", "NB Nebbiolo"}},
            {HotKeyLink::LOWER_BUTTON, "neb", {"NB Nebbiolo"}},
            {HotKeyLink::COMBO_ACCESS, "BA", {"NB Nebbiolo", "BA Barbera", "NX "}},
        };
        for (const Case& c : cases) {
            Lookup lookup;
            DataStr typed(c.typed);
            EXPECT_EQ(lookup.SearchComboItems(&typed, c.type), c.items)
                << codeColumn << " " << c.type << " " << c.typed;
        }
        Lookup lookup;
        DataStr typed("ba");
        ASSERT_EQ(lookup.FindRecord(&typed), TableReader::FOUND);
        // This compares pointers: the lookup must hand out the code field of its own record, not a
        // copy.
        EXPECT_EQ(lookup.GetDataObj(), lookup.GetRecord()->GetDataObjFromColumnName(codeColumn));
        EXPECT_EQ(lookup.GetDataObj()->FormatData(), "BA");
    }
};

TEST_F(WinesTest, WineCodesLookup) {
    CheckLookup<HKLWineCodes, TWineCodes>("WineCode");
}

TEST_F(WinesTest, DenominationsLookup) {
    CheckLookup<HKLDenomination, TDenomination>("Denomination");
}

TEST_F(WinesTest, UpdaterWritesAndReadsAnItemsWineData) {
    TUWines updater;
    // A key that is not found still leaves a record to fill in, and UpdateRecord then inserts it.
    ASSERT_EQ(updater.FindRecord(DataStr("Barolo01")), TableReader::NOT_FOUND);
    TWines* rec = updater.GetRecord();
    rec->Item = "Barolo01";
    rec->WineCode = "nb";
    rec->Denomination = "docg";
    rec->Liters = 0.75;
    rec->Region = DataEnum::MakeValue(7002, 3);
    ASSERT_TRUE(updater.UpdateRecord());
    EXPECT_FALSE(company.GetConnection().IsInTransaction());

    // The key is found whatever its case, yet Item keeps the case it was written with, while
    // WineCode comes back in upper case.
    ASSERT_EQ(updater.FindRecord(DataStr("BAROLO01")), TableReader::FOUND);
    EXPECT_EQ(updater.GetRecord()->Item.GetString(), "Barolo01");
    EXPECT_EQ(updater.GetRecord()->WineCode.GetString(), "NB");
    EXPECT_EQ(updater.GetRecord()->Region.GetValue(), DataEnum::MakeValue(7002, 3));
    updater.GetRecord()->Country = "Italia";
    ASSERT_TRUE(updater.UpdateRecord());
    // One row after the second UpdateRecord shows that it changed the record found instead of
    // inserting another.
    EXPECT_EQ(company.GetConnection().Query("SELECT Country FROM QV_Wines").size(), 1u);

    // An empty key gives EMPTY_QUERY rather than NOT_FOUND, and UpdateRecord then refuses to
    // write.
    EXPECT_EQ(updater.FindRecord(DataStr("")), TableReader::EMPTY_QUERY);
    EXPECT_FALSE(updater.UpdateRecord());
}

}  // namespace
