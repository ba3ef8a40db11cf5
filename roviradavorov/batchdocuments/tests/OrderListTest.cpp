// The order list of the cargo-plan wizard: which open orders a selection lists, with whose
// delivery data, and how the rows are coloured for the delivery date.
#include "WizardFixture.h"

#include "roviradavorov/batchdocuments/CLegendPicture.h"
#include "roviradavorov/batchdocuments/CWizardCargoPlanView.h"

#include "erp/sales/TSaleAreas.h"
#include "roviradavorov/components/ADMCargoPlanObj.h"
#include "roviradavorov/dbl/TCargoPlan.h"
#include "roviradavorov/dbl/TCargoPlanDetail.h"
#include "roviradavorov/dbl/TTurns.h"
#include "tbgenlib/MessageBoxScript.h"

namespace {

using haulbatches::BDWizardCargoPlan;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Fixture of the order list tests. SetUpOrders gives them one shared set of orders in which each
// order that must stay out fails for a single reason, so a wrong row points at the rule that let
// it in. Tests that need other data skip SetUpOrders and write their own customers.
class OrderListTest : public WizardFixture {
protected:
    // Orders of the selection table, by name: what the exclusions leave of them.
    void SetUpOrders() {
        // Turns and areas are written before the customers, branches, vehicles and orders that
        // name them by code.
        for (const char* turn : {"NORD", "SUD", "EST"}) {
            haultables::TTurns t;
            t.VehicleTurn = turn;
            Insert(t);
        }
        for (const char* area : {"A1", "A2", "A3", "A5"}) {
            erp::TSaleAreas a;
            a.Area = area;
            Insert(a);
        }
        // C1 has a turn, a distance and opening times, C2 has a turn and a distance but no times,
        // and C3 has no options row at all. Branch B1 of C1 differs from its customer in city,
        // turn, times and distance, so a row shows which of the two it was filled from.
        Customer("C1", "Milano", "8-18");
        Options("C1", {"NORD", 3, 10});
        Customer("C2", "Torino");
        Options("C2", {"SUD", 4, 90});
        Customer("C3", "Como");
        Branch("C1", "B1", "Bergamo", {"EST", 3, 40});
        Vehicle("V1", 5000, 50, {"NORD", "EST"});
        Vehicle("V2", 5000, 50);
        // These two orders take the default date, 5 March 2026, inside the month the wizard starts
        // on. Neither names a branch, so the customer's own delivery data apply.
        o1 = SaleOrder({"C1", {{100}}, "", "A2"});
        o2 = SaleOrder({"C2", {{200}}, "", "A5"});
        // Same customer as o1 but shipped to B1. City, turn and vehicle selections must therefore
        // tell the two apart by the branch, not by the customer.
        o3 = SaleOrder({"C1", {{300}}, "B1", "A1", DataDate(6, 3, 2026)});
        // The orders from o4 to o7 are the excluded ones: o4 is dated 20 February, before the
        // period, o5 becomes delivered, o6 invoiced and o7 planned. They stay local because no
        // test expects them in a list.
        const std::string o4 = SaleOrder({"C3", {{1}}, "", "", DataDate(20, 2, 2026)});
        const std::string o5 = SaleOrder({"C3", {{1}}});
        const std::string o6 = SaleOrder({"C3", {{1}}});
        const std::string o7 = SaleOrder({"C2", {{1}}});
        o8 = SaleOrder({"C3", {{400}}});
        // The flag is set by SQL on the saved order, so nothing else about it changes and it alone
        // can keep the order out.
        Execute("UPDATE ERP_SalesOrder SET Delivered = 1 WHERE OrderNo = '" + o5 + "'");
        Execute("UPDATE ERP_SalesOrder SET Invoiced = 1 WHERE OrderNo = '" + o6 + "'");
        Plan(o7);
    }
    // A cargo plan carrying the first line of the order, made by the plan document.
    void Plan(const std::string& orderNo) {
        // The plan line refers to the order by its numeric id as well as by its number, and
        // SaleOrder returns only the number, so the id is read back here. The order must already
        // be saved, or there is no first row to read.
        const long long id = std::get<long long>(
            Query("SELECT SaleOrdId FROM ERP_SalesOrder WHERE OrderNo = '" + orderNo + "'")[0][0]);
        auto* plan = dynamic_cast<haulparts::ADMCargoPlanObj*>(
            manager().RunADMDocument(haulparts::ADMCargoPlanObj::admADMCargoPlanObj, "BackGround",
                                     "Calicore.RovirAdAvorov.Documents.CargoPlan"));
        // The ASSERT macros return from the function they stand in, which is why this helper
        // returns void.
        ASSERT_NE(plan, nullptr);
        ASSERT_TRUE(plan->ADMNewDocument());
        haultables::TCargoPlanDetail* line = plan->AddaLine();
        line->SaleOrd_Id = static_cast<long>(id);
        line->SaleOrdNo = orderNo;
        line->Position = 1;
        line->Item = "BEER";
        ASSERT_TRUE(plan->ADMSaveDocument());
        // The plan is driven through its ADM interface, while the manager closes documents, hence
        // the step through GetDocument.
        manager().CloseDocument(plan->GetDocument());
    }

