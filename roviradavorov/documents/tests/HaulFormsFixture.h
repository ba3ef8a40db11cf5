/*
 * Sets up a company for tests that drive documents, and checks at the end of each test that
 * nothing was left behind. SetUp writes the parameters, units, items and customer, then clears the
 * unanswered message boxes and assertion reports, so TearDown judges only what the test itself
 * raised. Between the two, a test enters orders with SaleOrder, switches parameters with
 * SetParameter and reads the stored rows back with Query, Count and Text. All of them work on the
 * one company that the fixture owns.
 */
#pragma once
// A company with the libraries up to the loading-plan documents, the module parameters, a
// customer C1 and the items BEER (sold in bottles BT, in cases CT and on pallets PAL) and WATER
// (no units), kept in the warehouse at a location, row, bench and level. Sale orders are
// entered through their document. Every message box must be answered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/TCustSupp.h"
#include "erp/core/TStorages.h"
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
#include "roviradavorov/dbl/TItemsCompUoMAddOn.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

class HaulFormsFixture : public ::testing::Test {
protected:
    static constexpr const char* kCargoPlan = "Calicore.RovirAdAvorov.Documents.CargoPlan";
    static constexpr const char* kVehicles = "Calicore.RovirAdAvorov.Documents.Vehicles";
    static constexpr const char* kDrivers = "Calicore.RovirAdAvorov.Documents.Drivers";
    static constexpr const char* kExpirations = "Calicore.RovirAdAvorov.Documents.Expirations";
    static constexpr const char* kTurns = "Calicore.RovirAdAvorov.Documents.Turns";

    struct OrderLine {
        const char* item;
        double qty;
        const char* packsUoM = "";
        double packs = 0;
        double grossWeight = 0;
        double grossVolume = 0;
    };

    // A derived fixture passes another library name to have the company built with that library
    // instead.
    explicit HaulFormsFixture(const char* library = "HaulForms") : company(library) {}

    void SetUp() override {
        // The date is fixed so that results do not depend on the day of the run; TearDown puts
        // today's date back.
        AfxSetApplicationDate(DataDate(10, 3, 2026));
        hubtables::TCalicoreDefault params;
        params.Default_Id = 1;
        params.RicostruzioneVuoti = true;
        InsertRecord(params);
        // The units the items and the orders' packs name.
        for (const char* code : {"BT", "CT", "PAL", "CS"}) {
            erp::TUnitsOfMeasure unit;
            unit.UnitOfMeasure = code;
            InsertRecord(unit);
        }
        Item("BEER", "BT", "A-12", "R3", "B2", "P1");
        // The empty location makes Item stop after the item record, so WATER has no warehouse
        // place.
        Item("WATER", "BT", "", "", "", "");
        // A case of BEER weighs 12.5 gross and 11 net with a volume of 0.02, so 2 cases come to
        // 25, 22 and 0.04.
        Unit("BEER", "CT", 12.5, 0.02, 11);
        Unit("BEER", "PAL", 850, 1.2, 800);
        erp::TCustSupp customer;
        customer.CustSupp = "C1";
        customer.CompanyName = "Bar Centrale";
        InsertRecord(customer);
        // Cleared last, so that nothing raised while the records above were written counts against
        // the test.
        CMessageBoxService::Get().ClearUnanswered();
        ApplicationContext::Get().ClearAssertionReports();
    }
    void TearDown() override {
        // Documents are closed before the checks, so a message, transaction or assertion that
        // closing leaves behind also fails the test.
        manager().CloseAllDocuments();
        AfxSetApplicationDate(DataDate::Today());
        EXPECT_THAT(CMessageBoxService::Get().GetUnanswered(), ::testing::IsEmpty());
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
        const auto reports = ApplicationContext::Get().GetAssertionReports();
        // The streamed text is evaluated only when the expectation fails, so front() is never
        // called on an empty list.
        EXPECT_TRUE(reports.empty()) << reports.front().method << ": " << reports.front().condition;
    }

    CTbCommandManager& manager() { return *AfxGetTbCmdManager(); }

