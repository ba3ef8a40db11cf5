/*
 * Prepares a company with master data and sale orders, drives the cargo plan wizard through its
 * controls and checks that nothing is left behind. SetUp fixes the date and writes the common
 * records; a test then adds its own customers, vehicles and orders before it opens the wizard. The
 * page helpers find controls by name and pump the command bus after acting, so a test sees the
 * state after the queued commands have run. Results are read from the wizard's order list rather
 * than from the screen. TearDown closes the documents first and then looks for unanswered boxes,
 * open transactions and assertion reports.
 */
#pragma once
// A company with the loading-plan libraries, the module parameters and an item BEER sold in
// cases CT of 12.5 kg, kept at A-12 row R3 bench B2 level P1; customers, branches, options, closing
// days and vehicles are master data written here, sale orders are entered through their document.
// The wizard runs with its window and is driven page by page as a user drives it. Every message box
// must be answered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "erp/core/TCustSupp.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/core/TCustSuppCustomerOptions.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "erp/sales/DBTSaleOrdDetails.h"
#include "erp/sales/DSalesOrder.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "erp/sales/TSalesOrder.h"
#include "qvserver/dbl/TAddOnItemsGoodsData.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TCustomerInfo.h"
#include "qvserver/dbl/TSediCustomerAddOn.h"
#include "roviradavorov/batchdocuments/BDWizardCargoPlan.h"
#include "roviradavorov/batchdocuments/WizardCargoPlanIds.h"
#include "roviradavorov/dbl/TBranchesAddOn.h"
#include "roviradavorov/dbl/TCustomerOptAddOn.h"
#include "roviradavorov/dbl/TDrivers.h"
#include "roviradavorov/dbl/TItemsCompUoMAddOn.h"
#include "roviradavorov/dbl/TSalesOrderList.h"
#include "roviradavorov/dbl/TVehicleTurns.h"
#include "roviradavorov/dbl/TVehicles.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/CWizardFormView.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

// GoogleTest builds a new fixture object for every test, so members such as the order numbers of a
// derived fixture start empty each time.
class WizardFixture : public ::testing::Test {
protected:
    static constexpr const char* kWizard = "Calicore.RovirAdAvorov.BatchDocuments.WizardCargoPlan";

    // One order line as a test states it. The values are for the whole line and are written as
    // given, so a volume or packs left out are stored as 0 and not taken from the item.
    struct Line {
        double grossWeight;
        double grossVolume = 0;
        const char* packsUoM = "";
        double packs = 0;
    };
    // Filled by position, so a test that sets the date must also give branch and area, as in
    // {"C3", {{1}}, "", "", DataDate(20, 2, 2026)}. The default date lies in the month of the
    // application date, inside the wizard's starting period.
    struct Order {
        const char* customer;
        std::vector<Line> lines;
        const char* branch = "";
        const char* area = "";
        DataDate date = DataDate(5, 3, 2026);
    };
    // Delivery data in the form shared by customers and branches: {"NORD", 3, 10} means turn NORD,
    // Tuesday, distance 10.
    struct Delivery {
        const char* turn = "";
        int day = 0;  // 1 Sunday .. 7 Saturday
        double distance = 0;
    };

    WizardFixture() : company("HaulBatches") {}