    // Numbers given by the order document on saving. They are known only after SetUpOrders has
    // run, so expected lists must be built after that call.
    std::string o1, o2, o3, o8;
};

TEST_F(OrderListTest, StartsOnTheApplicationMonthWithEverythingSelected) {
    BDWizardCargoPlan* wizard = Open();
    ASSERT_NE(wizard, nullptr);
    // The period is the whole month around the application date that SetUp fixes at 10 March 2026,
    // so it runs from the 1st to the 31st. The delivery date starts on the application date
    // itself.
    EXPECT_EQ(wizard->m_StartDate, DataDate(1, 3, 2026));
    EXPECT_EQ(wizard->m_EndingDate, DataDate(31, 3, 2026));
    EXPECT_EQ(wizard->m_DataConsegna, DataDate(10, 3, 2026));
    for (const DataBool* all : {&wizard->m_ClientiTutti, &wizard->m_OrdCliTutti,
                                &wizard->m_CityTutte, &wizard->m_AreaTutte})
        EXPECT_TRUE(*all);
    EXPECT_TRUE(wizard->m_Automezzo.IsEmpty());
    EXPECT_EQ(wizard->m_MattinaPomeriggio.GetItemValue(), 0);
    EXPECT_TRUE(wizard->m_CliInizio.IsReadOnly()) << "no range while all customers are chosen";
    EXPECT_EQ(dynamic_cast<haulbatches::CWizardCargoPlanView*>(View(wizard))->GetTitle(),
              "Genera Piano di Carico - Selezioni");
    // The title follows the page, so it is read again after moving on.
    ASSERT_TRUE(Next(wizard));
    EXPECT_EQ(dynamic_cast<haulbatches::CWizardCargoPlanView*>(View(wizard))->GetTitle(),
              "Genera Piano di Carico - Seleziona Automezzo");
}

// Customers and turns form one group of choices: all customers, a customer range or a turn range.
// Choosing one unticks the others, empties their fields and makes them read-only.
TEST_F(OrderListTest, OneChoiceOfAGroupClearsWhatTheOthersHadTyped) {
    SetUpOrders();
    BDWizardCargoPlan* wizard = Open();
    ASSERT_TRUE(Click(wizard, "ClientiSelezione"));
    EXPECT_FALSE(wizard->m_ClientiTutti);
    // The code is typed in lower case and only as the start of the range. The end field then reads
    // C1, which shows both the change to upper case and the copy from start to end.
    ASSERT_TRUE(Type(wizard, "CliInizio", "c1"));
    EXPECT_EQ(wizard->m_CliFine.GetString(), "C1") << "the range ends where it starts";
    EXPECT_TRUE(wizard->m_GiroInizio.IsReadOnly());
    ASSERT_TRUE(Click(wizard, "GiroSelezione"));
    EXPECT_FALSE(wizard->m_ClientiSelezione);
    EXPECT_TRUE(wizard->m_CliInizio.IsEmpty());
    EXPECT_TRUE(wizard->m_CliFine.IsEmpty());
    EXPECT_TRUE(wizard->m_CliInizio.IsReadOnly());
    EXPECT_FALSE(wizard->m_GiroInizio.IsReadOnly());
    ASSERT_TRUE(Type(wizard, "GiroInizio", "est"));
    // Going back to all customers must empty the turn as well, or a turn no longer shown as chosen
    // could still narrow the list.
    ASSERT_TRUE(Click(wizard, "ClientiTutti"));
    EXPECT_TRUE(wizard->m_GiroInizio.IsEmpty());
    EXPECT_FALSE(Type(wizard, "CliInizio", "C2")) << "no range while all customers are chosen";
}

// Runs each kind of selection over the same orders and compares the listed numbers in sequence,
// not just as a set. The rows expected for the full list follow the customers C1, C1, C2, C3, so
// o3 comes before o2 although it was entered later.
TEST_F(OrderListTest, ASelectionListsTheOpenUnplannedOrdersThatFitIt) {
    SetUpOrders();
    // One user action on the first page; the steps of a case run in the order written, so the
    // choice is clicked before its range is typed.
    struct Step {
        const char* control;
        const char* text;  // null: a click
    };
    // The text pointers of the order number case point into o1 and o2, so those members must not
    // be changed while the table is in use. In the city range from b to D, Bergamo (o3) and Como
    // (o8) fit while Milano and Torino do not. In the areas from A1 to A3, o1 (A2) and o3 (A1)
    // fit, while o2 (A5) and o8 without an area do not.
    const struct {
        const char* name;
        std::vector<Step> selection;
        const char* vehicle;
        std::vector<std::string> listed;
    } cases[] = {
        {"everything", {}, "", {o1, o3, o2, o8}},
        {"city range",
         {{"CitySelezione", nullptr}, {"CityInizio", "b"}, {"CityFine", "D"}},
         "",
         {o3, o8}},
        {"city range from one city alone",
         {{"CitySelezione", nullptr}, {"CityInizio", "torino"}},
         "",
         {o2}},
        {"turn", {{"GiroSelezione", nullptr}, {"GiroInizio", "nord"}}, "", {o1}},
        {"vehicle serving two turns", {}, "V1", {o1, o3}},
        {"customer range", {{"ClientiSelezione", nullptr}, {"CliInizio", "C2"}}, "", {o2}},
        {"order numbers",
         {{"OrdCliSelezione", nullptr},
          {"NrOrdCliInizio", o1.c_str()},
          {"NrOrdCliFine", o2.c_str()}},
         "",
         {o1, o2}},
        {"areas",
         {{"AreaSelezione", nullptr}, {"AreaInizio", "A1"}, {"AreaFine", "A3"}},
         "",
         {o1, o3}},
    };
    // Every case opens a new wizard and closes it at the end, so no selection carries over from
    // one case to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BDWizardCargoPlan* wizard = Open();
        ASSERT_NE(wizard, nullptr);
        for (const Step& step : c.selection)
            ASSERT_TRUE(step.text ? Type(wizard, step.control, step.text)
                                  : Click(wizard, step.control))
                << step.control;
        // An empty vehicle leaves the vehicle page untouched. V1 serves NORD and EST, which keeps
        // o1 and o3 and drops o2 (SUD) and o8, which has no turn.
        ToOrders(wizard, c.vehicle);
        EXPECT_THAT(ListedOrders(wizard), ElementsAreArray(c.listed));
        manager().CloseDocument(wizard);
    }
}

