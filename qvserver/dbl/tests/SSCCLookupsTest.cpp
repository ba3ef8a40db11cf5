/*
 * Tests the four lookups over internal and supplier labels and their lines: which rows they list
 * for a selection type, a typed code and the filters set on them, in what order and with what
 * drop-down text. Listed runs a search and shortens the rows to codes such as A/1, so that
 * expectations stay readable. Templates run the same cases on several lookup classes and use
 * requires to call setters that only some of them have. A search value that is not text must leave
 * an assertion report.
 */
#include <algorithm>

#include "SSCCFixture.h"
#include "qvserver/dbl/HKLInternalSSCC.h"
#include "qvserver/dbl/HKLInternalSSCCDetail.h"
#include "qvserver/dbl/HKLSupplierSSCC.h"
#include "qvserver/dbl/HKLSupplierSSCCDetail.h"
#include "tbgeneric/ApplicationContext.h"

namespace sscctest {
namespace {

using SSCCLookupsTest = SSCCFixture;
using Codes = std::vector<std::string>;

// Labels as their codes, lines as "code/line"; lines sorted, as lines of one label tie.
Codes Listed(HotKeyLink& lookup, int type, const char* typed = "") {
    DataStr value(typed);
    Codes out;
    bool lines = false;
    for (const auto& row : lookup.Search(&value, type)) {
        // Recognises a line record by its second column, which has another name in both label
        // records. The size is tested first, so a row with a single column is not read past its
        // end.
        lines = row->GetSize() > 1 && row->GetAt(1).name == "Line";
        out.push_back(row->GetAt(0).obj->FormatData() +
                      (lines ? "/" + row->GetAt(1).obj->FormatData() : ""));
    }
    // Labels stay in the order the search returned them, because the tests check that order too.
    if (lines) std::sort(out.begin(), out.end());
    return out;
}

// The numbers are values of the lookup's two selection enumerations: 0 keeps rows that are opened
// or closed, 1 keeps those that are not, and 2 sets no condition.
struct SelectionCase {
    int open;
    int closed;
    Codes labels;  // label lookups
    Codes lines;   // line lookups: closed on the label, open on the line
};

const std::vector<SelectionCase> kSelections = {
    {2, 2, {"A", "B", "C", "D"}, {"A/1", "A/2", "C/1", "C/2"}},
    {0, 2, {"B", "C"}, {"A/1", "C/1"}},
    {1, 2, {"A", "D"}, {"A/2", "C/2"}},
    {2, 0, {"C", "D"}, {"C/1", "C/2"}},
    {2, 1, {"A", "B"}, {"A/1", "A/2"}},
    {0, 0, {"C"}, {"C/1"}},
    {1, 1, {"A"}, {"A/2"}},
    {0, 1, {"B"}, {"A/1"}},
    {1, 0, {"D"}, {"C/2"}},
    {7, -1, {"A", "B", "C", "D"}, {"A/1", "A/2", "C/1", "C/2"}},  // any other value: no condition
};

// Runs every selection under three types: 1 takes the exact code, 2 a pattern, and 9 neither. The
// open and closed conditions must hold under all three. For type 1 the code is typed as a
// lower-case c, and the expected list is cut down to the entries that begin with C, for example
// from A/1 and C/1 to C/1.
template <class Lookup>
void CheckSelections(const char* family, bool lines) {
    for (int type : {1, 2, 9}) {
        for (const SelectionCase& c : kSelections) {
            Lookup lookup;
            // Needed for the line lookups, because an empty item is itself a condition: the
            // internal one would then list only lines without an item.
            if constexpr (requires { lookup.SetItem(DataStr()); }) lookup.SetItem(DataStr("WINE"));
            lookup.SetSelectionOpenType(typename Lookup::SelectionOpenType(c.open));
            lookup.SetSelectionClosedType(typename Lookup::SelectionClosedType(c.closed));
            Codes expected = lines ? c.lines : c.labels;
            if (type == 1) {  // the exact code
                std::erase_if(expected, [](const std::string& s) { return s[0] != 'C'; });
                EXPECT_EQ(Listed(lookup, type, "c"), expected) << family << c.open << c.closed;
            } else {
                EXPECT_EQ(Listed(lookup, type), expected) << family << type << c.open << c.closed;
            }
        }
    }
}

TEST_F(SSCCLookupsTest, OpenAndClosedSelectionsOfEveryLookup) {
    int day = 1;
    for (const LabelRow& row : {LabelRow{"A", false, false}, LabelRow{"B", true, false},
                                LabelRow{"C", true, true}, LabelRow{"D", false, true}}) {
        LabelRow dated = row;
        // The dates rise from 1 to 4 February in the order A to D, which is the order the expected
        // label lists are written in.
        dated.created = DataDate(day++, 2, 2024);
        AddInternal(dated);
        AddSupplier(dated);
    }
    // B and D get no lines, so the closed condition on the label is tested with one label that is
    // not closed, A, and one that is, C.
    for (const char* code : {"A", "C"}) {
        const LineRow opened{code, 1, "WINE", "L1", true};
        const LineRow notOpened{code, 2, "WINE", "L2", false};
        AddInternalLine(opened);
        AddInternalLine(notOpened);
        AddSupplierLine(opened);
        AddSupplierLine(notOpened);
    }
    CheckSelections<HKLInternalSSCC>("internal labels ", false);
    CheckSelections<HKLSupplierSSCC>("supplier labels ", false);
    CheckSelections<HKLInternalSSCCDetail>("internal lines ", true);
    CheckSelections<HKLSupplierSSCCDetail>("supplier lines ", true);

    HKLSupplierSSCCDetail unset;  // both selections start on "no condition"
    EXPECT_EQ(unset.GetSelectionOpenType(), 2);
    EXPECT_EQ(unset.GetSelectionClosedType(), 2);
    EXPECT_EQ(HKLInternalSSCC().GetSelectionOpenType(), 2);
}

struct LabelFilterCase {
    int type;
    const char* typed;
    // Passed to SetAllDelivered. The customer takes part in the search only while this is true,
    // and then an empty customer finds nothing.
    bool restrict;
    const char* customer;
    const char* supplier;  // supplier labels only
    Codes codes;
};

template <class Lookup>
void CheckLabelFilters(const std::vector<LabelFilterCase>& cases) {
    for (const LabelFilterCase& c : cases) {
        Lookup lookup;
        lookup.SetAllDelivered(DataBool(c.restrict));
        lookup.SetCustomer(DataStr(c.customer));
        // A lookup without SetSupplier skips the cases that name a supplier, since their expected
        // lists depend on that filter.
        if constexpr (requires { lookup.SetSupplier(DataStr()); })
            lookup.SetSupplier(DataStr(c.supplier));
        else if (*c.supplier)
            continue;
        EXPECT_EQ(Listed(lookup, c.type, c.typed), c.codes)
            << c.type << " '" << c.typed << "' " << c.restrict << c.customer << c.supplier;
    }
}

TEST_F(SSCCLookupsTest, LabelLookupsSearchByCodeCustomerAndSupplier) {
    // By creation date the order is P10, Q1, P1, which differs from both the order of insertion
    // and the order of the codes, so a list in date order cannot come about by chance.
    const LabelRow rows[] = {{"P1", false, false, "C1", "SUP1", DataDate(3, 2, 2024)},
                             {"P10", false, false, "C2", "SUP2", DataDate(1, 2, 2024)},
                             {"Q1", false, false, "C1", "SUP2", DataDate(2, 2, 2024)}};
    for (const LabelRow& row : rows) {
        AddInternal(row);
        AddSupplier(row);
    }
    // The pattern matches the start of a code, so P1 also finds P10, while type 1 does not. Type 9
    // drops the date order along with the filters: P1, the newest label, comes first.
    const std::vector<LabelFilterCase> cases = {
        {1, "p1", false, "", "", {"P1"}},               // exact code
        {2, "P1", false, "", "", {"P10", "P1"}},        // as a pattern, oldest first
        {3, "", true, "c1", "", {"Q1", "P1"}},          // restricted to the customer
        {2, "", false, "C1", "", {"P10", "Q1", "P1"}},  // customer ignored without the flag
        {2, "", true, "", "", {}},                      // the flag with no customer
        {2, "", false, "", "SUP2", {"P10", "Q1"}},
        {4, "", true, "C1", "SUP2", {"Q1"}},
        {9, "Q", true, "C2", "SUP1", {"P1", "P10", "Q1"}},  // no code, customer or supplier
    };
    CheckLabelFilters<HKLInternalSSCC>(cases);
    CheckLabelFilters<HKLSupplierSSCC>(cases);
}

TEST_F(SSCCLookupsTest, LineLookupsFilterByItemAndLot) {
    AddInternal({"A", false, false});
    AddInternalLine({"A", 1, "WINE", "L1"});
    AddInternalLine({"A", 2, "WINE", "L2"});
    AddInternalLine({"A", 3, "", "L1"});
    AddInternalLine({"A", 4, "", ""});
    AddInternalLine({"A", 5, "BEER", "L1", false, true});  // closed lines are listed here
    struct Case {
        const char* item;
        const char* lot;
        Codes lines;
    };
    // Item and lot treat an empty value differently. An empty lot sets no condition, so wine alone
    // gives both A/1 and A/2, while an empty item has to match an empty item in the line.
    const Case cases[] = {
        {"", "", {"A/3", "A/4"}},  // an empty item lists only lines without an item
        {"", "L1", {"A/3"}},      {"wine", "", {"A/1", "A/2"}},
        {"WINE", "l2", {"A/2"}},  {"BEER", "", {"A/5"}},
    };
    for (const Case& c : cases) {
        HKLInternalSSCCDetail lookup;
        lookup.SetItem(DataStr(c.item));
        lookup.SetLot(DataStr(c.lot));
        EXPECT_EQ(Listed(lookup, HotKeyLink::UPPER_BUTTON), c.lines) << c.item << "/" << c.lot;
    }
}

TEST_F(SSCCLookupsTest, SupplierLineLookupNeverListsClosedLines) {
    // The line record has no supplier column, so the supplier filter depends on the label that
    // each line belongs to.
    AddSupplier({"S1", false, false, "", "SUP1"});
    AddSupplier({"S2", false, false, "", "SUP2"});
    AddSupplierLine({"S1", 1, "WINE", "L1", false, true});
    AddSupplierLine({"S1", 2, "WINE", "L1"});
    AddSupplierLine({"S2", 1, "WINE", "L1", true, true});
    AddSupplierLine({"S2", 2, "WINE", "L2"});
    struct Case {
        int type;
        const char* supplier;
        Codes lines;
    };
    // S1/1 and S2/1 are closed and must be missing from every list, even under type 9, which
    // ignores the supplier and so returns S1/2 as well.
    const Case cases[] = {
        {2, "", {"S1/2", "S2/2"}},
        {2, "sup2", {"S2/2"}},
        {1, "", {}},  // no code typed
        {9, "SUP2", {"S1/2", "S2/2"}},
    };
    for (const Case& c : cases) {
        HKLSupplierSSCCDetail lookup;
        lookup.SetItem(DataStr("WINE"));
        lookup.SetSupplier(DataStr(c.supplier));
        EXPECT_EQ(Listed(lookup, c.type), c.lines) << c.type << c.supplier;
    }
    HKLSupplierSSCCDetail lookup;
    lookup.SetItem(DataStr("WINE"));
    DataStr code("s1");
    ASSERT_EQ(lookup.FindRecord(&code), TableReader::FOUND);
    EXPECT_EQ(int(lookup.GetRecord()->Line), 2);
}

TEST_F(SSCCLookupsTest, DropDownTexts) {
    AddInternal({"I1", false, false, "", "", DataDate(5, 2, 2024)});
    AddSupplier({"S1", false, false, "", "", DataDate(6, 2, 2024)});
    // The last two values are quantity and issued quantity. The text shows what is left: 10 less 4
    // gives 6.000, and for the supplier line below 2.5 less 0 gives 2.500.
    AddInternalLine({"I1", 1, "WINE", "L1", false, false, 10, 4});
    AddSupplierLine({"S1", 1, "WINE", "L9", false, false, 2.5, 0});
    // Used as a pattern, an empty text matches every code, so the searches below need no typed
    // value.
    DataStr any("");
    HKLInternalSSCC internal;
    EXPECT_EQ(internal.SearchComboItems(&any, 2), Codes{"SSCC: I1 data: 05/02/2024"});
    HKLSupplierSSCC supplier;
    EXPECT_EQ(supplier.SearchComboItems(&any, 2), Codes{"SSCC: S1 data: 06/02/2024"});
    HKLInternalSSCCDetail internalLines;
    internalLines.SetItem(DataStr("WINE"));
    EXPECT_EQ(internalLines.SearchComboItems(&any, 2), Codes{"SSCC: I1 Lotto: L1 Disp.: 6.000"});
    HKLSupplierSSCCDetail supplierLines;
    supplierLines.SetItem(DataStr("WINE"));
    EXPECT_EQ(supplierLines.SearchComboItems(&any, 2), Codes{"SSCC: S1 Lotto: L9 Disp.: 2.500"});
}

TEST_F(SSCCLookupsTest, AValueThatIsNotTextIsReported) {
    HKLInternalSSCC a;
    HKLSupplierSSCC b;
    HKLInternalSSCCDetail c;
    HKLSupplierSSCCDetail d;
    // Pointers to the common base let one loop drive four lookup classes. Each is paired with the
    // method name its report must carry.
    const std::pair<HotKeyLink*, const char*> lookups[] = {
        {&a, "HKLInternalSSCC::OnPrepareQuery"},
        {&b, "HKLSupplierSSCC::OnPrepareQuery"},
        {&c, "HKLInternalSSCCDetail::OnPrepareQuery"},
        {&d, "HKLSupplierSSCCDetail::OnPrepareQuery"},
    };
    for (const auto& [lookup, method] : lookups) {
        // Cleared on each pass, so that the single report expected below comes from this lookup
        // and not from the one before.
        AfxGetApplicationContext()->ClearAssertionReports();
        DataBool wrong;
        lookup->Search(&wrong, HotKeyLink::UPPER_BUTTON);
        const auto reports = AfxGetApplicationContext()->GetAssertionReports();
        ASSERT_EQ(reports.size(), 1u) << method;
        EXPECT_EQ(reports[0].condition, "pDataObj->IsKindOf((DataStr::GetThisClass()))");
        EXPECT_EQ(reports[0].method, method);
    }
    AfxGetApplicationContext()->ClearAssertionReports();
}

}  // namespace
}  // namespace sscctest
