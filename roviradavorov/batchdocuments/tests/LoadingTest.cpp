// Loading ticked orders onto vehicles and generating one cargo plan per vehicle.
#include "WizardFixture.h"

#include "roviradavorov/dbl/TCargoPlanDetail.h"
#include "roviradavorov/dbl/TVehiclesList.h"
#include "tbgenlib/MessageBoxScript.h"

namespace {

using haulbatches::BDWizardCargoPlan;
using haulbatches::IDC_CP_ROW_VEHICLE;
using haulbatches::IDC_CP_SEL;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Rows = std::vector<std::vector<DbValue>>;

// CapacityText is compared with this text character by character, so the spacing and the accent
// have to match the wizard's own wording.
constexpr const char* kOverWeight = "Capacità di carico oltre i limiti dell' Automezzo!!";
constexpr const char* kDone = "Piani di Carico registrati correttamente!!..";

// Each case starts with customer C1, whose options carry NORD. The vehicles that are chosen before
// the orders are listed are given NORD too, while those typed row by row are created without it.
class LoadingTest : public WizardFixture {
protected:
    void SetUp() override {
        WizardFixture::SetUp();
        Customer("C1");
        Options("C1", {"NORD"});
    }
    // From the order list to the last page.
    static void ToVehicles(BDWizardCargoPlan* wizard) {
        // Two steps lead from the order page through the goods page to the vehicles page. A failed
        // ASSERT here returns from this helper only, so the calling test still runs on.
        ASSERT_TRUE(Next(wizard));
        ASSERT_TRUE(Next(wizard));
        ASSERT_EQ(Page(wizard), haulbatches::IDD_CP_VEHICLES_PAGE);
    }
    // Gives one entry for each goods line, not for each order, so an order with two lines appears
    // twice in a row.
    static std::vector<std::string> ItemOrders(BDWizardCargoPlan* wizard) {
        std::vector<std::string> orders;
        for (int i = 0; i < wizard->GetItemsList()->GetSize(); ++i)
            orders.push_back(wizard->GetItemsList()->GetDetail(i)->SaleOrdNo.GetString());
        return orders;
    }
};

TEST(CapacityTest, ALoadIsOverOnlyByTheQuantityEpsilonAndTheMessageNamesWhatIsOver) {
    // The limits are 1000 kg and 10 m3 throughout. An excess of 1e-7 passes as rounding, an excess
    // of 0.5 does not, and when both are over a single message names both.
    const struct {
        double weight, volume;
        const char* text;
    } cases[] = {
        {1000, 10, ""},
        {1000 + 1e-7, 10 + 1e-7, ""},
        {1000.5, 10, kOverWeight},
        {999, 10.5, "Volume di carico oltre i limiti dell' Automezzo!!"},
        {1001, 11, "Capacità di carico e Volume di carico oltre i limiti dell' Automezzo!!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BDWizardCargoPlan::CapacityText(c.weight, 1000, c.volume, 10), c.text)
            << c.weight << " kg, " << c.volume << " m3";
}

TEST_F(LoadingTest, OneVehicleLoadsTheTickedOrdersAndWarnsOnlyPastItsCapacity) {
    Vehicle("V1", 1000, 10, {"NORD"}, "D1");
    const std::string a = SaleOrder({"C1", {{500, 1}, {100, 1}}});
    const std::string b = SaleOrder({"C1", {{400, 1}}});
    // The weights are chosen around the limit of 1000: 500 + 100 + 400 fills the vehicle exactly,
    // and this 0.5 takes it just past.
    const std::string c = SaleOrder({"C1", {{0.5, 0}}});
    BDWizardCargoPlan* wizard = Open();
    ToOrders(wizard, "V1");
    EXPECT_DOUBLE_EQ(wizard->m_VehicleGrossWeight, 1000);
    ASSERT_TRUE(TypeCell(wizard, 0, IDC_CP_SEL, "true"));
    ASSERT_TRUE(TypeCell(wizard, 1, IDC_CP_SEL, "true"));
    EXPECT_DOUBLE_EQ(wizard->m_TotCarico, 1000) << "full, not over";
    {
        MessageBoxScript boxes;
        boxes.Expect(kOverWeight);
        ASSERT_TRUE(TypeCell(wizard, 2, IDC_CP_SEL, "true"));
        EXPECT_THAT(boxes.GetUnused(), IsEmpty());
    }
    EXPECT_TRUE(Row(wizard, 2).Sel) << "the warning leaves the tick";
    EXPECT_THAT(ItemOrders(wizard), ElementsAre(a, a, b, c));

    ASSERT_TRUE(TypeCell(wizard, 1, IDC_CP_SEL, "false"));
    // 1000.5 less the 400 of the unticked order. The load is back under the limit, and the other
    // two orders stay ticked.
    EXPECT_DOUBLE_EQ(wizard->m_TotCarico, 600.5);
    EXPECT_THAT(ItemOrders(wizard), ElementsAre(a, a, c)) << "the unticked order's lines go";

    // A line deleted on the goods page is not planned, nor counted.
    ASSERT_TRUE(Next(wizard));
    // Rows count from 0, so row 1 is the 100 kg line of the first order. What remains is 500 +
    // 0.5, the 500.5 expected of the stored plan.
    ASSERT_TRUE(Grid(wizard)->DeleteRow(1));
    // Lets commands still waiting on the bus run before the next page is asked for.
    CCommandBus::Get().Pump();
    ASSERT_TRUE(Next(wizard));
    MessageBoxScript boxes;
    boxes.Expect(kDone);
    // On the last page this step generates the plans, so the test judges it by the message box and
    // the stored rows and ignores the returned value.
    Next(wizard);
    EXPECT_THAT(boxes.GetUnused(), IsEmpty());
    EXPECT_EQ(
        Query("SELECT Vehicle, Driver, TotGrossWeight, DeliveryDate FROM CP_CargoPlan"),
        (Rows{{std::string("V1"), std::string("D1"), 500.5, std::string("2026-03-10 00:00:00")}}));
    // The four storage-place columns are joined into one string so that a single expected value
    // covers them, and ordering by Line makes the comparison of rows stable.
    EXPECT_EQ(Query("SELECT d.SaleOrdNo, d.GrossWeight, d.Item, d.Location || ' ' || d.RowNo || "
                    "' ' || d.Bench || ' ' || d.PlanNo FROM CP_CargoPlanDetail d ORDER BY d.Line"),
              (Rows{{a, 500.0, std::string("BEER"), std::string("A-12 R3 B2 P1")},
                    {c, 0.5, std::string("BEER"), std::string("A-12 R3 B2 P1")}}));
    EXPECT_EQ(wizard->GetOrderList()->GetSize(), 0) << "the lists are emptied";
    EXPECT_DOUBLE_EQ(wizard->m_TotCarico, 0) << "and the load with them";
}

TEST_F(LoadingTest, ListingAgainOrChangingTheVehicleStartsTheLoadFromNothing) {
    Vehicle("V1", 1000, 10, {"NORD"});
    Vehicle("V2", 2000, 20, {"NORD"});
    SaleOrder({"C1", {{600}}});
    BDWizardCargoPlan* wizard = Open();
    ToOrders(wizard, "V1");
    // Presses the view's own Back button as a user would, then pumps the command bus so that the
    // page change is done before the test goes on.
    const auto back = [wizard] {
        View(wizard)->Find<CParsedCtrl>("Back")->Click();
        CCommandBus::Get().Pump();
    };
    ASSERT_TRUE(TypeCell(wizard, 0, IDC_CP_SEL, "true"));
    EXPECT_DOUBLE_EQ(wizard->m_TotCarico, 600);
    back();
    // Going forward again lists the orders anew: the tick, its goods lines and the 600 kg are all
    // expected to be gone.
    ASSERT_TRUE(Next(wizard));
    EXPECT_DOUBLE_EQ(wizard->m_TotCarico, 0);
    EXPECT_FALSE(Row(wizard, 0).Sel);
    EXPECT_EQ(wizard->GetItemsList()->GetSize(), 0);

    ASSERT_TRUE(TypeCell(wizard, 0, IDC_CP_SEL, "true"));
    back();
    // Here the vehicle changes without a new listing, so the old lists must be emptied at once.
    // Otherwise orders ticked for V1 would be counted against the 2000 kg of V2.
    ASSERT_TRUE(Type(wizard, "Automezzo", "V2"));
    EXPECT_DOUBLE_EQ(wizard->m_TotCarico, 0);
    EXPECT_DOUBLE_EQ(wizard->m_VehicleGrossWeight, 2000);
    EXPECT_EQ(wizard->GetOrderList()->GetSize(), 0);
    EXPECT_EQ(wizard->GetItemsList()->GetSize(), 0);
}

TEST_F(LoadingTest, SeveralVehiclesGetOnePlanEachWithTheirOrdersLines) {
    Vehicle("VA", 1000, 10, {}, "DA");
    // With 150 kg VB cannot hold the second order's 200, so each time that order is given to VB
    // the warning is due.
    Vehicle("VB", 150, 10);
    const std::string a = SaleOrder({"C1", {{100}, {50}}});
    const std::string b = SaleOrder({"C1", {{200}}});
    const std::string c = SaleOrder({"C1", {{300}}});
    BDWizardCargoPlan* wizard = Open();
    // No vehicle is chosen beforehand, so each row takes its own and a tick alone is refused.
    ToOrders(wizard);
    {
        MessageBoxScript boxes;
        boxes.Expect("Selezionare un Automezzo!!");
        ASSERT_TRUE(TypeCell(wizard, 0, IDC_CP_SEL, "true"));
        EXPECT_THAT(boxes.GetUnused(), IsEmpty());
        EXPECT_FALSE(Row(wizard, 0).Sel) << "no tick without a vehicle";
    }
    ASSERT_TRUE(TypeCell(wizard, 0, IDC_CP_ROW_VEHICLE, "VA"));
    EXPECT_TRUE(Row(wizard, 0).Sel) << "a vehicle typed ticks the row";
    {
        MessageBoxScript boxes;
        boxes.Expect(kOverWeight);
        ASSERT_TRUE(TypeCell(wizard, 1, IDC_CP_ROW_VEHICLE, "VB"));
        EXPECT_THAT(boxes.GetUnused(), IsEmpty());
    }
    ASSERT_TRUE(TypeCell(wizard, 2, IDC_CP_ROW_VEHICLE, "VA"));
    // Clearing the cell has to take the order's lines and weight off VB again, which leaves only
    // the three lines carried by VA.
    ASSERT_TRUE(TypeCell(wizard, 1, IDC_CP_ROW_VEHICLE, ""));
    EXPECT_FALSE(Row(wizard, 1).Sel) << "a vehicle cleared unticks the row";
    EXPECT_THAT(ItemOrders(wizard), ElementsAre(a, a, c));
    {
        MessageBoxScript boxes;
        boxes.Expect(kOverWeight);
        ASSERT_TRUE(TypeCell(wizard, 1, IDC_CP_ROW_VEHICLE, "VB"));
    }
    // Typing the vehicle the row already has must not load it again: VA stays at 100 + 50 + 300 =
    // 450, where a second loading would give 750.
    ASSERT_TRUE(TypeCell(wizard, 2, IDC_CP_ROW_VEHICLE, "VA"));
    EXPECT_EQ(wizard->GetItemsList()->GetSize(), 4) << "a vehicle typed again lists no line twice";
    const haulbatches::DBTVehiclesList& loads = *wizard->GetVehiclesList();
    ASSERT_EQ(loads.GetSize(), 2);
    EXPECT_EQ(loads.GetDetail(0)->Vehicle.GetString(), "VA");
    EXPECT_DOUBLE_EQ(loads.GetDetail(0)->CargoGrossWeight, 450);
    EXPECT_EQ(loads.GetDetail(1)->Vehicle.GetString(), "VB");
    EXPECT_DOUBLE_EQ(loads.GetDetail(1)->VehicleGrossWeight, 150);
    EXPECT_DOUBLE_EQ(loads.GetDetail(1)->CargoGrossWeight, 200);

    ToVehicles(wizard);
    MessageBoxScript boxes;
    boxes.Expect(kDone);
    Next(wizard);
    // VB is stored with 200 kg although it holds 150, since the capacity message warns without
    // blocking. It was created without a driver, so that column is an empty string.
    EXPECT_EQ(Query("SELECT Vehicle, Driver, TotGrossWeight FROM CP_CargoPlan ORDER BY 1"),
              (Rows{{std::string("VA"), std::string("DA"), 450.0},
                    {std::string("VB"), std::string(""), 200.0}}));
    EXPECT_EQ(
        Query("SELECT p.Vehicle, d.Line, d.SaleOrdNo, d.GrossWeight FROM CP_CargoPlanDetail d "
              "JOIN CP_CargoPlan p ON p.CargoPlan_Id = d.CargoPlan_Id "
              "ORDER BY p.Vehicle, d.Line"),
        (Rows{{std::string("VA"), 1LL, a, 100.0},
              {std::string("VA"), 2LL, a, 50.0},
              {std::string("VA"), 3LL, c, 300.0},
              {std::string("VB"), 1LL, b, 200.0}}))
        << "the plan document numbers the lines of each plan from 1 when it stores them";

    // Planned orders are not listed again.
    manager().CloseDocument(wizard);
    // The earlier document is closed, so the pointer is set to a newly opened wizard, which has to
    // learn from the stored plans that the orders are taken.
    wizard = Open();
    ASSERT_TRUE(Next(wizard));
    boxes.Expect("NON esistono Ordini da Elaborare!!..");
    // The second step is the one that lists the orders. With none left it returns false and the
    // wizard does not move on.
    EXPECT_FALSE(Next(wizard));
}

TEST_F(LoadingTest, ARunWithoutTickedOrdersStoresNothingAndSaysSo) {
    Vehicle("V1", 1000, 10, {"NORD"});
    SaleOrder({"C1", {{10}}});
    BDWizardCargoPlan* wizard = Open();
    ToOrders(wizard, "V1");
    // The pages can be passed with nothing ticked; the refusal comes only when the plans are to be
    // generated.
    ToVehicles(wizard);
    MessageBoxScript boxes;
    boxes.Expect("Nessun Ordine selezionato: nessun Piano di Carico generato.");
    Next(wizard);
    EXPECT_THAT(boxes.GetUnused(), IsEmpty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM CP_CargoPlan"), 0);
    // The list is kept, unlike after a successful run, so the user can go back and tick the order.
    EXPECT_EQ(wizard->GetOrderList()->GetSize(), 1);
}

// The second plan cannot be stored: the first is not kept either, and the lists stay for the
// user to run again.
TEST_F(LoadingTest, APlanThatCannotBeStoredStoresNoPlanOfTheRun) {
    Vehicle("VA", 1000, 10);
    Vehicle("VB", 1000, 10);
    SaleOrder({"C1", {{100}}});
    SaleOrder({"C1", {{200}}});
    // In SQLite, RAISE(ABORT) undoes only the failing statement and leaves the transaction open.
    // VA's plan therefore disappears only if the run itself rolls back, which is what the counts
    // below check.
    Execute(
        "CREATE TRIGGER refuse_vb BEFORE INSERT ON CP_CargoPlan WHEN NEW.Vehicle = 'VB' "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    BDWizardCargoPlan* wizard = Open();
    ToOrders(wizard);
    ASSERT_TRUE(TypeCell(wizard, 0, IDC_CP_ROW_VEHICLE, "VA"));
    ASSERT_TRUE(TypeCell(wizard, 1, IDC_CP_ROW_VEHICLE, "VB"));
    ToVehicles(wizard);
    Next(wizard);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM CP_CargoPlan"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM CP_CargoPlanDetail"), 0);
    EXPECT_EQ(wizard->GetOrderList()->GetSize(), 2);
    EXPECT_EQ(wizard->GetItemsList()->GetSize(), 2);
    const std::string messages = wizard->GetMessages()->ToString();
    // The messages have to name the vehicle whose plan failed as well as say that no plan was
    // stored.
    EXPECT_THAT(messages, ::testing::HasSubstr("Automezzo VB"));
    EXPECT_THAT(messages, ::testing::HasSubstr("Piani di Carico non registrati."));
}

}  // namespace