// The rows are chosen so that a value left over from the row before would show. Row 2 follows a
// branch row but must have no branch and no times, and row 3 follows a row with turn SUD and
// distance 90 but must show an empty turn and 0.
TEST_F(OrderListTest, BranchDataWinAndNothingCarriesOverToTheNextOrder) {
    SetUpOrders();
    BDWizardCargoPlan* wizard = Open();
    ToOrders(wizard);
    // Fatal on purpose: the table below is tied to row positions, so its checks mean nothing if
    // the sequence differs.
    ASSERT_THAT(ListedOrders(wizard), ElementsAre(o1, o3, o2, o8));
    const struct {
        int row;
        const char* branch;
        const char* description;
        const char* city;
        const char* times;
        const char* turn;
        double distance;
        double weight;
    } expected[] = {
        {0, "", "", "Milano", "8-18", "NORD", 10, 100},
        {1, "B1", "Sede B1", "Bergamo", "7-12", "EST", 40, 300},
        {2, "", "", "Torino", "", "SUD", 90, 200},
        {3, "", "", "Como", "", "", 0, 400},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.row);
        const haultables::TSalesOrderList& row = Row(wizard, e.row);
        // Rows are indexed from 0, while the Line field counts from 1.
        EXPECT_EQ(int(row.Line), e.row + 1);
        EXPECT_EQ(row.Branch.GetString(), e.branch);
        EXPECT_EQ(row.DescriBranch.GetString(), e.description);
        EXPECT_EQ(row.City.GetString(), e.city);
        EXPECT_EQ(row.TimeTableBranch.GetString(), e.times);
        EXPECT_EQ(row.VehicleTurn.GetString(), e.turn);
        EXPECT_DOUBLE_EQ(row.Distance, e.distance);
        EXPECT_DOUBLE_EQ(row.GrossWeight, e.weight);
    }
    EXPECT_EQ(Row(wizard, 0).CompName.GetString(), "Cliente C1");
}

