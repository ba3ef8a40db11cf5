/*
 * Tests the purchase lookups of containers, pallet units and associated items. For containers, the
 * expected rows are worked out from the same generated list that fills the table and compared with
 * the lookup's answer for each mix of supplier, kind and search type; the other two lookups are
 * checked against written-out cases. The fixture creates the tables, and a test that needs rows
 * calls the matching insert method before it searches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PurchaseMasterDataFixture.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/StrUtil.h"
#include "vodezazeduvaz/dbl/HKLAssociazioneVuoti.h"
#include "vodezazeduvaz/dbl/HKLItemPalletsAcq.h"
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvazRighe.h"

namespace {

using namespace cratestables;
using purchasemasterdata::PurchaseMasterDataFixture;

// A container per combination of the five flags: bit 0 IsEmpty, 1 IsBOM, 2 IsPallet,
// 3 IsDeposit, 4 IsOneWay; some are also kept for a second supplier, "S3".
struct Container {
    // From 0 to 31; its bits are the flags and its two digits the code. 13 is binary 01101, so V13
    // is empty, a pallet and a deposit, but neither a BOM nor one-way.
    int n;
    std::string supplier;
    bool isEmpty() const { return n & 1; }
    bool bom() const { return n & 2; }
    bool pallet() const { return n & 4; }
    bool deposit() const { return n & 8; }
    bool oneWay() const { return n & 16; }
    // The leading zero makes the codes sort as text in the order of n. It also makes V0 the start
    // of ten codes without being a code itself.
    std::string code() const { return cwsprintf("V%02d", n); }
    std::string description() const {
        // The row of the second supplier has a text of its own, which shows which of two rows with
        // the same code was read.
        if (supplier == "S3") return cwsprintf("Bag %02d", n);
        // The number runs backwards, from 31 for V00 to 0 for V31, so sorting by description gives
        // another order than sorting by code. V05 is "Keg 26".
        return cwsprintf("%s %02d", n % 2 ? "Keg" : "Crate", 31 - n);
    }
    // A code can have two rows, so a row is named by its code and supplier together.
    std::string key() const { return code() + "/" + supplier; }
};

// Gives 40 containers: the 32 combinations of flags, and a second row for "S3" where n is 1, 5, 9
// and so on up to 29, eight in all.
std::vector<Container> Containers() {
    const char* suppliers[] = {"S1", "s2", ""};
    std::vector<Container> all;
    for (int n = 0; n < 32; ++n) {
        // The suppliers are dealt out in turn. V09 goes to "S1" (9 % 3 is 0) and, as 9 % 4 is 1,
        // to "S3" as well; V11 (11 % 3 is 2) has no supplier and no second row.
        all.push_back({n, suppliers[n % 3]});
        if (n % 4 == 1) all.push_back({n, "S3"});
    }
    return all;
}

// States again, apart from the lookup, which containers a kind lets through. A number without a
// case of its own, such as 7, admits each container; whether IsEmpty is set is checked by the
// caller.
bool KindAdmits(int kind, const Container& c) {
    switch (kind) {
        case 0:
            return !c.bom();
        case 1:
            return c.bom();
        case 2:
            return c.pallet();
        case 3:
            return c.deposit();
        case 4:
            return !c.oneWay();
        default:
            return true;
    }
}

// Reads the column by its name and as formatted text, so it does not depend on the class of the
// records.
std::vector<std::string> Strings(const std::vector<std::unique_ptr<SqlRecord>>& rows,
                                 const char* column) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r->GetDataObjFromColumnName(column)->FormatData());
    return out;
}

// Builds the same code/supplier text as Container::key, so both lists can be compared directly.
// The cast to a reference throws if a row is of another class.
std::vector<std::string> Keys(const std::vector<std::unique_ptr<SqlRecord>>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) {
        const auto& rec = dynamic_cast<const TAnagraficaVuotiAcq&>(*r);
        out.push_back(rec.Empty.GetString() + "/" + rec.Supplier.GetString());
    }
    return out;
}

// Sorts a copy, so the caller's list keeps the order in which the rows came.
std::vector<std::string> Sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

class PurchaseContainerLookupsTest : public PurchaseMasterDataFixture {
protected:
    void SetUp() override {
        CreateTables(
            {RUNTIME_CLASS(TAnagraficaVuotiAcq), RUNTIME_CLASS(TAssociazioneVuotiAcq),
             RUNTIME_CLASS(TDistinteVodezAzeduvaz), RUNTIME_CLASS(TDistinteVodezAzeduvazRighe)},
            {"11-PurchaseContainers.sql"});
    }

    // Stores the generated list unchanged, so a later call of Containers() describes the rows
    // inserted here.
    void InsertContainers() {
        for (const Container& c : Containers()) {
            TAnagraficaVuotiAcq rec;
            rec.Empty = c.code();
            rec.Supplier = c.supplier;
            rec.Description = c.description();
            rec.IsEmpty = c.isEmpty();
            rec.IsBOM = c.bom();
            rec.IsPallet = c.pallet();
            rec.IsDeposit = c.deposit();
            rec.IsOneWay = c.oneWay();
            Insert(rec);
        }
    }

    // Five pallet associations and four others. PAL occurs in three of the pallet rows, once typed
    // in lower case, so listing it once means joining rows across items, suppliers and case.
    void InsertAssociations() {
        struct Row {
            const char* item;
            const char* supplier;
            const char* uom;
            bool pallet;
        };
        for (const Row& r : {Row{"I1", "S1", "PAL", true}, Row{"I1", "S2", "PAL", true},
                             Row{"I1", "S2", "MEZ", true}, Row{"I2", "S1", "pal", true},
                             Row{"I2", "S1", "PZ", false}, Row{"I3", "S3", "EUR", true},
                             Row{"I1", "S1", "PZ", false}, Row{"I1", "S1", "CT", false},
                             Row{"I4", "S2", "CT", false}}) {
            TAssociazioneVuotiAcq rec;
            rec.Item = r.item;
            rec.Supplier = r.supplier;
            rec.UoM = r.uom;
            rec.Empty = r.pallet ? "P1" : "V1";
            rec.IsPallet = r.pallet;
            Insert(rec);
        }
    }
};

// Goes through 3 suppliers, 6 kinds and 7 searches, 126 combinations, and works out the expected
// rows of each with plain conditions in C++.
TEST_F(PurchaseContainerLookupsTest, ContainersAreListedByKindSupplierAndSelectionType) {
    InsertContainers();
    struct Search {
        int type;
        std::string typed;
    };
    const std::vector<Search> searches = {
        {HotKeyLink::DIRECT_ACCESS, "v05"},  // typed in lower case, kept for two suppliers
        {HotKeyLink::DIRECT_ACCESS, "V0"},   // the exact code only
        {HotKeyLink::UPPER_BUTTON, "v1"},
        {HotKeyLink::LOWER_BUTTON, "keg"},
        {HotKeyLink::LOWER_BUTTON, "b"},
        {HotKeyLink::COMBO_ACCESS, "V29"},  // no code condition
        {7, "V29"},
    };
    int listed = 0;
    // The rows hold "S1" and the lookup is given "s1", so the supplier has to match without regard
    // to case.
    for (const char* supplier : {"", "s1", "S3"}) {
        // Kinds 0 to 4 each have their own condition; 7 lies outside them and must list the
        // empties of all kinds.
        for (int kind : {0, 1, 2, 3, 4, 7}) {
            for (const Search& s : searches) {
                std::vector<Container> expected;
                for (const Container& c : Containers()) {
                    // Stays true for COMBO_ACCESS and for type 7, where the typed text must not
                    // narrow the list.
                    bool typed = true;
                    if (s.type == HotKeyLink::DIRECT_ACCESS) typed = EqualNoCase(c.code(), s.typed);
                    if (s.type == HotKeyLink::UPPER_BUTTON)
                        typed = StartsWithNoCase(c.code(), s.typed);
                    if (s.type == HotKeyLink::LOWER_BUTTON)
                        typed = StartsWithNoCase(c.description(), s.typed);
                    // With no supplier set there is no limit, so containers of each supplier and
                    // of none are listed.
                    const bool ofSupplier = !*supplier || EqualNoCase(c.supplier, supplier);
                    // IsEmpty is needed whatever the kind, so containers with an even n, whose bit
                    // 0 is off, are not expected in any list.
                    if (c.isEmpty() && KindAdmits(kind, c) && typed && ofSupplier)
                        expected.push_back(c);
                }
                // Codes are sorted, descriptions too; one code of two suppliers may come in
                // either order.
                std::stable_sort(expected.begin(), expected.end(),
                                 [&](const Container& a, const Container& b) {
                                     if (s.type == HotKeyLink::LOWER_BUTTON)
                                         return a.description() < b.description();
                                     if (s.type == HotKeyLink::DIRECT_ACCESS ||
                                         s.type == HotKeyLink::UPPER_BUTTON)
                                         return a.code() < b.code();
                                     // Treats all rows as equal, so the stable sort leaves them in
                                     // the order of insertion, and that order is then expected
                                     // from the lookup.
                                     return false;
                                 });
                std::vector<std::string> keys, codes;
                for (const Container& c : expected) {
                    keys.push_back(c.key());
                    codes.push_back(c.code());
                }
                // Adds up the expected rows over all combinations for the check after the loops.
                listed += static_cast<int>(keys.size());

                // A new lookup for each combination, so no supplier or kind is carried over from
                // the one before.
                HKLVodezAzeduvaz lookup;
                lookup.SetSupplier(DataStr(supplier));
                // The cast also lets the number 7 through, to see how the lookup takes a kind it
                // has no condition for.
                lookup.SetSelectionVuotoType(
                    static_cast<HKLVodezAzeduvaz::SelectionVuotoType>(kind));
                DataStr typed(s.typed);
                const auto rows = lookup.Search(&typed, s.type);
                const std::string what = cwsprintf("supplier '%s' kind %d type %d '%s'", supplier,
                                                   kind, s.type, s.typed.c_str());
                EXPECT_EQ(Strings(rows, "Empty"), codes) << what;
                // Codes can tie, as V05 does with and without a supplier, so here the keys are
                // compared without their order. Descriptions do not tie: those two rows are "Keg
                // 26" and "Bag 05".
                if (s.type == HotKeyLink::DIRECT_ACCESS || s.type == HotKeyLink::UPPER_BUTTON)
                    EXPECT_EQ(Sorted(Keys(rows)), Sorted(keys)) << what;
                else
                    EXPECT_EQ(Keys(rows), keys) << what;
            }
        }
    }
    // Two empty lists are equal, so the comparisons alone would pass if hardly anything was
    // expected; this makes sure that rows were really listed.
    EXPECT_GT(listed, 200);
}

// Checks a new lookup's settings, then single searches with and without a supplier, and last the
// flags OnCallLink writes into the record for a new container.
TEST_F(PurchaseContainerLookupsTest, ContainerLookupFindsTheSuppliersRowAndPresetsANewOne) {
    InsertContainers();
    HKLVodezAzeduvaz lookup;
    // These are the values before any setter is called; the searches below still use this kind,
    // which leaves out BOMs.
    EXPECT_EQ(lookup.GetSelectionVuotoType(), HKLVodezAzeduvaz::VUOTI_NO_BOM);
    EXPECT_FALSE(lookup.IsMustExistData());
    EXPECT_FALSE(lookup.IsAddOnFlyEnabled());
    EXPECT_EQ(lookup.GetAddOnFlyNamespace(), "ERP.Items.Documents.Items");
    lookup.SetSupplier(DataStr("s3"));
    DataStr code("v11");  // a container without a supplier only
    EXPECT_EQ(lookup.FindRecord(&code), TableReader::NOT_FOUND);
    code = "v09";  // a container of "S1" and of "S3"
    ASSERT_EQ(lookup.FindRecord(&code), TableReader::FOUND);
    // Compares addresses: the lookup must point to the member inside its own record and not to a
    // copy.
    EXPECT_EQ(lookup.GetDataObj(), &lookup.GetRecord()->Empty);
    EXPECT_EQ(lookup.GetRecord()->Supplier.GetString(), "S3");
    // The row of "S1" for the same code reads "Keg 22", so this text proves that the supplier's
    // own row was taken.
    EXPECT_EQ(lookup.GetRecord()->Description.GetString(), "Bag 09");
    lookup.SetSupplier(DataStr(""));
    // V10 is in the table, but 10 is binary 01010: IsEmpty is off and IsBOM is on, and either is
    // enough to keep it out with this kind.
    code = "v10";  // no container
    EXPECT_EQ(lookup.FindRecord(&code), TableReader::NOT_FOUND);
    // A miss must clear the record, which held V09 from the search before.
    EXPECT_TRUE(lookup.GetRecord()->Empty.IsEmpty());

    struct Preset {
        int kind;
        const char* changed;  // the one flag besides IsEmpty that the kind presets
        bool value;
    };
    const Preset presets[] = {{0, "IsBOM", false},    {1, "IsBOM", true},     {2, "IsPallet", true},
                              {3, "IsDeposit", true}, {4, "IsOneWay", false}, {7, "", false}};
    for (const Preset& p : presets) {
        // Tries both starting values, so a flag the kind should leave alone is caught whether it
        // is wrongly set or wrongly cleared.
        for (bool before : {false, true}) {
            HKLVodezAzeduvaz link;
            link.SetSelectionVuotoType(static_cast<HKLVodezAzeduvaz::SelectionVuotoType>(p.kind));
            TAnagraficaVuotiAcq* rec = link.GetRecord();
            // Turned off first, so that finding it on afterwards is the work of OnCallLink.
            rec->IsEmpty = false;
            for (DataBool* flag : {&rec->IsBOM, &rec->IsPallet, &rec->IsDeposit, &rec->IsOneWay})
                *flag = before;
            link.OnCallLink();
            EXPECT_TRUE(bool(rec->IsEmpty)) << p.kind;
            for (const char* name : {"IsBOM", "IsPallet", "IsDeposit", "IsOneWay"}) {
                // The kind's own flag takes the preset value whatever it held, and the other flags
                // keep theirs. With kind 1 and before false, IsBOM turns true while IsPallet,
                // IsDeposit and IsOneWay stay false.
                const bool expected = std::string(name) == p.changed ? p.value : before;
                EXPECT_EQ(bool(*dynamic_cast<DataBool*>(rec->GetDataObjFromColumnName(name))),
                          expected)
                    << "kind " << p.kind << " " << name << " before " << before;
            }
        }
    }
}

// Units come from pallet associations alone, each once and in alphabetical order, narrowed by the
// item and the supplier when these are set.
TEST_F(PurchaseContainerLookupsTest, PalletUnitsAreListedOnceForTheItemAndSupplierSet) {
    InsertAssociations();
    struct Case {
        const char* item;
        const char* supplier;
        int type;
        const char* typed;
        std::vector<std::string> units;
    };
    // For I1 the pallet rows are PAL of S1, PAL of S2 and MEZ of S2, which leaves MEZ and PAL; its
    // PZ and CT rows are no pallets and drop out.
    const std::vector<Case> cases = {
        {"", "", HotKeyLink::UPPER_BUTTON, "", {"EUR", "MEZ", "PAL"}},  // PAL of three rows
        {"i1", "", HotKeyLink::UPPER_BUTTON, "", {"MEZ", "PAL"}},       // PAL of two suppliers
        {"I1", "s2", HotKeyLink::UPPER_BUTTON, "", {"MEZ", "PAL"}},
        {"", "S1", HotKeyLink::UPPER_BUTTON, "", {"PAL"}},  // PAL of two items
        {"I2", "S1", HotKeyLink::DIRECT_ACCESS, "PAL", {"PAL"}},
        {"I1", "S1", HotKeyLink::DIRECT_ACCESS, "PZ", {}},  // not a pallet
        {"I1", "", HotKeyLink::DIRECT_ACCESS, "PA", {}},    // the exact unit only
        {"", "", HotKeyLink::LOWER_BUTTON, "m", {"MEZ"}},   // still a search on the unit
        {"", "", HotKeyLink::COMBO_ACCESS, "", {"EUR", "MEZ", "PAL"}},
        {"I9", "", HotKeyLink::COMBO_ACCESS, "", {}},
    };
    for (const Case& c : cases) {
        HKLItemPalletsAcq lookup;
        lookup.SetItem(DataStr(c.item));
        lookup.SetSupplier(DataStr(c.supplier));
        DataStr typed(c.typed);
        std::vector<std::string> units;
        // The rows were typed both as PAL and as pal, and either spelling may stand for the unit,
        // so the case is evened out before comparing.
        for (const std::string& u : lookup.SearchComboItems(&typed, c.type))
            units.push_back(ToUpper(u));
        EXPECT_EQ(units, c.units) << c.item << "/" << c.supplier << " " << c.type << " " << c.typed;
    }
    HKLItemPalletsAcq lookup;
    EXPECT_EQ(lookup.GetAddOnFlyNamespace(), "");
    // I3 has a single association, EUR of "S3", so no supplier is needed to reach it, and "eur"
    // must match it in lower case.
    lookup.SetItem(DataStr("I3"));
    DataStr typed("eur");
    ASSERT_EQ(lookup.FindRecord(&typed), TableReader::FOUND);
    EXPECT_EQ(lookup.GetDataObj(), &lookup.GetRecord()->UoM);
    EXPECT_EQ(lookup.GetRecord()->UoM.GetString(), "EUR");
}

// The reverse of the pallet units: rows marked as pallets are left out, and an item is listed once
// for each row that remains, not once in all.
TEST_F(PurchaseContainerLookupsTest, AssociatedItemsLeaveOutPallets) {
    InsertAssociations();
    struct Case {
        const char* supplier;
        const char* uom;
        int type;
        const char* typed;
        std::vector<std::string> items;
    };
    // Without a filter the rows are I1 with PZ, I1 with CT, I2 with PZ and I4 with CT, so I1 comes
    // twice.
    const std::vector<Case> cases = {
        {"", "", HotKeyLink::UPPER_BUTTON, "", {"I1", "I1", "I2", "I4"}},
        {"s1", "pz", HotKeyLink::UPPER_BUTTON, "", {"I1", "I2"}},
        {"", "CT", HotKeyLink::UPPER_BUTTON, "", {"I1", "I4"}},
        {"S2", "", HotKeyLink::UPPER_BUTTON, "", {"I4"}},  // I1 of S2 only as a pallet
        {"", "", HotKeyLink::DIRECT_ACCESS, "i2", {"I2"}},
        {"", "", HotKeyLink::DIRECT_ACCESS, "I3", {}},  // a pallet association only
        {"", "PAL", HotKeyLink::UPPER_BUTTON, "", {}},
        {"", "", HotKeyLink::LOWER_BUTTON, "i4", {"I4"}},  // still a search on the item
        {"S1", "", HotKeyLink::COMBO_ACCESS, "I", {"I1", "I1", "I2"}},
    };
    for (const Case& c : cases) {
        HKLAssociazioneVuoti lookup;
        lookup.SetSupplier(DataStr(c.supplier));
        lookup.SetUoM(DataStr(c.uom));
        DataStr typed(c.typed);
        EXPECT_EQ(lookup.SearchComboItems(&typed, c.type), c.items)
            << c.supplier << "/" << c.uom << " " << c.type << " " << c.typed;
    }
    HKLAssociazioneVuoti lookup;
    EXPECT_EQ(lookup.GetAddOnFlyNamespace(), "ERP.Items.Documents.Items");
    // I4 has one association, with unit CT, so the unit checked below shows that its row was read.
    DataStr typed("i4");
    ASSERT_EQ(lookup.FindRecord(&typed), TableReader::FOUND);
    EXPECT_EQ(lookup.GetDataObj(), &lookup.GetRecord()->Item);
    EXPECT_EQ(lookup.GetRecord()->UoM.GetString(), "CT");
}

// A wrong parameter list is reported as an assertion while Customize still returns true, so the
// return value does not tell a caller that the list was refused.
TEST_F(PurchaseContainerLookupsTest, CustomizeTakesOneIntegerAndReportsAnythingElse) {
    DataInt one(1);
    DataInt two(2);
    DataStr text("1");
    struct Case {
        std::vector<DataObj*> params;
        bool reported;
    };
    // One DataInt is accepted. No parameter, a text that reads "1", two integers and a null
    // pointer are each reported, so the null must be noticed before it is used.
    const std::vector<Case> cases = {
        {{&one}, false}, {{}, true}, {{&text}, true}, {{&one, &two}, true}, {{nullptr}, true},
    };
    for (const Case& c : cases) {
        // The reports gather in the application context, outside the lookups, so those of the case
        // before would be counted again without this.
        AfxGetApplicationContext()->ClearAssertionReports();
        HKLItemPalletsAcq pallets;
        HKLAssociazioneVuoti items;
        EXPECT_TRUE(pallets.Customize(c.params));
        EXPECT_TRUE(items.Customize(c.params));
        const auto reports = AfxGetApplicationContext()->GetAssertionReports();
        // Both lookups are given the list, so a wrong one makes one report from each, two in all.
        EXPECT_EQ(reports.size(), c.reported ? 2u : 0u) << c.params.size();
        for (const auto& r : reports) EXPECT_NE(r.method.find("::Customize"), std::string::npos);
    }
    // Leaves no reports behind for a test that runs later in the same process.
    AfxGetApplicationContext()->ClearAssertionReports();
}

}  // namespace