    void SetUp() override {
        // The wizard takes its period and delivery date from the application date, so a fixed one
        // keeps the expected dates the same on whatever day the tests run.
        AfxSetApplicationDate(DataDate(10, 3, 2026));  // a Tuesday
        hubtables::TCalicoreDefault params;
        params.Default_Id = 1;
        params.RicostruzioneVuoti = true;
        Insert(params);
        // Both units the item uses: BT is its base unit and CT the comparable one, worth 12 BT.
        for (const char* code : {"BT", "CT"}) {
            erp::TUnitsOfMeasure uom;
            uom.UnitOfMeasure = code;
            Insert(uom);
        }
        erp::TItem item;
        item.Item = "BEER";
        item.Description = "Birra";
        item.BaseUoM = "BT";
        item.IsGood = true;
        Insert(item);
        erp::TItemsGoodsData goods;
        goods.Item = "BEER";
        goods.Location = "A-12";
        // Add-on fields belong to the same record as the goods data, so they have to be filled
        // before the Insert that writes both.
        if (auto* place = AddOnFieldsOf<hubtables::TAddOnItemsGoodsData>(&goods)) {
            place->RowNo = "R3";
            place->Bench = "B2";
            place->PlanNo = "P1";
        }
        Insert(goods);
        erp::TItemsComparableUoM unit;
        unit.Item = "BEER";
        unit.ComparableUoM = "CT";
        unit.BaseUoMQty = 12;
        unit.GrossWeight = 12.5;
        unit.GrossVolume = 0.02;
        if (auto* net = AddOnFieldsOf<haultables::TItemsCompUoMAddOn>(&unit)) net->NetWeight = 11;
        Insert(unit);
        // Drops whatever the preparation itself raised, so the checks in TearDown count only what
        // the test caused. This has to remain the last step of SetUp.
        CMessageBoxService::Get().ClearUnanswered();
        ApplicationContext::Get().ClearAssertionReports();
    }
    void TearDown() override {
        // Closing comes before the checks, so a box or an assertion raised while a document closes
        // is still counted.
        manager().CloseAllDocuments();
        // The application date outlives the fixture, so it is put back for whatever runs next in
        // the same process.
        AfxSetApplicationDate(DataDate::Today());
        EXPECT_THAT(CMessageBoxService::Get().GetUnanswered(), ::testing::IsEmpty());
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
        const auto reports = ApplicationContext::Get().GetAssertionReports();
        // The streamed text is evaluated only when the expectation fails, that is when there is at
        // least one report, so front() is never called on an empty list.
        EXPECT_TRUE(reports.empty()) << reports.front().method << ": " << reports.front().condition;
    }

    CTbCommandManager& manager() { return *AfxGetTbCmdManager(); }
    std::vector<std::vector<DbValue>> Query(const std::string& sql) {
        return company.GetConnection().Query(sql);
    }
    // For statements that return a whole number in the first column of the first row, such as
    // SELECT COUNT(*). A value of another type makes std::get throw.
    long long Count(const std::string& sql) { return std::get<long long>(Query(sql)[0][0]); }
    // Runs the statement without parameters, so values must already stand in its text, quoted
    // where SQL needs it.
    void Execute(const std::string& sql) { company.GetConnection().Execute(sql, {}); }

    static void Insert(const SqlRecord& record) { InsertRecord(record); }
    // Writes the customer record alone. Delivery data and closing days live in other tables and
    // exist only if the test also calls Options or ClosingDays.
    static void Customer(const char* code, const char* city = "", const char* times = "") {
        erp::TCustSupp customer;
        customer.CustSupp = code;
        customer.CompanyName = std::string("Cliente ") + code;
        customer.City = city;
        customer.OpeningTimes = times;
        Insert(customer);
    }
    // Fills the delivery fields of a record not yet inserted. The add-on type is a parameter
    // because customer options and branches carry the same three fields in different add-ons.
    template <class AddOn>
    static void SetDelivery(SqlRecord& record, const Delivery& delivery) {
        auto* data = AddOnFieldsOf<AddOn>(&record);
        ASSERT_NE(data, nullptr);
        data->VehicleTurn = delivery.turn;
        data->DeliveryDay = DataEnum(7009, delivery.day);
        data->Distance = delivery.distance;
    }
    static void Options(const char* customer, const Delivery& delivery) {
        erp::TCustSuppCustomerOptions options;
        options.CustSupp = customer;
        SetDelivery<haultables::TCustomerOptAddOn>(options, delivery);
        Insert(options);
    }
    // Closed days: 1 Sunday .. 7 Saturday.
    template <class Days>
    static void SetClosed(Days& days, std::initializer_list<int> closed) {
        // The position in the array is the day number, so the slot for 0 is null and a day must be
        // from 1 to 7. Days not listed keep the value the record was created with. The template
        // serves the customer and the branch records, which name their day fields alike.
        DataEnum* byDay[8] = {nullptr,         &days.Sunday,   &days.Monday, &days.Tuesday,
                              &days.Wednesday, &days.Thursday, &days.Friday, &days.Saturday};
        for (int day : closed) *byDay[day] = DataEnum(7003, 1);
    }
    static void ClosingDays(const char* customer, std::initializer_list<int> closed) {
        hubtables::TCustomerInfo info;
        info.Customer = customer;
        SetClosed(info, closed);
        Insert(info);
    }
    // The opening times are fixed at 7-12 and the description is built from the code, so B1 reads
    // "Sede B1".
    static void Branch(const char* customer, const char* branch, const char* city,
                       const Delivery& delivery, std::initializer_list<int> closed = {}) {
        erp::TCustSuppBranches rec;
        rec.CustSupp = customer;
        rec.Branch = branch;
        rec.Description = std::string("Sede ") + branch;
        rec.City = city;
        rec.OpeningTimes = "7-12";
        SetDelivery<haultables::TBranchesAddOn>(rec, delivery);
        // For a branch, delivery data and closing days sit in two add-ons of one record, so both
        // are filled first and a single Insert writes them.
        auto* days = AddOnFieldsOf<hubtables::TSediCustomerAddOn>(&rec);
        ASSERT_NE(days, nullptr);
        SetClosed(*days, closed);
        Insert(rec);
    }
    static void Vehicle(const char* code, double weight, double volume,
                        std::initializer_list<const char*> turns = {}, const char* driver = "") {
        haultables::TVehicles vehicle;
        vehicle.Vehicle = code;
        vehicle.Description = std::string("Camion ") + code;
        vehicle.GrossWeight = weight;
        vehicle.GrossVolume = volume;
        vehicle.DriverVendor = driver;
        Insert(vehicle);
        // A plan names only a driver the company has.
        if (*driver) {
            haultables::TDrivers named;
            named.Driver = driver;
            named.Vehicle = code;
            Insert(named);
        }
        int line = 0;
        for (const char* turn : turns) {
            haultables::TVehicleTurns served;
            served.Line = ++line;
            served.Vehicle = code;
            served.VehicleTurn = turn;
            Insert(served);
        }
    }

