// The item document, run with and without a window as the libraries run it.
#include <gmock/gmock.h>

#include "ItemsFixture.h"
#include "erp/items/DItems.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTBToolBar.h"
#include "tbgenlib/WinDefs.h"

namespace {

using namespace erp;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ItemsDocumentTest : public ItemsFixture {
protected:
    // The message box service is shared by the whole process, so boxes left by an earlier test
    // would otherwise fail the check in TearDown.
    void SetUp() override { CMessageBoxService::Get().ClearUnanswered(); }
    void TearDown() override {
        // Documents are closed before the two checks, so a box raised or a transaction left open
        // by the closing itself is caught too.
        company.GetLoader().GetCommandManager()->CloseAllDocuments();
        EXPECT_THAT(CMessageBoxService::Get().GetUnanswered(), IsEmpty());
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
    }
    DItems* Open(const std::string& templateName) {
        // The cast gives null both when no document is opened and when the one opened is not a
        // DItems.
        return dynamic_cast<DItems*>(company.GetLoader().GetCommandManager()->RunDocument(
            "ERP.Items.Documents.Items", templateName));
    }
    std::vector<std::vector<DbValue>> Rows(const std::string& sql) {
        return company.GetConnection().Query(sql);
    }
    // q2 is the quantity in base units and q3 the one in packs: a pallet of 1440 bottles is 60
    // cartons of 24. The new row's item is not set here.
    static void AddUnit(DItems* document, const char* uom, double q2, double q3) {
        auto* unit =
            dynamic_cast<TItemsComparableUoM*>(document->GetComparableUoMDBT()->AddRecord());
        unit->ComparableUoM = uom;
        unit->BaseUoMQty = q2;
        unit->PacksQty = q3;
    }
};

TEST_F(ItemsDocumentTest, AnItemSavedWithoutAWindowIsReopenedWithItsUnitsAndGoodsData) {
    DItems* document = Open("BackGround");
    ASSERT_NE(document, nullptr);
    // The BackGround template opens the document with no view, so the test works on the records
    // directly.
    EXPECT_EQ(document->GetFirstView(), nullptr);
    ASSERT_TRUE(document->NewRecord());
    EXPECT_TRUE(document->GetItem()->IsGood) << "a new item is goods";
    // Codes are given in lower case and expected in upper case in the tables, while the
    // description keeps its case.
    document->GetItem()->Item = "beer";
    document->GetItem()->Description = "Lager 33 cl";
    document->GetItem()->BaseUoM = "bt";
    document->GetGoodsDataDBT()->GetGoodsData()->PacksUoM = "ct";
    // PAL is added before CT, so the order checked after reopening cannot be the order of entry.
    AddUnit(document, "PAL", 1440, 60);
    AddUnit(document, "CT", 24, 1);
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    company.GetLoader().GetCommandManager()->CloseDocument(document);

    // The flag comes back as an integer, 1LL. The test never sets IsGood, so the stored 1 is the
    // default of a new record.
    EXPECT_THAT(Rows("SELECT Item, Description, BaseUoM, IsGood FROM ERP_Item"),
                ElementsAre(std::vector<DbValue>{"BEER", "Lager 33 cl", "BT", 1LL}));
    EXPECT_THAT(Rows("SELECT Item, PacksUoM FROM ERP_ItemsGoodsData"),
                ElementsAre(std::vector<DbValue>{"BEER", "CT"}));

    document = Open("BackGround");
    // The stored key is BEER, so browsing with Beer shows that the case typed does not matter.
    document->GetItem()->Item = "Beer";
    ASSERT_TRUE(document->BrowseRecord());
    EXPECT_EQ(document->GetItem()->Description.GetString(), "Lager 33 cl");
    DBTComparableUoM* units = document->GetComparableUoMDBT();
    ASSERT_EQ(units->GetSize(), 2);
    EXPECT_EQ(units->GetComparableUoM(0)->ComparableUoM.GetString(), "CT") << "sorted by unit";
    // AddUnit leaves Item empty, so the BEER read here was filled in from the header on the way to
    // the table.
    EXPECT_EQ(units->GetComparableUoM(1)->Item.GetString(), "BEER");
    EXPECT_DOUBLE_EQ(units->GetComparableUoM(1)->PacksQty, 60);

    ASSERT_TRUE(document->EditRecord());
    // PacksUoM is the only goods field the test filled. Emptying it makes the save remove the row
    // written earlier, and the count goes from 1 to 0.
    document->GetGoodsDataDBT()->GetGoodsData()->PacksUoM.Clear();
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_THAT(Rows("SELECT COUNT(*) FROM ERP_ItemsGoodsData"),
                ElementsAre(std::vector<DbValue>{0LL}))
        << "goods data without a packs unit are not kept";
}

TEST_F(ItemsDocumentTest, AUnitGivenTwiceOrWithoutACodeRefusesTheSave) {
    // CT and ct count as the same unit, because codes are compared without regard to case. In the
    // second case the empty code is in the second line, which the message counts from 1.
    for (const auto& [units, message] :
         {std::pair{std::vector<const char*>{"CT", "ct"}, "The unit of measure CT is given twice"},
          {std::vector<const char*>{"CT", ""}, "row 2"}}) {
        SCOPED_TRACE(message);
        DItems* document = Open("BackGround");
        ASSERT_TRUE(document->NewRecord());
        document->GetItem()->Item = "BEER";
        for (const char* uom : units) AddUnit(document, uom, 24, 1);
        EXPECT_FALSE(document->SaveRecord());
        EXPECT_THAT(document->GetMessages()->ToString(), ::testing::HasSubstr(message));
        company.GetLoader().GetCommandManager()->CloseDocument(document);
        // The header itself must be missing too: a fault in one unit row stops the whole save, not
        // just that row.
        EXPECT_THAT(Rows("SELECT COUNT(*) FROM ERP_Item"), ElementsAre(std::vector<DbValue>{0LL}));
    }
}

TEST_F(ItemsDocumentTest, ANewItemOfAStoredCodeIsRefusedBeforeAnyWrite) {
    // The row is inserted by SQL, past the document, so its code stays in lower case. The new BEER
    // must still be seen as the same item.
    company.GetConnection().Execute(
        "INSERT INTO ERP_Item (Item, Description) VALUES ('beer', 'Stored')", {});
    DItems* document = Open("BackGround");
    ASSERT_TRUE(document->NewRecord());
    document->GetItem()->Item = "BEER";
    document->GetItem()->Description = "New";
    document->GetGoodsDataDBT()->GetGoodsData()->PacksUoM = "CT";
    AddUnit(document, "CT", 24, 1);

    EXPECT_FALSE(document->SaveRecord());
    const std::string messages = document->GetMessages()->ToString();
    EXPECT_THAT(messages, ::testing::HasSubstr("The item BEER already exists"));
    // A refusal that came from a database constraint would be expected to name UNIQUE, so its
    // absence shows that the document found the duplicate itself.
    EXPECT_THAT(messages, ::testing::Not(::testing::HasSubstr("UNIQUE")));
    EXPECT_EQ(document->GetFormMode(), CAbstractFormDoc::NEW);
    EXPECT_THAT(Rows("SELECT Item, Description FROM ERP_Item"),
                ElementsAre(std::vector<DbValue>{"beer", "Stored"}));
    // Counts cannot be negative, so a sum of zero means that both tables are empty.
    EXPECT_THAT(Rows("SELECT (SELECT COUNT(*) FROM ERP_ItemsGoodsData) + "
                     "(SELECT COUNT(*) FROM ERP_ItemsComparableUoM)"),
                ElementsAre(std::vector<DbValue>{0LL}));
}

TEST_F(ItemsDocumentTest, TheViewHoldsTheTabManagerTheUnitsTabAndItsGridUnderTheirHostNames) {
    DItems* document = Open("Default");
    ASSERT_NE(document, nullptr);
    CAbstractFormView* view = document->GetFirstView();
    ASSERT_NE(view, nullptr);
    // From here the test works as a user does, through the toolbar and controls, and never touches
    // the records directly.
    ASSERT_TRUE(document->GetMasterFrame()->GetToolBar()->Press(ID_EXTDOC_NEW));
    EXPECT_TRUE(view->Find<CParsedCtrl>("ERP_Item_Item")->SetUserValue("wat"));
    auto* tabs = dynamic_cast<CTabManager*>(view->FindControl(items_ids::IDC_ITEMS_TABS));
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->IsKindOf(RUNTIME_CLASS(CItemsTabManager)));
    // No tab is chosen beforehand, so the units tab must be the one active when the view opens.
    ASSERT_TRUE(tabs->GetActiveDlg()->IsKindOf(RUNTIME_CLASS(CUnitsOfMeasureTabDialog)));
    EXPECT_NE(view->FindControl(items_ids::IDC_BASE_UOM), nullptr);
    EXPECT_TRUE(view->Find<CParsedCtrl>("ERP_Item_BaseUoM")->SetUserValue("bt"));
    auto* grid = view->Find<CBodyEdit>("ComparableUoM");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->IsKindOf(RUNTIME_CLASS(CComparableUoMBodyEdit)));
    // The cells are addressed by the row index that AddRow returns. Values go in as text, and the
    // quantity 24 is read back from the table as the number 24.0.
    const int row = grid->AddRow();
    EXPECT_TRUE(grid->SetCellValue(row, "ComparableUoM", "ct"));
    EXPECT_TRUE(grid->SetCellValue(row, "BaseUoMQty", "24"));
    ASSERT_TRUE(document->GetMasterFrame()->GetToolBar()->Press(ID_EXTDOC_SAVE));
    // The item typed as wat in the header reaches the unit row as WAT, though no cell of the grid
    // was given it.
    EXPECT_THAT(Rows("SELECT Item, ComparableUoM, BaseUoMQty FROM ERP_ItemsComparableUoM"),
                ElementsAre(std::vector<DbValue>{"WAT", "CT", 24.0}));
}

}  // namespace
