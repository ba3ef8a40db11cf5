#pragma once
// The weight calculation's cases, shared by the sales documents' and the sale orders' hooks:
// the item BEER in cases CT (net 9, gross 10, volume 0.015), on pallets PAL (800, 850, 1.2)
// and in boxes CS (5, 6, no volume); each line starts with weights 1, 2 and 3.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/TCustSupp.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "roviradavorov/dbl/TItemsCompUoMAddOn.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

namespace weightcases {

struct WeightCase {
    const char* name;
    const char* packsUoM;
    double packs;
    const char* pallet;
    double pallets;
    bool palletWeights;  // pallets managed and weights by pallet
    double net, gross, volume;
};

inline const std::vector<WeightCase>& Cases() {
    static const std::vector<WeightCase> cases{
        {"packs", "CT", 10, "", 0, false, 90, 100, 0.15},
        {"pallets", "CT", 10, "PAL", 2, true, 1600, 1700, 2.4},
        {"pallets not by weight", "CT", 10, "PAL", 2, false, 90, 100, 0.15},
        {"unit without volume", "CS", 10, "", 0, false, 50, 60, 3},
        {"no packs unit", "", 0, "PAL", 2, true, 1, 2, 3},
        {"packs unit not of the item", "XX", 10, "", 0, false, 1, 2, 3},
    };
    return cases;
}

inline void Unit(const char* uom, double net, double gross, double volume) {
    erp::TItemsComparableUoM unit;
    unit.Item = "BEER";
    unit.ComparableUoM = uom;
    unit.BaseUoMQty = 12;
    unit.GrossWeight = gross;
    unit.GrossVolume = volume;
    if (auto* weight = AddOnFieldsOf<haultables::TItemsCompUoMAddOn>(&unit))
        weight->NetWeight = net;
    InsertRecord(unit);
}

// The parameters row, the customer C1, the units of measure, the item and its units.
inline void MasterData() {
    erp::TCustSupp customer;
    customer.CustSupp = "C1";
    customer.CompanyName = "Bar";
    InsertRecord(customer);
    hubtables::TCalicoreDefault params;
    params.Default_Id = 1;
    params.RicostruzioneVuoti = true;
    InsertRecord(params);
    // Every unit the item and the cases name; XX is a unit of the company but not of the item.
    for (const char* code : {"BT", "CT", "PAL", "CS", "XX"}) {
        erp::TUnitsOfMeasure uom;
        uom.UnitOfMeasure = code;
        InsertRecord(uom);
    }
    erp::TItem item;
    item.Item = "BEER";
    item.Description = "Beer";
    item.BaseUoM = "BT";
    item.BasePrice = 1.0;
    item.IsGood = true;
    InsertRecord(item);
    Unit("CT", 9, 10, 0.015);
    Unit("PAL", 800, 850, 1.2);
    Unit("CS", 5, 6, 0);
}

// A company with the libraries up to the hooks under test and the master data above.
class WeightsFixture : public ::testing::Test {
protected:
    explicit WeightsFixture(const char* library) : company(library) {}
    void SetUp() override {
        AfxSetApplicationDate(DataDate(10, 3, 2026));
        MasterData();
        ApplicationContext::Get().ClearAssertionReports();
    }
    void TearDown() override {
        AfxGetTbCmdManager()->CloseAllDocuments();
        AfxSetApplicationDate(DataDate::Today());
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }
    void SetPalletWeights(bool on) {
        company.GetConnection().Execute(
            "UPDATE QV_SaleDefault SET PalletManagement = ?, IsPalletWeight = ?",
            {static_cast<long long>(on), static_cast<long long>(on)});
    }
    // Net weight, gross weight and volume of the first row of `sql`.
    void ExpectWeights(const std::string& sql, const WeightCase& c) {
        const auto weights = company.GetConnection().Query(sql).at(0);
        EXPECT_NEAR(std::get<double>(weights[0]), c.net, 1e-9) << c.name;
        EXPECT_NEAR(std::get<double>(weights[1]), c.gross, 1e-9) << c.name;
        EXPECT_NEAR(std::get<double>(weights[2]), c.volume, 1e-9) << c.name;
    }

    ModulesCompany company;
};

}  // namespace weightcases