    // A sale order entered and saved through its document; its number.
    std::string SaleOrder(const Order& o) {
        auto* order = dynamic_cast<erp::DSalesOrder*>(
            manager().RunDocument("ERP.Sales.Documents.SaleOrder", "BackGround"));
        EXPECT_NE(order, nullptr);
        // The function returns a string, so the ASSERT macros cannot be used here. The failure is
        // recorded above and an empty number goes back to the caller.
        if (!order) return {};
        EXPECT_TRUE(order->NewRecord());
        erp::TSalesOrder* header = order->GetHeader();
        header->CustSupp = o.customer;
        header->OrderDate = o.date;
        header->ShipToBranch = o.branch;
        header->Area = o.area;
        for (const Line& l : o.lines) {
            auto* line = dynamic_cast<erp::TSaleOrdDetails*>(order->GetLinesDBT()->AddRecord());
            line->Item = "BEER";
            line->Qty = 1;
            // Item and quantity are set before this call, which works from them. The packs, weight
            // and volume of the test are written after it, so they stand whatever the call derived
            // from the item.
            order->DoItemChanged(line);
            line->PacksUoM = l.packsUoM;
            line->Packs = l.packs;
            line->GrossWeight = l.grossWeight;
            line->GrossVolume = l.grossVolume;
        }
        EXPECT_TRUE(order->SaveRecord()) << order->GetMessages()->ToString();
        // The number is read after saving and copied before the document that owns the header is
        // closed.
        const std::string number = order->GetHeader()->OrderNo.GetString();
        manager().CloseDocument(order);
        return number;
    }

