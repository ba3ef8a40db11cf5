// The cargo plan: numbering, lines entered from sale-order lines, weights and totals, and the
// plan made without a window through its automation interface.
#include <cstdint>
#include <string>

#include "HaulFormsFixture.h"
#include "roviradavorov/components/ADMCargoPlanObj.h"
#include "roviradavorov/dbl/TCargoPlan.h"
#include "roviradavorov/dbl/TCargoPlanDetail.h"
#include "roviradavorov/documents/CUnitaMisuraTestaPDCComboBox.h"
#include "roviradavorov/documents/DCargoPlan.h"
#include "roviradavorov/documents/DocumentsIds.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/MessageBoxScript.h"

using haulforms::DCargoPlan;
using haultables::TCargoPlan;
using haultables::TCargoPlanDetail;
using namespace haulforms;

namespace {

// Works on the document inside the test's own process, typing into the grid's cells as a user
// would, then reading the records in memory and, after a save, the tables. The expected dates and
// "26/" numbers rest on an application date of 10 March 2026.
class DCargoPlanTest : public HaulFormsFixture {
protected:
    // An ASSERT cannot be used in a function that returns a value, so a failed opening is reported
    // here and null still goes back to the caller.
    DCargoPlan* OpenPlan() {
        auto* plan = dynamic_cast<DCargoPlan*>(manager().RunDocument(kCargoPlan));
        EXPECT_NE(plan, nullptr);
        return plan;
    }
    static CBodyEdit* Grid(DCargoPlan* plan) {
        return dynamic_cast<CBodyEdit*>(plan->GetFirstView()->FindControl(IDC_CP_GRID));
    }
    // GetDetail gives null past the last row, which ends the loop.
    static std::vector<int> Lines(DCargoPlan* plan) {
        std::vector<int> lines;
        for (int i = 0; plan->GetDetail(i); ++i) lines.push_back(plan->GetDetail(i)->Line);
        return lines;
    }
    // A new plan whose grid holds a line of the order's position.
    CBodyEdit* PlanWithLine(DCargoPlan* plan, const std::string& orderNo, const char* position) {
        EXPECT_TRUE(plan->NewRecord());
        CBodyEdit* grid = Grid(plan);
        const int row = grid->AddRow();
        // The order goes in before the position, because a position is looked up within its order;
        // the other way round brings up the message "Caricare un ordine".
        EXPECT_TRUE(grid->SetCellValue(row, IDC_CPD_SALE_ORD_NO, orderNo));
        EXPECT_TRUE(grid->SetCellValue(row, IDC_CPD_POSITION, position));
        return grid;
    }
    // SaleOrder hands back an id, while the grid is filled with the order's number, so the number
    // is read from the table.
    std::string OrderNo(std::int32_t id) {
        return Text("SELECT OrderNo FROM ERP_SalesOrder WHERE SaleOrdId = " + std::to_string(id));
    }
};

TEST_F(DCargoPlanTest, ANewPlanShowsAProvisionalNumberAndTakesItAgainWhenSaved) {
    DCargoPlan* first = OpenPlan();
    ASSERT_TRUE(first->NewRecord());
    EXPECT_EQ(first->GetHeader()->CargoPlanNo.GetString(), "26/00001");
    EXPECT_EQ(first->GetHeader()->CargoPlan_Id, 1);
    EXPECT_EQ(first->GetHeader()->CargoPlanDate, DataDate(10, 3, 2026));
    EXPECT_FALSE(first->GetHeader()->CargoTime.IsEmpty());

    // Another user prepares and saves a plan meanwhile: the first takes the next number.
    DCargoPlan* second = OpenPlan();
    // The number shown on a new plan is a proposal and reserves nothing: both open plans show
    // 26/00001. The second is saved first and keeps it, so the first has to move on to 26/00002 in
    // its own save.
    ASSERT_TRUE(second->NewRecord());
    EXPECT_EQ(second->GetHeader()->CargoPlanNo.GetString(), "26/00001");
    ASSERT_TRUE(second->SaveRecord()) << second->GetMessages()->ToString();
    ASSERT_TRUE(first->SaveRecord()) << first->GetMessages()->ToString();
    EXPECT_EQ(first->GetHeader()->CargoPlanNo.GetString(), "26/00002");

    // With the date in 2027 the counter starts again at 00001 while the id goes on from 2 to 3.
    AfxSetApplicationDate(DataDate(2, 1, 2027));
    ASSERT_TRUE(first->NewRecord());
    EXPECT_EQ(first->GetHeader()->CargoPlanNo.GetString(), "27/00001");
    EXPECT_EQ(first->GetHeader()->CargoPlan_Id, 3) << "the id never restarts";
    ASSERT_TRUE(first->SaveRecord());
    EXPECT_EQ(Query("SELECT CargoPlan_Id, CargoPlanNo FROM CP_CargoPlan ORDER BY CargoPlan_Id"),
              (std::vector<std::vector<DbValue>>{{1LL, std::string("26/00001")},
                                                 {2LL, std::string("26/00002")},
                                                 {3LL, std::string("27/00001")}}));

    // A user looks a plan up by its number.
    ASSERT_TRUE(first->EnterFindMode());
    // In find mode the number's control takes a search value. The document last held plan 3, so
    // finding id 2 shows that the search loaded another record.
    auto* number = dynamic_cast<CParsedCtrl*>(first->GetFirstView()->FindControl(IDC_CP_NUMBER));
    ASSERT_TRUE(number->SetUserValue("26/00002"));
    ASSERT_TRUE(first->RunFind());
    EXPECT_EQ(first->GetHeader()->CargoPlan_Id, 2);
}

TEST_F(DCargoPlanTest, AnOrderLineFillsThePlanLineFromTheOrderAndTheWarehouse) {
    // Position 2 is the BEER line. Its weight of 130 differs on purpose from the 125 that ten
    // cases at 12.5 would give, so the result tells which source was used.
    const std::int32_t order =
        SaleOrder({{"WATER", 6, "", 0, 4, 0.05}, {"BEER", 120, "CT", 10, 130, 0.3}});
    DCargoPlan* plan = OpenPlan();
    PlanWithLine(plan, OrderNo(order), "2");
    const TCargoPlanDetail* line = plan->GetDetail(0);
    EXPECT_EQ(line->SaleOrd_Id, order);
    EXPECT_EQ(line->Item.GetString(), "BEER");
    EXPECT_EQ(line->Description.GetString(), "Item BEER");
    EXPECT_DOUBLE_EQ(line->Qty, 120);
    EXPECT_EQ(line->UoM.GetString(), "BT");
    EXPECT_EQ(line->PacksUoM.GetString(), "CT");
    EXPECT_DOUBLE_EQ(line->NoOfPacks, 10);
    EXPECT_EQ(line->Location.GetString(), "A-12");
    // Row, bench and plan are joined to check the three warehouse columns in one comparison.
    EXPECT_EQ(line->RowNo.GetString() + line->Bench.GetString() + line->PlanNo.GetString(),
              "R3B2P1");
    // Weights by packs are off: the order line's own.
    EXPECT_DOUBLE_EQ(line->GrossWeight, 130);
    EXPECT_DOUBLE_EQ(line->GrossVolume, 0.3);
    EXPECT_DOUBLE_EQ(plan->GetHeader()->TotGrossWeight, 130);

    ASSERT_TRUE(plan->SaveRecord()) << plan->GetMessages()->ToString();
    EXPECT_EQ(
        Query("SELECT CargoPlan_Id, Line, SaleOrd_Id, Position, Item, GrossWeight, "
              "Location FROM CP_CargoPlanDetail"),
        (std::vector<std::vector<DbValue>>{{1LL, 1LL, static_cast<long long>(order), 2LL,
                                            std::string("BEER"), 130.0, std::string("A-12")}}));
    EXPECT_DOUBLE_EQ(std::get<double>(Query("SELECT TotGrossWeight FROM CP_CargoPlan")[0][0]), 130);
}

TEST_F(DCargoPlanTest, WeightsByPacksComeFromTheComparableUnitUnlessWeightsFollowThePallet) {
    const std::int32_t order =
        SaleOrder({{"BEER", 120, "CT", 10, 130, 0.3}, {"WATER", 6, "CS", 2, 4, 0.05}});
    // Weights are worked out from packs when PacksUoMMoviment is on and IsPalletWeight is off, and
    // the item knows the packs' unit. In the other cases the order line's own figures stand, 130
    // and 0.3 for BEER.
    const struct {
        bool packsMove, palletWeight;
        const char* position;
        double weight, volume;
    } cases[] = {
        {true, false, "1", 125, 0.2},  // 10 cases of 12.5 and 0.02
        {true, false, "2", 4, 0.05},   // no such unit of the item: the order line's
        {true, true, "1", 130, 0.3},
        {false, false, "1", 130, 0.3},
    };
    for (const auto& c : cases) {
        // The parameters are set before the plan is opened, and a new document is opened for each
        // case, so none works with the settings of the one before.
        SetParameter("PacksUoMMoviment", c.packsMove);
        SetParameter("IsPalletWeight", c.palletWeight);
        DCargoPlan* plan = OpenPlan();
        PlanWithLine(plan, OrderNo(order), c.position);
        EXPECT_DOUBLE_EQ(plan->GetDetail(0)->GrossWeight, c.weight) << c.position;
        EXPECT_DOUBLE_EQ(plan->GetDetail(0)->GrossVolume, c.volume) << c.position;
        EXPECT_DOUBLE_EQ(plan->GetHeader()->TotGrossWeight, c.weight);
        // The plan is closed without being saved, so the same order line can be loaded again in
        // the next case.
        manager().CloseDocument(plan);
    }
}

TEST_F(DCargoPlanTest, APositionNeedsAnOrderAndAnOrderLineIsLoadedOnce) {
    const std::int32_t order =
        SaleOrder({{"BEER", 12, "CT", 1, 13, 0.03}, {"WATER", 6, "", 0, 4, 0.05}});
    DCargoPlan* plan = OpenPlan();
    ASSERT_TRUE(plan->NewRecord());
    CBodyEdit* grid = Grid(plan);
    const int first = grid->AddRow();
    {
        // The script covers this block alone, so the message is expected for this one edit.
        MessageBoxScript boxes;
        boxes.Expect("Caricare un ordine");
        EXPECT_TRUE(grid->SetCellValue(first, IDC_CPD_POSITION, "2"));
    }
    // The control took the position, but with no order to look it up in, the line stays without an
    // item.
    EXPECT_TRUE(plan->GetDetail(0)->Item.IsEmpty());
    ASSERT_TRUE(grid->SetCellValue(first, IDC_CPD_SALE_ORD_NO, OrderNo(order)));
    ASSERT_TRUE(grid->SetCellValue(first, IDC_CPD_POSITION, "1"));
    EXPECT_EQ(plan->GetDetail(0)->Item.GetString(), "BEER");

    const int second = grid->AddRow();
    ASSERT_TRUE(grid->SetCellValue(second, IDC_CPD_SALE_ORD_NO, OrderNo(order)));
    {
        MessageBoxScript boxes;
        boxes.Expect("Riga già caricata");
        // The return value is left unchecked; what counts is that the position is emptied again
        // and the row loads nothing, as checked below.
        grid->SetCellValue(second, IDC_CPD_POSITION, "1");
    }
    EXPECT_TRUE(plan->GetDetail(1)->Position.IsEmpty());
    EXPECT_TRUE(plan->GetDetail(1)->Item.IsEmpty());

    // Clearing the order clears what came from it.
    ASSERT_TRUE(grid->SetCellValue(first, IDC_CPD_SALE_ORD_NO, ""));
    const TCargoPlanDetail* cleared = plan->GetDetail(0);
    EXPECT_TRUE(cleared->SaleOrd_Id.IsEmpty());
    // Gathered as pointers to their common base so that one loop can check them, and a failure
    // names the column that kept its value.
    const std::vector<const DataObj*> columns{
        &cleared->Position, &cleared->Item,        &cleared->Description,
        &cleared->Qty,      &cleared->GrossWeight, &cleared->GrossVolume,
        &cleared->PacksUoM, &cleared->NoOfPacks,   &cleared->UoM};
    for (const DataObj* column : columns)
        EXPECT_TRUE(column->IsEmpty()) << cleared->GetColumnName(column);
}

TEST_F(DCargoPlanTest, LinesAreRenumberedAndTotalsFollowAnInsertionAndADeletion) {
    const std::int32_t order = SaleOrder({{"BEER", 12, "CT", 1, 10, 0.1},
                                          {"BEER", 24, "CT", 2, 20, 0.2},
                                          {"WATER", 6, "", 0, 40, 0.4}});
    const std::string number = OrderNo(order);
    DCargoPlan* plan = OpenPlan();
    CBodyEdit* grid = PlanWithLine(plan, number, "1");
    for (const char* position : {"2", "3"}) {
        const int row = grid->AddRow();
        ASSERT_TRUE(grid->SetCellValue(row, IDC_CPD_SALE_ORD_NO, number));
        ASSERT_TRUE(grid->SetCellValue(row, IDC_CPD_POSITION, position));
    }
    EXPECT_DOUBLE_EQ(plan->GetHeader()->TotGrossWeight, 70);
    ASSERT_EQ(grid->InsertRow(1), 1);
    EXPECT_EQ(Lines(plan), (std::vector<int>{1, 2, 3, 4}));
    ASSERT_TRUE(grid->DeleteRow(0));
    EXPECT_EQ(Lines(plan), (std::vector<int>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(plan->GetHeader()->TotGrossWeight, 60);
    EXPECT_DOUBLE_EQ(plan->GetHeader()->TotGrossVolume, 0.6);
    // The inserted row loads nothing yet: it is refused until it names its order line.
    EXPECT_FALSE(plan->SaveRecord());
    EXPECT_THAT(plan->GetMessages()->ToString(),
                ::testing::HasSubstr("Riga 1: il Campo SaleOrdNo è obbligatorio"));
    // The blank row may load position 1 because the line that held it was deleted above. Its
    // weight of 10 brings the total back to 70.
    ASSERT_TRUE(grid->SetCellValue(0, IDC_CPD_SALE_ORD_NO, number));
    ASSERT_TRUE(grid->SetCellValue(0, IDC_CPD_POSITION, "1"));
    ASSERT_TRUE(plan->SaveRecord()) << plan->GetMessages()->ToString();
    EXPECT_EQ(Query("SELECT Line, Position FROM CP_CargoPlanDetail ORDER BY Line"),
              (std::vector<std::vector<DbValue>>{{1LL, 1LL}, {2LL, 2LL}, {3LL, 3LL}}));
    EXPECT_DOUBLE_EQ(std::get<double>(Query("SELECT TotGrossWeight FROM CP_CargoPlan")[0][0]), 70);
}

TEST_F(DCargoPlanTest, APlanIsMadeWithoutAWindowThroughItsAutomationInterface) {
    // The plan lines load the lines of an order entered before.
    const std::int32_t order = SaleOrder({{"BEER", 12}, {"WATER", 6}});
    const std::string orderNo = Text("SELECT OrderNo FROM ERP_SalesOrder WHERE SaleOrdId = " +
                                     std::to_string(order));
    // Opened by its interface class and not by a window; the mode and name given here match the
    // cargo plan's row in AOI_RegisterTemplates.
    ADMObj* adm = manager().RunADMDocument(haulparts::ADMCargoPlanObj::admADMCargoPlanObj,
                                           "BackGround", kCargoPlan);
    auto* cargo = dynamic_cast<haulparts::ADMCargoPlanObj*>(adm);
    ASSERT_NE(cargo, nullptr);
    EXPECT_EQ(cargo->GetADM(), adm);
    EXPECT_STREQ(cargo->GetADMClass(), "ADMCargoPlanObj");
    // The class check also accepts the name of the base interface, not just the object's own
    // class.
    EXPECT_TRUE(adm->IsADMClass("ADMObj"));
    ASSERT_TRUE(cargo->ADMNewDocument());
    TCargoPlan* header = cargo->GetHeader();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->CargoPlanNo.GetString(), "26/00001");
    header->DeliveryDate = DataDate(11, 3, 2026);
    for (int i = 0; i < 2; ++i) {
        // No grid events run on this path, so the caller fills in the columns the grid would have
        // derived from the order, including the plan's id and the line number.
        TCargoPlanDetail* line = cargo->AddaLine();
        ASSERT_NE(line, nullptr);
        line->CargoPlan_Id = header->CargoPlan_Id;
        line->Line = i + 1;
        line->SaleOrdNo = orderNo;
        line->SaleOrd_Id = order;
        line->Position = i + 1;
        line->Item = i ? "WATER" : "BEER";
        // The lines weigh 100 and 200 with a volume of 0.5 each. The test leaves the header's
        // totals alone, so the stored 300 and 1.0 come from the document.
        line->GrossWeight = 100 * (i + 1);
        line->GrossVolume = 0.5;
    }
    ASSERT_TRUE(cargo->ADMSaveDocument()) << cargo->GetDocument()->GetMessages()->ToString();
    manager().CloseADMDocument(adm);
    EXPECT_EQ(Query("SELECT CargoPlanNo, DeliveryDate, TotGrossWeight, TotGrossVolume "
                    "FROM CP_CargoPlan"),
              (std::vector<std::vector<DbValue>>{
                  {std::string("26/00001"), std::string("2026-03-11 00:00:00"), 300.0, 1.0}}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM CP_CargoPlanDetail WHERE CargoPlan_Id = 1"), 2);
}

}  // namespace

namespace {

TEST_F(DCargoPlanTest, TheUnitComboListsTheUnitsOfTheCurrentLinesItem) {
    const std::int32_t order = SaleOrder({{"BEER", 12, "CT", 1, 13, 0.03}});
    DCargoPlan* plan = OpenPlan();
    // The line is loaded first, so that it has an item whose units the combo can list.
    PlanWithLine(plan, OrderNo(order), "1");
    CAbstractFormView* view = plan->GetFirstView();
    haultables::TCargoPlanDetail* line = plan->GetDetail(0);
    // The combo is linked to the line's UoM field while the test runs, so it is tried on a real
    // plan line.
    auto* combo = dynamic_cast<CUnitaMisuraTestaPDCComboBox*>(view->AddLink(
        42300, "UoMCombo", line, &line->UoM, RUNTIME_CLASS(CUnitaMisuraTestaPDCComboBox)));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetListItems(), (std::vector<std::string>{"BT", "CT", "PAL"}));
    // Typed units are matched without regard to case, so "ct" passes for CT; KG is refused because
    // it is not among BEER's units.
    EXPECT_TRUE(combo->IsValidValue(DataStr("ct")));
    EXPECT_FALSE(combo->IsValidValue(DataStr("KG")));
}

}  // namespace