TEST_F(OrderListTest, NoOrderInThePeriodSaysSoAndStaysOnTheVehiclePage) {
    Customer("C1");
    // Dated 1 February, so it lies outside the default period of March although the order is
    // otherwise open.
    SaleOrder({"C1", {{10}}, "", "", DataDate(1, 2, 2026)});
    BDWizardCargoPlan* wizard = Open();
    ASSERT_TRUE(Next(wizard));
    // The script is set up before the click that raises the box. That the expected text is not
    // left unused proves the message appeared.
    MessageBoxScript boxes;
    boxes.Expect("NON esistono Ordini da Elaborare!!..");
    EXPECT_FALSE(Next(wizard));
    EXPECT_EQ(Page(wizard), haulbatches::IDD_CP_VEHICLE_SELECTION_PAGE);
    EXPECT_THAT(boxes.GetUnused(), IsEmpty());
    EXPECT_EQ(wizard->GetOrderList()->GetSize(), 0);
}

// Customer K<d> takes deliveries on day d (1 Sunday .. 7 Saturday) and is closed the day
// after; a branch delivered on Tuesdays is closed on Tuesdays too.
TEST_F(OrderListTest, RowsAreColouredForTheDeliveryDayAndTheClosingDayWhichWins) {
    // Indexed by weekday from 1 to 7, so slot 0 stays empty.
    std::array<std::string, 8> customer;
    for (int day = 1; day <= 7; ++day) {
        customer[day] = "K" + std::to_string(day);
        Customer(customer[day].c_str());
        Options(customer[day].c_str(), {"", day});
        // The day after, wrapping at the end of the week: day 3 gives 4, and day 7 gives 7 % 7 + 1
        // = 1, Sunday.
        ClosingDays(customer[day].c_str(), {day % 7 + 1});
        SaleOrder({customer[day].c_str(), {{1}}});
    }
    Customer("KB");
    // Delivery and closing fall on the same day for this branch, the one case in which both
    // colours apply to a row and their precedence can be seen.
    Branch("KB", "S1", "", {"", 3}, {3});
    SaleOrder({"KB", {{1}}, "S1"});
    const std::string weekday[] = {"",          "Sunday",   "Monday", "Tuesday",
                                   "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(weekday[day]);
        BDWizardCargoPlan* wizard = Open();
        // The delivery date is typed on the vehicle page, before the Next that leads to the list,
        // so the rows are built with it.
        ASSERT_TRUE(Next(wizard));
        // 8 March 2026 is a Sunday.
        ASSERT_TRUE(Type(wizard, "DataConsegna", DataDate(7 + day, 3, 2026).FormatData()));
        ASSERT_TRUE(Next(wizard));
        CBodyEdit* grid = Grid(wizard);
        ASSERT_NE(grid, nullptr);
        // Finds whose closing day this is, the reverse of the wrap used when the customers were
        // written. On Tuesday, day 3, K2 is closed, K3 takes deliveries and KB does both; on
        // Sunday, day 1, the closed one is K7.
        const int closedDay = day == 1 ? 7 : day - 1;
        for (int row = 0; row < wizard->GetOrderList()->GetSize(); ++row) {
            const haultables::TSalesOrderList& order = Row(wizard, row);
            const std::string code = order.Customer.GetString();
            const bool branch = code == "KB";
            const bool coloured = code == customer[day] || (branch && day == 3);
            const bool closed = code == customer[closedDay] || (branch && day == 3);
            EXPECT_EQ(bool(order.Coloured), coloured) << code;
            EXPECT_EQ(bool(order.Closed), closed) << code;
            COLORREF text = 0;
            COLORREF background = 0;
            // The result tells whether the row has a colour of its own. The background is compared
            // only then, and the closing colour is expected even where the delivery day matches
            // too.
            const bool painted =
                grid->GetCellColors(row, haulbatches::IDC_CP_ROW_CITY, text, background);
            EXPECT_EQ(painted, coloured || closed) << code;
            if (painted) {
                EXPECT_EQ(background, closed ? 0x7871BBu : 0xFFFF80u) << code;
            }
        }
        manager().CloseDocument(wizard);
    }
}