    std::vector<std::vector<DbValue>> Query(const std::string& sql) {
        return company.GetConnection().Query(sql);
    }
    // The query must return at least one row whose first column is an integer, as SELECT COUNT(*)
    // does; there is no check for an empty result.
    long long Count(const std::string& sql) { return std::get<long long>(Query(sql)[0][0]); }
    std::string Text(const std::string& sql) {
        const auto rows = Query(sql);
        return rows.empty() ? "<none>" : std::get<std::string>(rows[0][0]);
    }
    // The column name is joined into the statement because a name cannot be bound as a parameter;
    // the value is bound as 1 or 0. There is no WHERE, so the row SetUp inserted is the one
    // changed.
    void SetParameter(const std::string& column, bool value) {
        company.GetConnection().Execute("UPDATE QV_SaleDefault SET " + column + " = ?",
                                        {static_cast<long long>(value)});
    }

    static void Item(const char* code, const char* uom, const char* location, const char* row,
                     const char* bench, const char* level) {
        erp::TItem item;
        item.Item = code;
        item.Description = std::string("Item ") + code;
        item.BaseUoM = uom;
        item.BasePrice = 1.0;
        item.IsGood = true;
        InsertRecord(item);
        if (!*location) return;
        erp::TItemsGoodsData goods;
        goods.Item = code;
        goods.Location = location;
        auto* place = AddOnFieldsOf<hubtables::TAddOnItemsGoodsData>(&goods);
        // A failed ASSERT leaves only this helper: the test is marked as failed, but SetUp goes on
        // with its next line.
        ASSERT_NE(place, nullptr);
        place->RowNo = row;
        place->Bench = bench;
        place->PlanNo = level;
        InsertRecord(goods);
    }
    static void Unit(const char* item, const char* uom, double grossWeight, double grossVolume,
                     double netWeight) {
        erp::TItemsComparableUoM unit;
        unit.Item = item;
        unit.ComparableUoM = uom;
        // Each unit stands for 12 base units, whatever its weights: 2 CT of BEER are 24 BT.
        unit.BaseUoMQty = 12;
        unit.GrossWeight = grossWeight;
        unit.GrossVolume = grossVolume;
        auto* weight = AddOnFieldsOf<haultables::TItemsCompUoMAddOn>(&unit);
        ASSERT_NE(weight, nullptr);
        weight->NetWeight = netWeight;
        InsertRecord(unit);
    }

    // A sale order of C1 entered and saved through its document; its id.
    std::int32_t SaleOrder(const std::vector<OrderLine>& lines) {
        auto* order = dynamic_cast<erp::DSalesOrder*>(
            manager().RunDocument("ERP.Sales.Documents.SaleOrder", "BackGround"));
        // ASSERT cannot be used in a function that returns a value, so a document that does not
        // open is reported here and the caller gets 0 as the id.
        EXPECT_NE(order, nullptr);
        if (!order) return 0;
        EXPECT_TRUE(order->NewRecord());
        order->GetHeader()->CustSupp = "C1";
        for (const OrderLine& l : lines) {
            auto* line = dynamic_cast<erp::TSaleOrdDetails*>(order->GetLinesDBT()->AddRecord());
            line->Item = l.item;
            line->Qty = l.qty;
            // Called once the item and quantity are set and before the packs and weights, so that
            // the values of the OrderLine win over whatever the item change writes to those
            // fields. An OrderLine that leaves them out sets them to empty and 0.
            order->DoItemChanged(line);
            line->PacksUoM = l.packsUoM;
            line->Packs = l.packs;
            line->GrossWeight = l.grossWeight;
            line->GrossVolume = l.grossVolume;
        }
        EXPECT_TRUE(order->SaveRecord()) << order->GetMessages()->ToString();
        // The id is read after the save and before the document that owns the header is closed.
        const std::int32_t id = order->GetHeader()->SaleOrdId;
        manager().CloseDocument(order);
        return id;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the connection can be
    // used in both.
    ModulesCompany company;
};
