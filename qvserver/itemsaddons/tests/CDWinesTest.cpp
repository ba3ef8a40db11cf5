// Wine data and storage location of items.
#include <algorithm>

#include "ItemsHooksFixture.h"
#include "qvserver/dbl/TWines.h"
#include "qvserver/itemsaddons/CDWines.h"
#include "qvserver/itemsaddons/CSubTipologiaEnumCombo.h"
#include "qvserver/itemsaddons/ItemsAddOnsIds.h"
#include "tbgeneric/DataStr.h"
#include "tbgenlib/CMessageBoxService.h"

namespace {

using namespace hubitemshooks;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Works on the wine tab of the item document. Tests type through the controls and check either the
// client document's record in memory or the tables after a save.
class CDWinesTest : public ItemsHooksFixture {
protected:
    static CParsedCtrl* Ctrl(CAbstractFormDoc* document, UINT id) {
        return Control(document, kItemsTabs, IDD_WINES, id);
    }
    // Gives the record the open document is working on, so a pointer taken once shows later clicks
    // and typing without being fetched again. It belongs to the client document and must not be
    // used after the document is closed.
    static hubtables::TWines* WinesOf(CAbstractFormDoc* document) {
        return dynamic_cast<CDWines*>(document->GetClientDoc(RUNTIME_CLASS(CDWines)))->GetWines();
    }
};

TEST_F(CDWinesTest, WineDataAndLocationAreStoredAndTheLabelsFollowTheCodes) {
    erp::DItems* document = OpenItem("WINE");
    ASSERT_TRUE(document->EditRecord());
    // Typed in lower case and expected back as CHIANTI, the key the fixture inserted.
    ASSERT_TRUE(Ctrl(document, IDC_WINE_DENOMINATION)->SetUserValue("chianti"));
    ASSERT_TRUE(Ctrl(document, IDC_WINE_CODE)->SetUserValue("DOC1"));
    ASSERT_TRUE(Ctrl(document, IDC_WINE_LITERS)->SetUserValue("0,75"));
    ASSERT_TRUE(Ctrl(document, IDC_WINE_COUNTRY)->SetUserValue("IT"));
    ASSERT_TRUE(Ctrl(document, IDC_WINE_ROW_NO)->SetUserValue("F3"));
    ASSERT_TRUE(Ctrl(document, IDC_WINE_BENCH)->SetUserValue("B12"));
    ASSERT_TRUE(Ctrl(document, IDC_WINE_PLAN_NO)->SetUserValue("2"));
    // An enum control takes the packed tag and item as one decimal number, so the text is built
    // with MakeValue instead of being the bare item 4.
    ASSERT_TRUE(
        Ctrl(document, IDC_WINE_TYPE)->SetUserValue(std::to_string(DataEnum::MakeValue(7021, 4))));
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    // No subtype was typed: the stored item 4 of tag 7022 was set by choosing type 4. Liters typed
    // as "0,75" is stored as 0.75.
    EXPECT_THAT(Query("SELECT Item, IsRed, IsWhite, Denomination, WineCode, Liters, Country, "
                      "WineType, WineSubType FROM QV_Wines WHERE Item = 'WINE'"),
                ElementsAre(Row{"WINE", 0LL, 0LL, "CHIANTI", "DOC1", 0.75, "IT",
                                static_cast<long long>(DataEnum::MakeValue(7021, 4)),
                                static_cast<long long>(DataEnum::MakeValue(7022, 4))}));
    // Row, bench and plan number are typed on the same tab but are kept in the goods data table,
    // so one save has to write both tables.
    EXPECT_THAT(Query("SELECT RowNo, Bench, PlanNo FROM ERP_ItemsGoodsData WHERE Item = 'WINE'"),
                ElementsAre(Row{"F3", "B12", "2"}));

    // Browsing away to an item without codes must empty the description. Coming back to WINE then
    // proves that the labels are looked up from the stored codes, and are not just left over from
    // typing.
    document->GetItem()->Item = "BEER";
    ASSERT_TRUE(document->BrowseRecord());
    EXPECT_EQ(Ctrl(document, IDC_WINE_DENOMINATION_DESCRI)->GetWindowText(), "");
    document->GetItem()->Item = "WINE";
    ASSERT_TRUE(document->BrowseRecord());
    EXPECT_EQ(Ctrl(document, IDC_WINE_DENOMINATION_DESCRI)->GetWindowText(), "Chianti classico");
    EXPECT_EQ(Ctrl(document, IDC_WINE_CODE_DESCRI)->GetWindowText(), "Chianti DOCG");
}

// A wine code and a denomination are chosen from their tables: one the tables lack is not
// typed, and the item keeps the code it had.
TEST_F(CDWinesTest, AWineCodeOrDenominationTheirTablesLackIsRefused) {
    erp::DItems* document = OpenItem("WINE");
    ASSERT_TRUE(document->EditRecord());
    EXPECT_FALSE(Ctrl(document, IDC_WINE_CODE)->SetUserValue("NOPE"));
    EXPECT_FALSE(Ctrl(document, IDC_WINE_DENOMINATION)->SetUserValue("NOPE"));
    // Each refusal raises one message box, in the order of typing. They must be cleared
    // afterwards, since the fixture's TearDown fails on any box left unanswered.
    EXPECT_THAT(CMessageBoxService::Get().GetUnanswered(),
                ElementsAre(HasSubstr("wine code NOPE: not found"), HasSubstr("NOPE: not found")));
    CMessageBoxService::Get().ClearUnanswered();
    EXPECT_EQ(WinesOf(document)->WineCode.GetString(), "");
    EXPECT_EQ(WinesOf(document)->Denomination.GetString(), "");
    // A refusal does not block the control: a code that exists is accepted straight afterwards.
    EXPECT_TRUE(Ctrl(document, IDC_WINE_CODE)->SetUserValue("DOC1"));
    document->Escape();
}

// The document is saved without a single change, so the row comes from the save itself and not
// from anything entered on the tab.
TEST_F(CDWinesTest, AnItemThatIsNoWineStillGetsItsRow) {
    erp::DItems* document = OpenItem("BEER");
    ASSERT_TRUE(document->EditRecord());
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    // The remainder by 65536 drops the tag from the packed enum and leaves the item number, so the
    // check is for item 0 whatever tag is stored with it.
    EXPECT_THAT(Query("SELECT Item, IsRed, IsWhite, Liters, WineType % 65536, WineSubType % 65536 "
                      "FROM QV_Wines"),
                ElementsAre(Row{"BEER", 0LL, 0LL, 0.0, 0LL, 0LL}));
}

TEST_F(CDWinesTest, RedAndWhiteExcludeEachOther) {
    erp::DItems* document = OpenItem("WINE");
    ASSERT_TRUE(document->EditRecord());
    const hubtables::TWines* wines = WinesOf(document);
    CParsedCtrl* red = Ctrl(document, IDC_WINE_IS_RED);
    CParsedCtrl* white = Ctrl(document, IDC_WINE_IS_WHITE);
    // Clicking white while red is on must switch red off in the record, and the other way round.
    ASSERT_TRUE(red->Click());
    ASSERT_TRUE(white->Click());
    EXPECT_FALSE(wines->IsRed);
    EXPECT_TRUE(wines->IsWhite);
    ASSERT_TRUE(red->Click());
    EXPECT_TRUE(wines->IsRed);
    EXPECT_FALSE(wines->IsWhite);
    // Clicking the box that is on only clears it; the other one must not come on in its place.
    ASSERT_TRUE(red->Click());
    EXPECT_FALSE(wines->IsRed) << "both may be off";
    EXPECT_FALSE(wines->IsWhite);
}

TEST_F(CDWinesTest, TheTypeDecidesTheSubtypesOfferedTheOneSetAndTheOnesTyped) {
    // Each case gives the type chosen, the subtype the document then sets by itself, and the exact
    // list offered. Type 5, for example, sets 7 and offers 7 and 8, while types 0, 2 and 6 leave
    // only item 0.
    const struct {
        WORD type;
        WORD setSubType;
        std::vector<WORD> offered;
    } cases[] = {{1, 1, {1, 2, 3}}, {4, 4, {4, 5, 6}}, {5, 7, {7, 8}},
                 {0, 0, {0}},       {2, 0, {0}},       {6, 0, {0}}};
    erp::DItems* document = OpenItem("WINE");
    ASSERT_TRUE(document->EditRecord());
    hubtables::TWines* wines = WinesOf(document);
    CParsedCtrl* type = Ctrl(document, IDC_WINE_TYPE);
    // The list of offered items is reached through CEnumCombo, so the cast also checks that the
    // control is a combo of that kind.
    auto* subTypes = dynamic_cast<CEnumCombo*>(Ctrl(document, IDC_WINE_SUB_TYPE));
    ASSERT_NE(subTypes, nullptr);
    // Builds the text an enum control expects: tag and item packed into one number, written in
    // decimal.
    const auto typed = [](WORD tag, WORD item) {
        return std::to_string(DataEnum::MakeValue(tag, item));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // From another type, so that the change notifies.
        ASSERT_TRUE(type->SetUserValue(typed(7021, 7)));
        ASSERT_TRUE(type->SetUserValue(typed(7021, c.type)));
        EXPECT_EQ(wines->WineSubType.GetItemValue(), c.setSubType);
        std::vector<WORD> offered;
        for (const DataEnum& item : subTypes->GetListItems())
            offered.push_back(item.GetItemValue());
        // Compared as vectors, so the order of the list counts as well as its content.
        EXPECT_EQ(offered, c.offered);
        // What the list does not offer cannot be typed either.
        for (WORD item = 0; item <= 8; ++item) {
            // Items 0 to 8 cover each subtype in the table and the gaps between the groups. For
            // type 1 the items 1, 2 and 3 are taken, while 0 and 4 to 8 are refused, although some
            // of those are valid under another type.
            const bool allowed =
                std::find(c.offered.begin(), c.offered.end(), item) != c.offered.end();
            EXPECT_EQ(subTypes->SetUserValue(typed(7022, item)), allowed) << item;
        }
    }
    EXPECT_FALSE(type->SetUserValue(typed(7021, 9))) << "no such wine type";
    EXPECT_FALSE(Ctrl(document, IDC_WINE_REGION)->SetUserValue(typed(7002, 40)));
    EXPECT_TRUE(Ctrl(document, IDC_WINE_REGION)->SetUserValue(typed(7002, 20)));
    // Passing a string where an enum is expected returns false and files an assertion report.
    // Exactly one report also shows that the many refusals above filed none. It has to be cleared,
    // or TearDown would fail the test.
    EXPECT_FALSE(subTypes->IsValidItemListBox(DataStr("1")));
    EXPECT_EQ(ApplicationContext::Get().GetAssertionReports().size(), 1u) << "not a subtype";
    ApplicationContext::Get().ClearAssertionReports();
}

TEST_F(CDWinesTest, TheStateIsOneOfTheCompanysStates) {
    erp::DItems* document = OpenItem("WINE");
    ASSERT_TRUE(document->EditRecord());
    auto* states = dynamic_cast<CXmlCombo*>(Ctrl(document, IDC_WINE_COUNTRY));
    ASSERT_NE(states, nullptr);
    EXPECT_THAT(states->GetListItems(), ::testing::Contains("IT"));
    // The list check above uses the upper-case code, whereas this one types lower case. An empty
    // text is accepted further down, so the state is not mandatory.
    EXPECT_TRUE(states->SetUserValue("fr")) << "a code, without regard to case";
    EXPECT_FALSE(states->SetUserValue("XX")) << "no such state";
    EXPECT_TRUE(states->SetUserValue("")) << "none";
}

}  // namespace