    // The wizard with its window, on its first page.
    haulbatches::BDWizardCargoPlan* Open() {
        // On failure the result is null with the failure already recorded, so a test that goes on
        // to use the wizard should assert on it first.
        auto* wizard = dynamic_cast<haulbatches::BDWizardCargoPlan*>(
            manager().RunDocument(kWizard, "Default"));
        EXPECT_NE(wizard, nullptr);
        return wizard;
    }
    static CWizardFormView* View(haulbatches::BDWizardCargoPlan* wizard) {
        return dynamic_cast<CWizardFormView*>(wizard->GetFirstView());
    }
    static UINT Page(haulbatches::BDWizardCargoPlan* wizard) {
        return View(wizard)->GetPages()->GetActiveDialogId();
    }
    static CTabDialog* ActivePage(haulbatches::BDWizardCargoPlan* wizard) {
        return View(wizard)->GetPages()->GetActiveDlg();
    }
    // Next, as the user clicks it; whether the wizard moved on.
    static bool Next(haulbatches::BDWizardCargoPlan* wizard) {
        // A move is recognised by the change of the active page's id. When the wizard refuses to
        // go on, the id stays the same and the result is false.
        const UINT before = Page(wizard);
        // The button is looked up in the view, while fields are looked up in the active page.
        View(wizard)->Find<CParsedCtrl>("Next")->Click();
        CCommandBus::Get().Pump();
        return Page(wizard) != before;
    }
    // A field of the active page typed as a user types it.
    static bool Type(haulbatches::BDWizardCargoPlan* wizard, const std::string& control,
                     const std::string& text) {
        // Only the active page is searched, so the wizard must already stand on the page that
        // holds the field.
        auto* field = ActivePage(wizard)->Find<CParsedCtrl>(control);
        EXPECT_NE(field, nullptr) << control;
        if (!field) return false;
        // False when the field does not take the text, for instance a range field that is
        // read-only while all customers are chosen.
        const bool typed = field->SetUserValue(text);
        CCommandBus::Get().Pump();
        return typed;
    }
    static bool Click(haulbatches::BDWizardCargoPlan* wizard, const std::string& control) {
        auto* field = ActivePage(wizard)->Find<CParsedCtrl>(control);
        EXPECT_NE(field, nullptr) << control;
        // A control that is not found gives false without being clicked, after the failure has
        // been recorded.
        const bool clicked = field && field->Click();
        CCommandBus::Get().Pump();
        return clicked;
    }
    // The grid of the active page.
    static CBodyEdit* Grid(haulbatches::BDWizardCargoPlan* wizard) {
        // The name of the grid depends on the page, so the known names are tried in turn. A page
        // with none of them gives null.
        for (const char* name : {"WizardCargoPlanBody", "ItemsListBody", "VehiclesListBody"})
            if (auto* grid = ActivePage(wizard)->Find<CBodyEdit>(name)) return grid;
        return nullptr;
    }
    static bool TypeCell(haulbatches::BDWizardCargoPlan* wizard, int row, UINT column,
                         const std::string& text) {
        CBodyEdit* grid = Grid(wizard);
        EXPECT_NE(grid, nullptr);
        if (!grid) return false;
        // The move to the row is pumped through before the cell is written, so commands raised by
        // changing rows run first. The second pump does the same for those raised by the new
        // value.
        grid->MoveToRow(row);
        CCommandBus::Get().Pump();
        const bool typed = grid->SetCellValue(row, column, text);
        CCommandBus::Get().Pump();
        return typed;
    }
    // From page 1 to the order list (page 3), typing the vehicle on page 2.
    void ToOrders(haulbatches::BDWizardCargoPlan* wizard, const std::string& vehicle = "") {
        // Expects the wizard on its first page. With an empty vehicle the second page is passed
        // without typing anything.
        ASSERT_TRUE(Next(wizard));
        if (!vehicle.empty()) {
            ASSERT_TRUE(Type(wizard, "Automezzo", vehicle));
        }
        ASSERT_TRUE(Next(wizard));
        // Next only tells that the page changed, so the page reached is checked as well.
        ASSERT_EQ(Page(wizard), haulbatches::IDD_CP_ORDERS_PAGE);
    }
    static haultables::TSalesOrderList& Row(haulbatches::BDWizardCargoPlan* wizard, int row) {
        // Gives the wizard's own record and not a copy, so the reference must not be used after
        // the wizard is closed. The index starts at 0 and has to be below the size of the list.
        return *wizard->GetOrderList()->GetDetail(row);
    }
    static std::vector<std::string> ListedOrders(haulbatches::BDWizardCargoPlan* wizard) {
        std::vector<std::string> numbers;
        // The numbers are copied in the order of the list, so a test can compare the sequence and
        // may keep them after the wizard is closed.
        for (int i = 0; i < wizard->GetOrderList()->GetSize(); ++i)
            numbers.push_back(Row(wizard, i).SaleOrdNo.GetString());
        return numbers;
    }

    // Built with the fixture, before SetUp inserts its first record, and destroyed only after
    // TearDown, whose transaction check still needs the connection.
    ModulesCompany company;
};