// Under the grid, each row colour has its legend: a swatch of the colour beside its meaning.
TEST_F(OrderListTest, TheLegendPicturesShowTheRowColoursWithTheirMeaning) {
    Customer("C1");
    SaleOrder({"C1", {{1}}});
    BDWizardCargoPlan* wizard = Open();
    ToOrders(wizard);
    // The same two colours that the row test expects as cell backgrounds, so grid and legend
    // cannot drift apart unnoticed.
    const struct {
        const char* name;
        const char* text;
        UINT bitmap;
        COLORREF colour;
    } legends[] = {
        {"LegendaGiornoConsegna", "Giorno di consegna corrispondente", 28258, 0xFFFF80},
        {"LegendaGiornoChiusura", "Verificare il giorno di chiusura", 28259, 0x7871BB},
    };
    for (const auto& legend : legends) {
        auto* picture = ActivePage(wizard)->Find<haulbatches::CLegendPicture>(legend.name);
        ASSERT_NE(picture, nullptr) << legend.name;
        EXPECT_EQ(picture->GetWindowText(), legend.text);
        EXPECT_EQ(picture->GetBitmap(), legend.bitmap);
        // A 16x16 24-bit picture whose middle pixel (blue, green, red) is the row's colour.
        const std::span<const unsigned char> data = picture->GetPicture();
        // Stops the test if the size differs from 54 + 768 = 822 bytes, because the next lines
        // index into the data without a further check.
        ASSERT_EQ(data.size(), 54u + 16 * 16 * 3) << legend.name;
        // Pixel 8 of row 8: 8 * 16 + 8 = 136 pixels of 3 bytes each, which gives offset 54 + 408 =
        // 462.
        const std::size_t middle = 54 + (8 * 16 + 8) * 3;
        // COLORREF keeps red in the lowest byte, while the picture stores blue first, so the bytes
        // are put together in reverse. Blue FF, green FF and red 80 give 0xFFFF80.
        const COLORREF colour = data[middle + 2] | (data[middle + 1] << 8) | (data[middle] << 16);
        EXPECT_EQ(colour, legend.colour) << legend.name;
    }
}

TEST_F(OrderListTest, TheUserOrdersTheRowsByDistance) {
    // The distances are in neither rising nor falling sequence, so the rows cannot come out sorted
    // by chance.
    for (const auto& [code, distance] : {std::pair{"C1", 30.0}, {"C2", 5.0}, {"C3", 12.0}}) {
        Customer(code);
        Options(code, {"", 0, distance});
        SaleOrder({code, {{1}}});
    }
    BDWizardCargoPlan* wizard = Open();
    ToOrders(wizard);
    // The sorting is asked of the grid, but the result is read from the wizard's own list, so the
    // records themselves must have moved and not only their display.
    ASSERT_TRUE(Grid(wizard)->OrderRows());
    std::vector<double> distances;
    for (int i = 0; i < wizard->GetOrderList()->GetSize(); ++i)
        distances.push_back(Row(wizard, i).Distance);
    EXPECT_THAT(distances, ElementsAre(5.0, 12.0, 30.0));
}

}  // namespace
