// The purchase parameters: the new row's defaults and key, and the rules that clear and lock
// options as the user ticks and unticks the flags they follow.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTabManager.h"
#include "tbges/CTbCommandManager.h"
#include "testing/ModulesCompany.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/documents/DVodezAzeduvazDefault.h"
#include "vodezazeduvaz/documents/DocumentsIds.h"

namespace {

using cratesforms::DVodezAzeduvazDefault;
using cratestables::TVodezAzeduvazDefault;
namespace ids = cratesforms;

constexpr const char* kParameters = "Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault";

// Every test drives a real parameters document through its controls: Open fills `document`, Click
// ticks a flag as the user would, and Row gives the record behind it. The company is a member, so
// it is built before SetUp and outlives TearDown.
class DVodezAzeduvazDefaultTest : public ::testing::Test {
protected:
    // Reports left by building the company are dropped here, so TearDown judges what the test
    // itself raised.
    void SetUp() override { ApplicationContext::Get().ClearAssertionReports(); }
    void TearDown() override {
        // Documents close before the reports are read, so an assertion raised while closing fails
        // the test too.
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    // Must run before Control, Click and Row, which dereference `document` unchecked. The
    // expectation here does not stop the test, so callers assert on the returned pointer again.
    DVodezAzeduvazDefault* Open() {
        document =
            dynamic_cast<DVodezAzeduvazDefault*>(AfxGetTbCmdManager()->RunDocument(kParameters));
        EXPECT_NE(document, nullptr);
        return document;
    }
    // The control `id`, on the tab `tab` shown as the user opens it.
    CParsedCtrl* Control(UINT tab, UINT id) {
        CAbstractFormView* view = document->GetFirstView();
        auto* tabs =
            dynamic_cast<CTabManager*>(view->FindControl(ids::IDC_VODEZAZEDUVAZ_DEFAULT_TABBER));
        // The tab is activated before the control is looked up. A missing tab manager, or a tab
        // that cannot be activated, gives null instead of a control.
        if (!tabs || !tabs->Activate(tab)) return nullptr;
        return dynamic_cast<CParsedCtrl*>(view->FindControl(id));
    }
    // False covers both a control that was not found and a click that was refused, so asserting on
    // it catches either.
    bool Click(UINT tab, UINT id) {
        CParsedCtrl* control = Control(tab, id);
        return control && control->Click();
    }
    TVodezAzeduvazDefault& Row() { return *document->GetVodezAzeduvazDefault(); }
    // Reads the table itself, not the document, and without a WHERE clause, so comparing the
    // result also checks how many rows are stored.
    std::vector<std::vector<DbValue>> Stored(const std::string& columns) {
        return company.GetConnection().Query("SELECT " + columns + " FROM QV_PurchaseDefault");
    }

    ModulesCompany company{"CratesForms"};
    DVodezAzeduvazDefault* document = nullptr;
};

TEST_F(DVodezAzeduvazDefaultTest, ANewRowTakesItsDefaultsAndIsStoredUnderKeyOne) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(document->GetTitle(), "Parametri Vuoti Acquisti");
    ASSERT_TRUE(document->NewRecord());
    EXPECT_TRUE(Row().BaseUoMMoviment);
    EXPECT_TRUE(Row().MarketListDelivery);
    EXPECT_FALSE(Row().PacksUoMMoviment);
    EXPECT_FALSE(Row().DisableDeposit);
    // The unit radio buttons tick one another off.
    ASSERT_TRUE(Click(ids::IDD_DEFAULT_PRINCIPALI, ids::IDC_PACKS_UOM_MOVIMENT));
    EXPECT_FALSE(Row().BaseUoMMoviment);
    // With the key emptied, the 1 found in the table has to come from the save and not from what
    // NewRecord put there.
    Row().Default_Id.Clear();
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    // BaseUoMMoviment started true and is stored as 0, because ticking PacksUoMMoviment turned it
    // off; MarketListDelivery keeps its default of 1.
    EXPECT_EQ(Stored("Default_Id, BaseUoMMoviment, PacksUoMMoviment, MarketListDelivery"),
              (std::vector<std::vector<DbValue>>{{1LL, 0LL, 1LL, 1LL}}));
    EXPECT_FALSE(document->NewRecord()) << "one row only";
}

TEST_F(DVodezAzeduvazDefaultTest, EachWatchedFlagClearsAndLocksItsOptionsAndUnlocksThemAgain) {
    using R = TVodezAzeduvazDefault;
    // Each case supplies functions of the row instead of pointers, because the row exists only
    // after the loop has opened that case's document.
    const struct {
        const char* what;
        UINT tab;
        UINT flag;
        // Puts values in the row that the click must then clear, or must leave alone.
        std::function<void(R&)> before;
        std::function<std::vector<DataObj*>(R&)> locked;
        // Neighbouring columns that must stay editable after the first click, so that a rule
        // locking too much is noticed.
        std::function<std::vector<DataObj*>(R&)> free;
        // Runs after both clicks, so it may check only what holds with the flag in either
        // position.
        std::function<void(const R&)> cleared;
    } cases[] = {
        {"independent empties", ids::IDD_DEFAULT_PRINCIPALI, ids::IDC_INDIPENDENT_EMPTY,
         [](R& r) { r.ContextDelivery = r.ContextReturn = r.ContextOneWay = true; },
         [](R& r) {
             return std::vector<DataObj*>{&r.ContextDelivery, &r.ContextReturn};
         },
         [](R& r) { return std::vector<DataObj*>{&r.ContextOneWay}; },
         [](const R& r) {
             EXPECT_FALSE(r.ContextDelivery);
             EXPECT_FALSE(r.ContextReturn);
             EXPECT_TRUE(r.ContextOneWay);
         }},
        {"deposits off", ids::IDD_DEFAULT_CAUZIONI, ids::IDC_DISABLE_DEPOSIT,
         [](R& r) {
             // These options start ticked so that their clearing can be seen; CreditAmount gets a
             // value to show that this flag does not touch it directly.
             r.PrintDepositLine = r.AutomaticDeposit = r.CalcDepositStamps = true;
             r.DepositStatistics = true;
             r.CreditAmount = 100.0;
         },
         [](R& r) {
             return std::vector<DataObj*>{&r.DisableMsgDeposit, &r.PrintDepositLine,
                                          &r.AutomaticDeposit, &r.CalcDepositStamps,
                                          &r.DepositStatistics};
         },
         [](R& r) { return std::vector<DataObj*>{&r.CreditAmount}; },
         [](const R& r) {
             EXPECT_FALSE(r.PrintDepositLine);
             EXPECT_FALSE(r.AutomaticDeposit);
             EXPECT_FALSE(r.CalcDepositStamps);
             EXPECT_FALSE(r.DepositStatistics);
             // This option goes the other way: it ends up ticked, and it stays ticked when the
             // deposits are switched on again.
             EXPECT_TRUE(r.DisableMsgDeposit);
             // The stamp fields wait for the next preparation of the data.
             EXPECT_EQ(r.CreditAmount, 100.0);
         }},
        {"intra-EU excise off", ids::IDD_DEFAULT_CAUZIONI, ids::IDC_DISABLE_INLAND_DUTY,
         [](R& r) {
             r.InlandDutyItem = "ACCISA";
             r.InlandDutyTemplate = "MC1";
         },
         [](R& r) {
             return std::vector<DataObj*>{&r.InlandDutyItem, &r.InlandDutyTemplate};
         },
         [](R& r) { return std::vector<DataObj*>{&r.EditInlandDuty}; },
         [](const R& r) {
             EXPECT_TRUE(r.InlandDutyItem.IsEmpty());
             EXPECT_TRUE(r.InlandDutyTemplate.IsEmpty());
         }},
        {"stamp charges off", ids::IDD_DEFAULT_CAUZIONI, ids::IDC_CALC_DEPOSIT_STAMPS,
         [](R& r) {
             // The flag starts ticked, so the first click unticks it. This case is the reverse of
             // the others: the fields are locked while the flag is off and open again when the
             // second click ticks it.
             r.CalcDepositStamps = true;
             r.CreditAmount = 100.0;
             r.DebitAmount = 50.0;
             r.OffsetStamps = "4010";
             r.DepositStampsCharges = 2.0;
         },
         [](R& r) {
             return std::vector<DataObj*>{&r.CreditAmount, &r.DebitAmount, &r.OffsetStamps,
                                          &r.DepositStampsCharges};
         },
         [](R& r) { return std::vector<DataObj*>{&r.DepositItem}; },
         [](const R& r) {
             EXPECT_EQ(r.CreditAmount, 0.0);
             EXPECT_EQ(r.DebitAmount, 0.0);
             EXPECT_TRUE(r.OffsetStamps.IsEmpty());
             EXPECT_EQ(r.DepositStampsCharges, 0.0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(Open(), nullptr);
        ASSERT_TRUE(document->NewRecord());
        c.before(Row());
        // The values above were written straight to the row, not through controls, so the rules
        // are run once to bring the document in line with them before the click.
        document->ApplyRules();
        ASSERT_TRUE(Click(c.tab, c.flag));
        c.cleared(Row());
        // The list is built again from the current row each time, so the pointers belong to the
        // document now open.
        for (DataObj* column : c.locked(Row())) EXPECT_TRUE(column->IsReadOnly());
        for (DataObj* column : c.free(Row())) EXPECT_FALSE(column->IsReadOnly());
        // Clicked again: open again, the cleared values stay as they are.
        ASSERT_TRUE(Click(c.tab, c.flag));
        // The same check as after the first click: unticking a flag unlocks its options but does
        // not bring back their former values.
        c.cleared(Row());
        for (DataObj* column : c.locked(Row())) EXPECT_FALSE(column->IsReadOnly());
        // The next case opens a document of its own. No case saves, which matters because
        // NewRecord is refused once a row is stored.
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

TEST_F(DVodezAzeduvazDefaultTest, AStoredRowEnteredInEditModeShowsTheLocksOfItsFlags) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(document->NewRecord());
    ASSERT_TRUE(Click(ids::IDD_DEFAULT_CAUZIONI, ids::IDC_DISABLE_DEPOSIT));
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    // Closing first means that the locks checked below come from the stored flags and not from the
    // click made in this document.
    AfxGetTbCmdManager()->CloseAllDocuments();

    ASSERT_NE(Open(), nullptr);
    // The stored row is there right after opening, with no search made by the test.
    ASSERT_TRUE(document->HasRecord());
    ASSERT_TRUE(document->EditRecord());
    EXPECT_TRUE(Row().PrintDepositLine.IsReadOnly());
    EXPECT_TRUE(Row().DisableMsgDeposit.IsReadOnly());
    // Stamp charges are off, so their fields are locked too.
    EXPECT_TRUE(Row().CreditAmount.IsReadOnly());
    // The flag itself stays editable, otherwise the user could not switch the deposits on again.
    EXPECT_FALSE(Row().DisableDeposit.IsReadOnly());
}

}  // namespace
