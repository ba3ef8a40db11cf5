// Declaring an item a sales container: its "QV_SaleEmpty" row, the flags and their locks.
#include "ItemsHooksFixture.h"
#include "qvserver/dbl/TRVuoti.h"
#include "qvserver/itemsaddons/CDAnagraficaVuoti.h"
#include "qvserver/itemsaddons/DBTVuoti.h"
#include "qvserver/itemsaddons/ItemsAddOnsIds.h"

namespace {

using namespace hubitemshooks;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the container tab as a user would, by clicking and typing in its controls, then checks
// the record in memory, the locks and the stored row. The helpers reach these three places: a
// control by id, the table by SQL, and the record through the client document. The tests use BEER
// as an item that starts as no container and CRATE as one that starts as a container.
class CDAnagraficaVuotiTest : public ItemsHooksFixture {
protected:
    CParsedCtrl* Ctrl(erp::DItems* document, UINT id) {
        return Control(document, kItemsTabs, IDD_ANAGRAFICA_VUOTI, id);
    }
    // IsEmpty, Description, DepositValue, MarketListValue, IsDeposit, IsOneWay, IsBOM, IsPallet.
    std::vector<Row> Stored(const std::string& item) {
        return Query(
            "SELECT IsEmpty, Description, DepositValue, MarketListValue, IsDeposit, IsOneWay, "
            "IsBOM, IsPallet FROM QV_SaleEmpty WHERE Empty = '" +
            item + "'");
    }
    // Null when the client document is not attached or has no container slave yet; the tests use
    // the result directly and rely on the tab being there.
    static hubtables::TVuoti* VuotiOf(CAbstractFormDoc* document) {
        auto* client = dynamic_cast<CDAnagraficaVuoti*>(
            document->GetClientDoc(CDAnagraficaVuoti::GetThisClass()));
        return client && client->m_pDBTVuoti ? client->m_pDBTVuoti->GetVuoti() : nullptr;
    }
    // The same six data that DBTVuoti::LockContainerData locks. IDC_VUOTI_IS_EMPTY is left out, as
    // it is the switch that opens them.
    static constexpr UINT kContainerData[] = {IDC_VUOTI_DEPOSIT_VALUE, IDC_VUOTI_MARKET_LIST_VALUE,
                                              IDC_VUOTI_IS_DEPOSIT,    IDC_VUOTI_IS_ONE_WAY,
                                              IDC_VUOTI_IS_BOM,        IDC_VUOTI_IS_PALLET};
};

// A plain item still gets a row, with only the description filled. Each template saves under its
// own code, NEWDefault and NEWBackGround, so the two rounds do not meet on one key.
TEST_F(CDAnagraficaVuotiTest, EveryItemSavedGetsItsRowAPlainOneWithoutData) {
    for (const char* templateName : {"Default", "BackGround"}) {
        SCOPED_TRACE(templateName);
        auto* document = dynamic_cast<erp::DItems*>(manager().RunDocument(kItems, templateName));
        ASSERT_TRUE(document->NewRecord());
        const std::string code = std::string("NEW") + templateName;
        document->GetItem()->Item = code;
        document->GetItem()->Description = "Water";
        ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
        EXPECT_THAT(Stored(code), ElementsAre(Row{0LL, "Water", 0.0, 0.0, 0LL, 0LL, 0LL, 0LL}));
    }
}

// Follows one item through its whole life as a container: declared, filled, saved, undeclared,
// saved again and deleted. Each stage starts from the row the one before it left.
TEST_F(CDAnagraficaVuotiTest, DeclaredStoredWithTheItemUndeclaredClearedAndDeletedWithTheItem) {
    erp::DItems* document = OpenItem("BEER");
    ASSERT_TRUE(document->EditRecord());
    for (UINT id : kContainerData) EXPECT_FALSE(Ctrl(document, id)->IsEditable()) << id;
    ASSERT_TRUE(Ctrl(document, IDC_VUOTI_IS_EMPTY)->Click());
    for (UINT id : kContainerData) EXPECT_TRUE(Ctrl(document, id)->IsEditable()) << id;
    // The comma is the decimal sign of the typed text: "2,5" is stored as 2.5.
    ASSERT_TRUE(Ctrl(document, IDC_VUOTI_DEPOSIT_VALUE)->SetUserValue("2,5"));
    ASSERT_TRUE(Ctrl(document, IDC_VUOTI_MARKET_LIST_VALUE)->SetUserValue("1"));
    ASSERT_TRUE(Ctrl(document, IDC_VUOTI_IS_BOM)->Click());
    ASSERT_TRUE(Ctrl(document, IDC_VUOTI_IS_PALLET)->Click());
    ASSERT_TRUE(Ctrl(document, IDC_VUOTI_IS_ONE_WAY)->Click());
    // One-way was ticked just before, so this click has to clear it. The next click on one-way
    // clears the deposit in turn, which is why the stored row has IsDeposit 0 and IsOneWay 1.
    ASSERT_TRUE(Ctrl(document, IDC_VUOTI_IS_DEPOSIT)->Click());
    EXPECT_FALSE(VuotiOf(document)->IsOneWay) << "deposit excludes one-way";
    ASSERT_TRUE(Ctrl(document, IDC_VUOTI_IS_ONE_WAY)->Click());
    EXPECT_FALSE(VuotiOf(document)->IsDeposit) << "and the reverse";
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_THAT(Stored("BEER"), ElementsAre(Row{1LL, "Item BEER", 2.5, 1.0, 0LL, 1LL, 1LL, 1LL}));
    EXPECT_EQ(hubtables::TRVuoti().FindRecord(DataStr("BEER")), TableReader::FOUND);

    ASSERT_TRUE(document->EditRecord());
    // Unticking clears the values as well as locking them: 2.5 and 1.0 are stored as 0.0, and the
    // flags as 0.
    ASSERT_TRUE(Ctrl(document, IDC_VUOTI_IS_EMPTY)->Click());
    for (UINT id : kContainerData) EXPECT_FALSE(Ctrl(document, id)->IsEditable()) << id;
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_THAT(Stored("BEER"), ElementsAre(Row{0LL, "Item BEER", 0.0, 0.0, 0LL, 0LL, 0LL, 0LL}));
    // The row is still in the table with IsEmpty 0, as the query above shows; the reader passes
    // over it because it finds declared containers only.
    EXPECT_EQ(hubtables::TRVuoti().FindRecord(DataStr("BEER")), TableReader::NOT_FOUND)
        << "no longer offered as a container";

    ASSERT_TRUE(document->DeleteRecord());
    EXPECT_THAT(Stored("BEER"), IsEmpty());
}

// The first click clears the values, the second declares the container again but does not bring
// them back. Nothing is saved in between, so the clearing must happen at the click and not on
// saving.
TEST_F(CDAnagraficaVuotiTest, RetickedContainerIsOpenAgainWithClearedValues) {
    erp::DItems* document = OpenItem("CRATE");
    ASSERT_TRUE(document->EditRecord());
    ASSERT_TRUE(Ctrl(document, IDC_VUOTI_IS_EMPTY)->Click());
    ASSERT_TRUE(Ctrl(document, IDC_VUOTI_IS_EMPTY)->Click());
    const hubtables::TVuoti* vuoti = VuotiOf(document);
    EXPECT_TRUE(vuoti->IsEmpty);
    EXPECT_FALSE(vuoti->IsDeposit);
    EXPECT_TRUE(vuoti->DepositValue.IsEmpty());
    for (UINT id : kContainerData) EXPECT_TRUE(Ctrl(document, id)->IsEditable()) << id;
}

TEST_F(CDAnagraficaVuotiTest, OtherLibrariesReadWhetherTheItemShownIsAContainer) {
    erp::DItems* document = OpenItem("CRATE");
    EXPECT_TRUE(VuotiOf(document)->IsEmpty);
    // Changing the key and browsing loads the other item into the same document, so the slave's
    // record must follow from CRATE to BEER.
    document->GetItem()->Item = "BEER";
    ASSERT_TRUE(document->BrowseRecord());
    EXPECT_FALSE(VuotiOf(document)->IsEmpty);
    EXPECT_EQ(
        dynamic_cast<CDAnagraficaVuoti*>(document->GetClientDoc(CDAnagraficaVuoti::GetThisClass()))
            ->GetDocument(),
        document);
}

}  // namespace
