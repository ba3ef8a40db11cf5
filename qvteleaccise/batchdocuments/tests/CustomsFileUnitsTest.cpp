// The customs file of the same goods typed in each of the item's units: the demo company set up
// for the customs run, one bill of every kind of excise item in cases and the same bottles typed
// one by one, each exported on a company of its own through the calicore program.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ExciseDemoScenario.h"

namespace {

// An excise item whose figures its unit could change, and the same goods in cases and bottles.
struct Goods {
    const char* item;
    // Its excise data and units, as `calicore doc` of the item takes them.
    const char* header;
    const char* units;
    const char* cases;
    const char* bottles;
    // What the file sends of it, in either unit.
    const char* sent;
};

// Kept in anhydrous litres, bought in bottles of 0.025 and cases of twelve: 0.6 litres.
// A beer by degrees Plato in bottles of 33 cl, cases of 24: 48 bottles are 15.84 hydrated
// litres. Wines kept in storage of type N and C, in bottles of 50 cl (3 anhydrous litres in
// 50 bottles), cases of twelve: the file sends the bottle's capacity beside the bottles.
constexpr const char* kWineUnits = R"([{"ComparableUoM": "CS", "BaseUoMQty": 12},
    {"ComparableUoM": "LI", "BaseUoMQty": 2}, {"ComparableUoM": "LA", "ComparableQty": 3,
     "BaseUoMQty": 50}])";
const Goods kGoods[] = {
    {"LIQUORE", R"("ERP_Item_BaseUoM": "LA", "QV_InlandDutyItems_IFShare": 1000)",
     R"([{"ComparableUoM": "BT", "BaseUoMQty": 0.025}, {"ComparableUoM": "CS", "BaseUoMQty": 0.3}])",
     R"("UoM": "CS", "Qty": 2, "UnitValue": 60)", R"("UoM": "BT", "Qty": 24, "UnitValue": 5)",
     "\t0.60000\t"},
    {"BIRRAP",
     R"("ERP_Item_BaseUoM": "BT", "QV_InlandDutyItems_InlandDutyType": 459014145,
        "QV_InlandDutyItems_Hectoliters": 0.0033, "QV_InlandDutyItems_Degree": 12,
        "QV_InlandDutyItems_IFShare": 3)",
     R"([{"ComparableUoM": "CS", "BaseUoMQty": 24}])", R"("UoM": "CS", "Qty": 2, "UnitValue": 24)",
     R"("UoM": "BT", "Qty": 48, "UnitValue": 1)", "\t15.84000\t"},
    {"VINON",
     R"("ERP_Item_BaseUoM": "BT", "QV_InlandDutyItems_StoreType": 459145217,
        "QV_InlandDutyItems_Hectoliters": 0.005, "QV_InlandDutyItems_IFShare": 100)",
     kWineUnits, R"("UoM": "CS", "Qty": 2, "UnitValue": 36)",
     R"("UoM": "BT", "Qty": 24, "UnitValue": 3)",
     "\t1.44000\t12.00000\t\t\t0.00000\t0.00000\tN\t0.500\t24\t"},
    {"VINOC",
     R"("ERP_Item_BaseUoM": "BT", "QV_InlandDutyItems_StoreType": 459145218,
        "QV_InlandDutyItems_Hectoliters": 0.005, "QV_InlandDutyItems_IFShare": 100)",
     kWineUnits, R"("UoM": "CS", "Qty": 3, "UnitValue": 36)",
     R"("UoM": "BT", "Qty": 36, "UnitValue": 3)", "\tC\t0.500\t36\t"},
};

class CustomsFileUnitsTest : public ExciseDemoScenario {
protected:
    CustomsFileUnitsTest() : ExciseDemoScenario("customs-file-units-") {}

    // The files of the run after a bill of every kind of goods, in cases or in bottles, by name.
    std::vector<std::string> Exported(bool inCases) const {
        std::filesystem::remove_all(folder / "customs");
        ExciseCompany();
        std::string lines;
        for (const Goods& goods : kGoods) {
            Enter("ERP.Items.Documents.Items", std::string(R"({"header": {"ERP_Item_Item": ")") +
                                                   goods.item + R"(", "ERP_Item_Description": ")" +
                                                   goods.item + R"(", )" + goods.header +
                                                   R"(, "QV_InlandDutyItems_IsInlandDuty": true,
                      "QV_InlandDutyItems_Export": true}, "grid": "ComparableUoM", "lines": )" +
                                                   goods.units + "}");
            lines += std::string(lines.empty() ? "" : ", ") + R"({"Item": ")" + goods.item +
                     R"(", )" + (inCases ? goods.cases : goods.bottles) + "}";
        }
        Enter("ERP.Purchases.Documents.BillOfLading",
              R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO",
                  "ERP_PurchaseDoc_Reason": "ACQ"}, "lines": [)" +
                  lines + "]}");
        const CalicoreRun run = Command("run Calicore.QVTeleAccise.BatchDocuments.ExportDogana");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "customs"))
            files.push_back(entry.path().filename().string() + "\n" +
                            CustomsFile(entry.path().filename().string()));
        std::sort(files.begin(), files.end());
        return files;
    }
};

TEST_F(CustomsFileUnitsTest, CasesAndTheirBottlesSendTheSameFileForEveryKindOfItem) {
    const std::vector<std::string> cases = Exported(true);
    const std::vector<std::string> bottles = Exported(false);
    ASSERT_EQ(cases.size(), 1u);
    EXPECT_THAT(cases.front(), ::testing::HasSubstr("\tREGB\t"));
    for (const Goods& goods : kGoods)
        EXPECT_THAT(bottles.front(), ::testing::HasSubstr(goods.sent)) << goods.item;
    EXPECT_EQ(cases, bottles);
}

}  // namespace
