// The manual values list orders automatic rows first, then by reference document and
// container, with a comparison that sorting can rely on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qvserver/components/VuotiManualiArray.h"

namespace {

using hubparts::VuotiManualiArray;
using hubparts::VuotiManualiArrayElem;

// Everything but the three sort keys and the notes is fixed, so two elements made here can be
// ordered only by their keys. The notes take no part in the order and serve as a label to tell
// equal elements apart.
std::unique_ptr<VuotiManualiArrayElem> Elem(bool automatic, const char* empty, int docIdRef,
                                            const char* notes = "") {
    return std::make_unique<VuotiManualiArrayElem>(
        DataBool(automatic), DataStr(empty), DataLng(docIdRef), DataInt(1), DataQty(2), DataQty(3),
        DataDate(10, 3, 2026), DataMon(1.5), DataMon(0.5), DataStr(notes));
}

// Neighbouring values of the same type differ (returned 2 and delivered 3, deposit 1.5 and market
// 0.5), so two constructor arguments swapped by mistake would show up here.
TEST(VuotiManualiArrayTest, AnElementHoldsTheTenValuesItWasGiven) {
    const auto e = Elem(true, "CRATE", 100, "note");
    EXPECT_TRUE(e->GetIsAutomatic());
    EXPECT_EQ(e->GetEmpty().GetString(), "CRATE");
    EXPECT_EQ(static_cast<int>(e->GetDocIdRef()), 100);
    EXPECT_EQ(static_cast<int>(e->GetLineRef()), 1);
    EXPECT_DOUBLE_EQ(e->GetManualReturnedQty(), 2);
    EXPECT_DOUBLE_EQ(e->GetManualDeliveredQty(), 3);
    EXPECT_TRUE(e->GetReturnDate() == DataDate(10, 3, 2026));
    EXPECT_DOUBLE_EQ(e->GetDepositValue(), 1.5);
    EXPECT_DOUBLE_EQ(e->GetMarketListValue(), 0.5);
    EXPECT_EQ(e->GetNotes().GetString(), "note");
}

TEST(VuotiManualiArrayTest, TheOrderIsAStrictWeakOrderingOnTheThreeKeys) {
    std::vector<std::unique_ptr<VuotiManualiArrayElem>> elems;
    // The loops give 2 x 3 x 3 = 18 elements, one for each combination of keys. "KEG" and "keg"
    // are both there because a comparison that treats letter case differently in its parts could
    // break the rules checked below.
    for (bool automatic : {true, false})
        for (int ref : {0, 100, 200})
            for (const char* empty : {"CRATE", "KEG", "keg"})
                elems.push_back(Elem(automatic, empty, ref));
    const auto less = [](const auto& a, const auto& b) {
        return VuotiManualiArray::LessThen(*a, *b);
    };
    // Two elements are equivalent when neither comes before the other, which is how sorting
    // recognises a tie.
    const auto equivalent = [&](const auto& a, const auto& b) {
        return !less(a, b) && !less(b, a);
    };
    for (const auto& a : elems) {
        EXPECT_FALSE(less(a, a));
        for (const auto& b : elems) {
            if (less(a, b)) {
                EXPECT_FALSE(less(b, a));
            }
            // All 18 x 18 x 18 = 5832 triples are tried, since transitivity cannot be judged on
            // pairs.
            for (const auto& c : elems) {
                if (less(a, b) && less(b, c)) {
                    EXPECT_TRUE(less(a, c));
                }
                // Ties must be transitive too: if a ties with b and b with c but a came before c,
                // the result of a sort would depend on the order in which elements happened to be
                // compared.
                if (equivalent(a, b) && equivalent(b, c)) {
                    EXPECT_TRUE(equivalent(a, c));
                }
            }
        }
    }
    // The old "all three hold" rule would leave these two unordered both ways.
    EXPECT_TRUE(less(Elem(true, "KEG", 0), Elem(false, "CRATE", 100)));
}

TEST(VuotiManualiArrayTest, SortingPutsAutomaticFirstThenReferenceThenContainerAndKeepsTies) {
    VuotiManualiArray array;
    // The two manual KEG rows have equal keys and are added as 1 and then 2, so they show whether
    // a tie keeps the order of adding. The other rows are added out of order.
    array.Add(Elem(false, "KEG", 0, "manual keg 1"));
    array.Add(Elem(true, "KEG", 200, "auto keg 200"));
    array.Add(Elem(false, "CRATE", 0, "manual crate"));
    array.Add(Elem(true, "CRATE", 200, "auto crate 200"));
    array.Add(Elem(false, "KEG", 0, "manual keg 2"));
    array.Add(Elem(true, "KEG", 100, "auto keg 100"));
    array.Sort();
    std::vector<std::string> order;
    for (int i = 0; i < array.GetSize(); ++i) order.push_back(array.GetAt(i)->GetNotes());
    EXPECT_THAT(order, ::testing::ElementsAre("auto keg 100", "auto crate 200", "auto keg 200",
                                              "manual crate", "manual keg 1", "manual keg 2"));
    array.RemoveAll();
    EXPECT_EQ(array.GetSize(), 0);
}

// A few rows are sorted in place, many with a buffer: both give the order above, ties kept.
TEST(VuotiManualiArrayTest, FewAndManyElementsSortAlikeAndKeepTies) {
    for (const int size : {24, 40}) {
        SCOPED_TRACE(size);
        VuotiManualiArray array;
        const char* empties[] = {"KEG", "CRATE", "keg"};
        // The keys repeat every 12 numbers, as 2, 3 and 4 all divide 12: elements 5 and 17 are
        // both manual "keg" rows with reference 100. Size 24 therefore has at least two of each
        // combination and size 40 at least three, which gives ties to keep. The number itself
        // travels in the notes.
        for (int i = size - 1; i >= 0; --i)
            array.Add(Elem(i % 2 == 0, empties[i % 3], (i % 4) * 100, std::to_string(i).c_str()));
        array.Sort();
        ASSERT_EQ(array.GetSize(), size);
        for (int i = 1; i < array.GetSize(); ++i) {
            const VuotiManualiArrayElem& before = *array.GetAt(i - 1);
            const VuotiManualiArrayElem& after = *array.GetAt(i);
            // Checking neighbours is enough for the whole list, because the comparison is shown
            // above to be transitive. The test asks that the later one is not less, as equal
            // neighbours are allowed.
            EXPECT_FALSE(VuotiManualiArray::LessThen(after, before));
            // Added from the highest number down: equal elements keep that order.
            if (!VuotiManualiArray::LessThen(before, after)) {
                // For a tie such as 17 and 5, 17 was added first and must still come first, so the
                // numbers must fall.
                EXPECT_GT(std::stoi(before.GetNotes().GetString()),
                          std::stoi(after.GetNotes().GetString()));
            }
        }
    }
}

}  // namespace
