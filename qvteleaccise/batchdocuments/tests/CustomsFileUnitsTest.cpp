// The customs file of the same goods typed in each of the item's units: the demo company set up
// for the customs run, a bill of a liqueur in cases and the same bottles typed one by one, each
// exported on a company of its own through the calicore program.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ExciseDemoScenario.h"

namespace {

class CustomsFileUnitsTest : public ExciseDemoScenario {
protected:
    CustomsFileUnitsTest() : ExciseDemoScenario("customs-file-units-") {}

    // The files of the run after a bill of `line`, by name.
    std::vector<std::string> Exported(const std::string& line) const {
        std::filesystem::remove_all(folder / "customs");
        ExciseCompany();
        // Kept in anhydrous litres, bought in bottles of 0.025 and cases of twelve.
        Enter("ERP.Items.Documents.Items", R"({"header": {
            "ERP_Item_Item": "LIQUORE", "ERP_Item_Description": "Liquore", "ERP_Item_BaseUoM": "LA",
            "QV_InlandDutyItems_IsInlandDuty": true, "QV_InlandDutyItems_IFShare": 1000,
            "QV_InlandDutyItems_Export": true}, "grid": "ComparableUoM",
            "lines": [{"ComparableUoM": "BT", "BaseUoMQty": 0.025},
                      {"ComparableUoM": "CS", "BaseUoMQty": 0.3}]})");
        Enter("ERP.Purchases.Documents.BillOfLading",
              R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO",
                  "ERP_PurchaseDoc_Reason": "ACQ"}, "lines": [)" +
                  line + "]}");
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

TEST_F(CustomsFileUnitsTest, CasesAndTheirBottlesSendTheSameFile) {
    const std::vector<std::string> cases =
        Exported(R"({"Item": "LIQUORE", "UoM": "CS", "Qty": 2, "UnitValue": 60})");
    const std::vector<std::string> bottles =
        Exported(R"({"Item": "LIQUORE", "UoM": "BT", "Qty": 24, "UnitValue": 5})");
    ASSERT_EQ(cases.size(), 1u);
    // 24 bottles of 0.025: 0.6 anhydrous litres charged on register B.
    EXPECT_THAT(cases.front(), ::testing::HasSubstr("\tREGB\t"));
    EXPECT_THAT(cases.front(), ::testing::HasSubstr("\t0.60000\t"));
    EXPECT_EQ(cases, bottles);
}

}  // namespace
