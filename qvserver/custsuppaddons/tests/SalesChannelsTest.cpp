// The three levels of the customer's sales channel: what each level offers and what a change
// of a higher level moves below it.
#include <initializer_list>
#include <string>
#include <vector>

#include "CustomerTabFixture.h"
#include "qvserver/custsuppaddons/CTipoCanaleEnumCombo.h"
#include "qvserver/custsuppaddons/CTipoSubCanaleEnumCombo.h"
#include "qvserver/dbl/TCustomerInfo.h"
#include "tbgeneric/DataStr.h"

namespace {

using hubpartieshooks::CTipoCanaleEnumCombo;
using hubpartieshooks::CTipoSubCanaleEnumCombo;

// Keeps the order of the combo's list, so a comparison also checks the order of the items.
std::vector<int> Items(CEnumCombo& combo) {
    std::vector<int> items;
    for (const DataEnum& item : combo.GetListItems()) items.push_back(item.GetItemValue());
    return items;
}

// Both ends are included: Span(3, 7) gives 3, 4, 5, 6, 7. A first above last gives an empty list.
std::vector<int> Span(int first, int last) {
    std::vector<int> items;
    for (int i = first; i <= last; ++i) items.push_back(i);
    return items;
}

// The text holds the value of the whole enum, tag and item together, not the item number alone.
std::string Typed(WORD tag, WORD item) {
    return std::to_string(DataEnum(tag, item).GetValue());
}

class SalesChannelsTest : public CustomerTabFixture {
protected:
    void SetUp() override {
        CustomerTabFixture::SetUp();
        // The document must be open with its tab shown before the record and the controls are
        // fetched from it.
        document = NewCustomer("C1");
        ASSERT_NE(document, nullptr);
        // This is the hook's own record, so a test can set a level behind the controls or read
        // what a control wrote.
        info = HookOf(document)->GetCustomerInfo();
        macro = Control(document, "QV_CustomerInfo_MacroCanale");
        canale = dynamic_cast<CTipoCanaleEnumCombo*>(Control(document, "QV_CustomerInfo_Canale"));
        subCanale =
            dynamic_cast<CTipoSubCanaleEnumCombo*>(Control(document, "QV_CustomerInfo_SubCanale"));
        // A null here means a control is missing or, for the two combos, of another class. The
        // fatal assertion in SetUp keeps the test body from running.
        ASSERT_NE(macro, nullptr);
        ASSERT_NE(canale, nullptr);
        ASSERT_NE(subCanale, nullptr);
    }

