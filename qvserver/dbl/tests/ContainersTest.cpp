/*
 * Tests the container and bill lookups and readers against real tables. The fixture stores 32
 * items, one for each combination of five flags, so that a row's number alone tells which searches
 * should return it. The lookup test computes its expected lists from those numbers and compares
 * them, order included, with what the lookup returns. The other tests use small tables of cases to
 * check presets, exact matching, changes of selection on a reused reader, and customer conditions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CoreTablesFixture.h"
#include "erp/core/HostEnums.h"
#include "qvserver/dbl/HKLDistinteVuoti.h"
#include "qvserver/dbl/HKLVuoti.h"
#include "qvserver/dbl/TDistinteVuotiDetail.h"
#include "qvserver/dbl/TRDistinteVuoti.h"
#include "qvserver/dbl/TRVuoti.h"
#include "qvserver/dbl/TRVuotiCustomer.h"
#include "tbgeneric/StrUtil.h"

namespace {

using namespace hubtables;
using coretablestest::CoreTablesFixture;

// One container per combination of the five flags: bit 0 IsEmpty, 1 IsBOM, 2 IsPallet,
// 3 IsDeposit, 4 IsOneWay. Descriptions sort against the codes.
struct Flags {
    // Ranges from 0 to 31. For example 29 is 16 + 8 + 4 + 1, a one-way deposit pallet that is a
    // container but not a bill.
    int n;
    bool isEmpty() const { return n & 1; }
    bool bom() const { return n & 2; }
    bool pallet() const { return n & 4; }
    bool deposit() const { return n & 8; }
    bool oneWay() const { return n & 16; }
    // Two digits keep the alphabetical order of the codes equal to the numeric order of n.
    std::string code() const { return cwsprintf("V%02d", n); }
    std::string description() const {
        // Odd numbers, which are the containers, become "Keg" and even ones "Crate". The number
        // counts down, so V29 is "Keg 02" and V31 is "Keg 00", and sorting by description reverses
        // the code order.
        return cwsprintf("%s %02d", n % 2 ? "Keg" : "Crate", 31 - n);
    }
};

// States independently of the lookup which flags each selection kind should accept. It ignores
// IsEmpty, which the caller checks separately.
bool KindAdmits(int kind, const Flags& f) {
    switch (kind) {
        case 0:
            return !f.bom();
        case 1:
            return f.bom();
        case 2:
            return f.pallet();
        case 3:
            return f.deposit();
        case 4:
            return !f.oneWay();
        default:
            return true;
    }
}

std::vector<std::string> CodesOf(const std::vector<std::unique_ptr<SqlRecord>>& rows) {
    std::vector<std::string> codes;
    // The cast is to a reference, so a row of another record type throws and fails the test
    // instead of being passed over.
    for (const auto& r : rows) codes.push_back(dynamic_cast<TVuoti&>(*r).Empty.GetString());
    return codes;
}

class ContainersTest : public CoreTablesFixture {
protected:
    void SetUp() override {
        // The tables are created before the rows are inserted, and each test starts from the same
        // 32 items.
        CreateTables({RUNTIME_CLASS(TVuoti), RUNTIME_CLASS(TDistinteVuoti),
                      RUNTIME_CLASS(TDistinteVuotiDetail), RUNTIME_CLASS(TVuotiCustomer)},
                     {"11-Containers.sql"});
        for (int n = 0; n < 32; ++n) {
            const Flags f{n};
            TVuoti rec;
            rec.Empty = f.code();
            rec.Description = f.description();
            rec.IsEmpty = f.isEmpty();
            rec.IsBOM = f.bom();
            rec.IsPallet = f.pallet();
            rec.IsDeposit = f.deposit();
            rec.IsOneWay = f.oneWay();
            Insert(rec);
        }
    }
};

TEST_F(ContainersTest, LookupListsTheContainersOfEachKindForEachSelectionType) {
    struct Search {
        int type;
        std::string typed;
    };
    const std::vector<Search> searches = {
        {HotKeyLink::DIRECT_ACCESS, "v29"},  // a container, typed in lower case
        {HotKeyLink::DIRECT_ACCESS, "V28"},  // an item that is not a container
        {HotKeyLink::DIRECT_ACCESS, "V2"},   // the exact code only
        {HotKeyLink::UPPER_BUTTON, "v1"},   {HotKeyLink::LOWER_BUTTON, "keg"},
        {HotKeyLink::COMBO_ACCESS, "V29"},  // no code condition
    };
    int listed = 0;
    // Kind 9 has no case of its own in KindAdmits; like 5 it is expected to list every container
    // without further restriction.
    for (int kind : {0, 1, 2, 3, 4, 5, 9}) {
        for (const Search& s : searches) {
            std::vector<Flags> expected;
            for (int n = 0; n < 32; ++n) {
                const Flags f{n};
                // Stays true for COMBO_ACCESS, where the typed text must have no effect on the
                // result.
                bool typed = true;
                if (s.type == HotKeyLink::DIRECT_ACCESS) typed = EqualNoCase(f.code(), s.typed);
                if (s.type == HotKeyLink::UPPER_BUTTON) typed = StartsWithNoCase(f.code(), s.typed);
                if (s.type == HotKeyLink::LOWER_BUTTON)
                    typed = StartsWithNoCase(f.description(), s.typed);
                // With kind 1 and the typed prefix "v1" this leaves V11, V15 and V19: odd numbers
                // with bit 1 set.
                if (f.isEmpty() && KindAdmits(kind, f) && typed) expected.push_back(f);
            }
            // For the other search types the expected rows stay in code order, because n counts
            // upwards.
            if (s.type == HotKeyLink::LOWER_BUTTON)
                std::sort(expected.begin(), expected.end(), [](const Flags& a, const Flags& b) {
                    return a.description() < b.description();
                });
            std::vector<std::string> codes;
            for (const Flags& f : expected) codes.push_back(f.code());
            listed += static_cast<int>(codes.size());

            // A fresh lookup for each search keeps the kind and record of one round from affecting
            // the next.
            HKLVuoti lookup;
            lookup.SetSelectionVuotoType(static_cast<HKLVuoti::SelectionVuotoType>(kind));
            DataStr typed(s.typed);
            EXPECT_EQ(CodesOf(lookup.Search(&typed, s.type)), codes)
                << "kind " << kind << " type " << s.type << " '" << s.typed << "'";
        }
    }
    // Guards against a test that passes by comparing empty lists. The expected rows add up to 172:
    // 5 for the direct search of V29, 23 for the prefix "v1", and 72 each for "keg" and the combo
    // search.
    EXPECT_GT(listed, 100);
}

TEST_F(ContainersTest, LookupFindsOnlyContainersOfItsKindAndPresetsANewOne) {
    HKLVuoti lookup;
    EXPECT_EQ(lookup.GetSelectionVuotoType(), HKLVuoti::VUOTI_NO_BOM);
    EXPECT_TRUE(lookup.IsMustExistData());
    EXPECT_FALSE(lookup.IsAddOnFlyEnabled());
    DataStr bill("v03");  // a container that is a bill
    // Number 3 has the bits IsEmpty and IsBOM, so the default kind, which excludes bills, must not
    // find it, while the bill kind below must.
    EXPECT_EQ(lookup.FindRecord(&bill), TableReader::NOT_FOUND);
    lookup.SetSelectionVuotoType(HKLVuoti::VUOTI_BOM);
    ASSERT_EQ(lookup.FindRecord(&bill), TableReader::FOUND);
    // Compares addresses: the lookup must expose the code field of its own record, not a copy.
    EXPECT_EQ(lookup.GetDataObj(), &lookup.GetRecord()->Empty);
    EXPECT_EQ(lookup.GetRecord()->Empty.GetString(), "V03");

    struct Preset {
        int kind;
        const char* changed;  // the one flag besides IsEmpty that the kind presets
        bool value;
    };
    const Preset presets[] = {{0, "IsBOM", false},    {1, "IsBOM", true},     {2, "IsPallet", true},
                              {3, "IsDeposit", true}, {4, "IsOneWay", false}, {5, "", false},
                              {9, "", false}};
    for (const Preset& p : presets) {
        // Running from both starting values shows that a flag the kind does not preset is left
        // alone, and not merely set to a value it already had.
        for (bool before : {false, true}) {
            HKLVuoti link;
            link.SetSelectionVuotoType(static_cast<HKLVuoti::SelectionVuotoType>(p.kind));
            TVuoti* rec = link.GetRecord();
            // Cleared first so that the check after OnCallLink proves the call itself marks the
            // record as a container.
            rec->IsEmpty = false;
            for (DataBool* flag : {&rec->IsBOM, &rec->IsPallet, &rec->IsDeposit, &rec->IsOneWay})
                *flag = before;
            link.OnCallLink();
            EXPECT_TRUE(bool(rec->IsEmpty)) << p.kind;
            for (const char* name : {"IsBOM", "IsPallet", "IsDeposit", "IsOneWay"}) {
                // For kind 2 starting from false, IsPallet is expected to be true and the other
                // three flags to remain false.
                const bool expected = std::string(name) == p.changed ? p.value : before;
                EXPECT_EQ(bool(*dynamic_cast<DataBool*>(rec->GetDataObjFromColumnName(name))),
                          expected)
                    << "kind " << p.kind << " " << name << " before " << before;
            }
        }
    }
}

TEST_F(ContainersTest, ReaderFindsContainersOrOnlyOtherItemsAfterTheSelectionChanges) {
    struct Case {
        bool selection;
        const char* code;
        TableReader::FindResult result;
    };
    const Case cases[] = {
        {true, "v01", TableReader::FOUND},      {true, "V00", TableReader::NOT_FOUND},
        {true, "NONE", TableReader::NOT_FOUND}, {true, "", TableReader::EMPTY_QUERY},
        {false, "v00", TableReader::FOUND},     {false, "V01", TableReader::NOT_FOUND},
    };
    // One reader serves all cases, so its query has to follow each change of selection, and a hit
    // must not leave its code behind for the next miss.
    TRVuoti reader;
    for (const Case& c : cases) {
        // The selection is exclusive in both directions: false finds V00, which is not a
        // container, but no longer finds V01, which is one.
        reader.SetSelectionIsEmpty(c.selection);
        EXPECT_EQ(reader.FindRecord(DataStr(c.code)), c.result) << c.selection << " " << c.code;
        const std::string found = c.result == TableReader::FOUND ? ToUpper(c.code) : "";
        EXPECT_EQ(reader.GetRecord()->Empty.GetString(), found);
    }
}

TEST_F(ContainersTest, CustomerConditionsAreFoundForCustomersOnlyAndByTheActiveFlag) {
    struct Row {
        DWORD type;
        const char* customer;
        const char* empty;
        bool active;
        double deposit;
    };
    // All rows belong to code C1, twice as customer and twice as supplier, each time with one
    // active and one inactive row. The deposit equals the container number, so a wrong row is
    // recognised by its value.
    for (const Row& r : {Row{erp::enums::CustSuppCustomer, "C1", "V01", true, 1.0},
                         Row{erp::enums::CustSuppCustomer, "C1", "V03", false, 3.0},
                         Row{erp::enums::CustSuppSupplier, "C1", "V05", true, 5.0},
                         Row{erp::enums::CustSuppSupplier, "C1", "V07", false, 7.0}}) {
        TVuotiCustomer rec;
        rec.CustSuppType = r.type;
        rec.Customer = r.customer;
        rec.Empty = r.empty;
        rec.IsActiveInfo = r.active;
        rec.DepositValue = r.deposit;
        Insert(rec);
    }
    struct Case {
        const char* customer;
        const char* empty;
        bool active;
        TableReader::FindResult result;
        double deposit;
    };
    const Case cases[] = {
        {"c1", "v01", true, TableReader::FOUND, 1.0},
        {"C1", "V01", false, TableReader::NOT_FOUND, 0},  // the flag is a filter, not a minimum
        {"C1", "V03", true, TableReader::NOT_FOUND, 0},
        {"C1", "V03", false, TableReader::FOUND, 3.0},
        {"C1", "V05", true, TableReader::NOT_FOUND, 0},  // supplier rows, whatever the flag
        {"C1", "V07", false, TableReader::NOT_FOUND, 0},
        {"C2", "V01", true, TableReader::NOT_FOUND, 0},
    };
    TRVuotiCustomer reader;
    for (const Case& c : cases) {
        EXPECT_EQ(reader.FindRecord(DataStr(c.customer), DataStr(c.empty), DataBool(c.active)),
                  c.result)
            << c.customer << " " << c.empty << " " << c.active;
        // After a miss the deposit must read 0, which shows that the value of an earlier hit was
        // cleared from the reused reader.
        EXPECT_DOUBLE_EQ(reader.GetRecord()->DepositValue.GetValue(), c.deposit) << c.empty;
    }
}

TEST_F(ContainersTest, BillsAreReadAndListedBySelectionType) {
    // Codes and descriptions begin with different letters in two of the rows, so a search on the
    // wrong column gives a different list. One code is in lower case to show that it is stored as
    // B10.
    const char* bills[][2] = {
        {"B20", "Mixed bill"}, {"b10", "Beer crates"}, {"C30", "Bill of kegs"}};
    for (const auto& b : bills) {
        TDistinteVuoti rec;
        rec.EmptyBOM = b[0];
        rec.Description = b[1];
        Insert(rec);
    }
    TRDistinteVuoti reader;
    EXPECT_EQ(reader.FindRecord(DataStr("b10")), TableReader::FOUND);
    EXPECT_EQ(reader.GetRecord()->Description.GetString(), "Beer crates");
    // "B" begins two stored codes, so finding nothing proves that the reader compares whole codes.
    EXPECT_EQ(reader.FindRecord(DataStr("B")), TableReader::NOT_FOUND);

    struct Case {
        int type;
        const char* typed;
        std::vector<std::string> codes;
    };
    const std::vector<Case> cases = {
        {HotKeyLink::DIRECT_ACCESS, "b20", {"B20"}},
        {HotKeyLink::DIRECT_ACCESS, "B", {}},
        {HotKeyLink::UPPER_BUTTON, "b", {"B10", "B20"}},
        {HotKeyLink::LOWER_BUTTON, "b", {"B10", "C30"}},           // by description
        {HotKeyLink::COMBO_ACCESS, "B20", {"B20", "B10", "C30"}},  // every row, unsorted
    };
    for (const Case& c : cases) {
        HKLDistinteVuoti lookup;
        DataStr typed(c.typed);
        std::vector<std::string> codes;
        for (const auto& r : lookup.Search(&typed, c.type))
            codes.push_back(dynamic_cast<TDistinteVuoti&>(*r).EmptyBOM.GetString());
        // Compares the order as well as the content; the combo case expects the order of
        // insertion, B20, B10, C30.
        EXPECT_EQ(codes, c.codes) << c.type << " " << c.typed;
    }
}

}  // namespace
