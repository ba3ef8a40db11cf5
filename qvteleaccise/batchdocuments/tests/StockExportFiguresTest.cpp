// The register's stock that the customs run sends at a date, through the calicore program on
// the demo company set up for the customs file: the excise lines charged in the stock date's
// fiscal year up to that date, whenever the run is made, also in January for the 31 December
// before. Each sum worked out by hand.
#include <gmock/gmock.h>

#include <string>

#include "ExciseDemoScenario.h"

using ::testing::HasSubstr;

namespace {

class StockExportFiguresTest : public ExciseDemoScenario {
protected:
    StockExportFiguresTest() : ExciseDemoScenario("stock-export-figures-") {}

    CalicoreRun On(const std::string& date, const std::string& command,
                   const std::string& json) const {
        const std::filesystem::path file = folder / "dated.json";
        std::ofstream(file) << json;
        return Calicore(command + " --db " + Db() + " --date " + date + " --json '" +
                        file.string() + "'");
    }
    // LIQUORE, kept in anhydrous litres and bought in bottles of 0.025; the fiscal year 2027
    // and register B's protocol for it.
    void StockCompany() const {
        ASSERT_NO_FATAL_FAILURE(ExciseCompany());
        ASSERT_NO_FATAL_FAILURE(Enter("ERP.Items.Documents.Items", R"({"header": {
            "ERP_Item_Item": "LIQUORE", "ERP_Item_Description": "Liquore", "ERP_Item_BaseUoM": "LA",
            "QV_InlandDutyItems_IsInlandDuty": true, "QV_InlandDutyItems_IFShare": 1000,
            "QV_InlandDutyItems_Export": true}, "grid": "ComparableUoM",
            "lines": [{"ComparableUoM": "BT", "BaseUoMQty": 0.025}]})"));
        const CalicoreRun year = Calicore("demo --seed --db " + Db() + " --date 2027-01-10");
        ASSERT_EQ(year.exitCode, 0) << year.output;
        ASSERT_NO_FATAL_FAILURE(Enter("Calicore.QVTeleAccise.Documents.ProtocolliRegistri",
                                      R"({"lines": [{"AnnoFiscale": "2027",
            "NrProtocollo": "P-B7", "RigaRegistro": 0}]})",
                                      "RegisterType=B"));
    }
    void Bill(const std::string& date, int bottles) const {
        const CalicoreRun bill = On(date, "doc ERP.Purchases.Documents.BillOfLading",
                                    R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO",
               "ERP_PurchaseDoc_Reason": "ACQ"}, "lines": [{"Item": "LIQUORE", "UoM": "BT",
               "Qty": )" + std::to_string(bottles) +
                                        R"(, "UnitValue": 5}]})");
        ASSERT_EQ(bill.exitCode, 0) << date << ": " << bill.output;
    }
};

// Charged: 80 bottles in June (2 litres), 320 in December (8), 40 in January 2027 (1). The stock
// at 30 November, sent on 20 December, is June's 2 litres; the stock at 31 December, sent on 10
// January, is the year 2026's 10 litres, not the 0 of 2027 up to the day before it began, and is
// filed under 2026 with that year's protocol, as the stock of the year it closes.
TEST_F(StockExportFiguresTest, TheStockAtADateSumsThatDatesFiscalYear) {
    ASSERT_NO_FATAL_FAILURE(StockCompany());
    ASSERT_NO_FATAL_FAILURE(Bill("2026-06-01", 80));
    ASSERT_NO_FATAL_FAILURE(Bill("2026-12-15", 320));
    ASSERT_NO_FATAL_FAILURE(Bill("2027-01-05", 40));

    const struct {
        const char* runDate;
        const char* file;
        const char* record;
    } cases[] = {
        {"2026-12-20", "UA011220.C01",
         "20261130CI\tREGB\tITUF1234\t2026\tP-B\t\t\t0.00000\t2.00000\t"},
        {"2027-01-10", "UA010110.C01",
         "20261231CI\tREGB\tITUF1234\t2026\tP-B\t\t\t0.00000\t10.00000\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.runDate);
        const CalicoreRun run =
            On(c.runDate, "run Calicore.QVTeleAccise.BatchDocuments.ExportDogana",
               R"({"header": {"OnlyGiacenza": true}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_THAT(CustomsFile(c.file), HasSubstr(c.record)) << CustomsFile(c.file);
    }
}

}  // namespace