    erp::DCustomers* document = nullptr;
    hubtables::TCustomerInfo* info = nullptr;
    CParsedCtrl* macro = nullptr;
    CTipoCanaleEnumCombo* canale = nullptr;
    CTipoSubCanaleEnumCombo* subCanale = nullptr;
};

// The levels are written straight to the record, so the combos must work out their lists from its
// current values. With macro channel 1 and channel 4, the channel list is 3 to 7 and the
// sub-channel list 26 and 27.
TEST_F(SalesChannelsTest, EachLevelOffersTheBranchOfTheLevelAbove) {
    const struct {
        int macro;
        int canale;
        std::vector<int> channels;
        std::vector<int> subChannels;
    } cases[] = {
        {0, 0, Span(0, 2), Span(0, 7)},
        {0, 1, Span(0, 2), Span(8, 14)},
        {0, 2, Span(0, 2), Span(15, 21)},
        {1, 3, Span(3, 7), Span(22, 25)},
        {1, 4, Span(3, 7), {26, 27}},
        {1, 5, Span(3, 7), {28}},
        {1, 6, Span(3, 7), {29, 30}},
        {1, 7, Span(3, 7), {31, 32}},
        // Outside the tree a level restricts nothing below it.
        {2, 8, Span(0, 8), Span(0, 33)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.canale);
        info->MacroCanale = DataEnum(7018, c.macro);
        info->Canale = DataEnum(7019, c.canale);
        EXPECT_EQ(Items(*canale), c.channels);
        EXPECT_EQ(Items(*subCanale), c.subChannels);
    }
}

// The steps build on each other, so their order matters. Macro channel 1 moves the channel to 3
// and the sub-channel to 22; channel 5 then moves only the sub-channel, to 28; macro channel 0
// brings both back to 0.
TEST_F(SalesChannelsTest, AChangedLevelMovesTheLevelsBelowToTheirFirstItem) {
    const struct {
        const char* control;
        WORD tag;
        WORD item;
        int canale;
        int subCanale;
    } steps[] = {
        {"QV_CustomerInfo_MacroCanale", 7018, 1, 3, 22},
        {"QV_CustomerInfo_Canale", 7019, 5, 5, 28},
        {"QV_CustomerInfo_MacroCanale", 7018, 0, 0, 0},
        {"QV_CustomerInfo_Canale", 7019, 2, 2, 15},
        {"QV_CustomerInfo_SubCanale", 7020, 20, 2, 20},
        // A macro channel outside the tree keeps the channel but still moves the sub-channel.
        {"QV_CustomerInfo_MacroCanale", 7018, 2, 2, 15},
        {"QV_CustomerInfo_Canale", 7019, 6, 6, 29},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.control) + " " + std::to_string(step.item));
        // Typing goes through the control, unlike a write to the record, and so sets off the move
        // of the lower levels. True means the value was accepted; channel 6 is accepted in the
        // last step because macro channel 2 restricts nothing.
        EXPECT_TRUE(Control(document, step.control)->SetUserValue(Typed(step.tag, step.item)));
        EXPECT_EQ(info->Canale.GetItemValue(), step.canale);
        EXPECT_EQ(info->SubCanale.GetItemValue(), step.subCanale);
    }
    ASSERT_TRUE(Press(document, ID_EXTDOC_SAVE)) << document->GetMessages()->ToString();
    // Exactly one row is expected, holding the values left by the last step. The columns store the
    // whole enum value, hence GetValue and not GetItemValue.
    EXPECT_THAT(Rows("SELECT MacroCanale, Canale, SubCanale FROM QV_CustomerInfo"),
                ::testing::ElementsAre(
                    std::vector<DbValue>{static_cast<long long>(DataEnum(7018, 2).GetValue()),
                                         static_cast<long long>(DataEnum(7019, 6).GetValue()),
                                         static_cast<long long>(DataEnum(7020, 29).GetValue())}));
}

TEST_F(SalesChannelsTest, AChannelOutsideTheMacroChannelsBranchIsRefused) {
    // Macro channel 1 first moves the channel to 3 and the sub-channel to 22. Channel 1 belongs to
    // macro channel 0 and sub-channel 0 to channel 0, so both entries are refused, and the record
    // must still hold 3 and 22.
    EXPECT_TRUE(macro->SetUserValue(Typed(7018, 1)));
    EXPECT_FALSE(canale->SetUserValue(Typed(7019, 1)));
    EXPECT_FALSE(subCanale->SetUserValue(Typed(7020, 0)));
    EXPECT_EQ(info->Canale.GetItemValue(), 3);
    EXPECT_EQ(info->SubCanale.GetItemValue(), 22);
}

// Needs no company or window: the combos are built on their own and asked directly about single
// values.
TEST(SalesChannelCombos, WithoutARecordOrWithAnotherKindOfValueNothingIsOffered) {
    CTipoCanaleEnumCombo canale;
    CTipoSubCanaleEnumCombo subCanale;
    EXPECT_FALSE(canale.IsValidItemListBox(DataEnum(7019, 0)));
    EXPECT_FALSE(subCanale.IsValidItemListBox(DataEnum(7020, 0)));

    hubtables::TCustomerInfo info;
    canale.SetCustomerInfo(&info);
    // Emptied just before the call under test, so that the count of one below covers that call
    // alone.
    ApplicationContext::Get().ClearAssertionReports();
    // A text is refused even though it reads as a number, and unlike an ordinary refusal it leaves
    // an assertion report.
    EXPECT_FALSE(canale.IsValidItemListBox(DataStr("0")));
    const auto reports = ApplicationContext::Get().GetAssertionReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front().condition, "0");
    EXPECT_EQ(reports.front().method, "CTipoCanaleEnumCombo::IsValidItemListBox");
    // The report was expected, so it is removed from the shared list before other tests run.
    ApplicationContext::Get().ClearAssertionReports();
}

}  // namespace
