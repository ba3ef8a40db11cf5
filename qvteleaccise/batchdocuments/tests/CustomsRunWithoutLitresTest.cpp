// The customs run on a fresh demo company, driven only through the host program: a purchase
// line of an excise good in a unit that does not convert to the parameters' anhydrous litres
// is sent with 0 litres, and the run says which line.
#include <gmock/gmock.h>

#include <string>

#include "ExciseDemoScenario.h"

using ::testing::HasSubstr;

namespace {

class CustomsRunWithoutLitresTest : public ExciseDemoScenario {
protected:
    CustomsRunWithoutLitresTest() : ExciseDemoScenario("excisebatches-nolitres-") {}

    // BIRRA66, an excise good of the demo sent to the customs file.
    void ExciseCompany() {
        ASSERT_NO_FATAL_FAILURE(ExciseDemoScenario::ExciseCompany());
        ASSERT_NO_FATAL_FAILURE(Enter("ERP.Items.Documents.Items",
                                      R"({"header": {"QV_InlandDutyItems_IsInlandDuty": true,
            "QV_InlandDutyItems_Hectoliters": 0.0066, "QV_InlandDutyItems_Degree": 5,
            "QV_InlandDutyItems_Export": true}})",
                                      "Item=BIRRA66"));
    }
};

// Bottles (BT) have no conversion to the anhydrous litres (LA): the save already warns; the run
// still sends the line, with 0 litres, and names it in its messages.
TEST_F(CustomsRunWithoutLitresTest, ALineWithoutLitresIsSentAndNamedByTheRun) {
    ASSERT_NO_FATAL_FAILURE(ExciseCompany());
    const CalicoreRun bill = Command("doc ERP.Purchases.Documents.BillOfLading",
                                     R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO",
        "ERP_PurchaseDoc_Reason": "ACQ"}, "lines": [{"Item": "BIRRA66", "UoM": "BT", "Qty": 24,
        "UnitValue": 1.20}]})");
    ASSERT_EQ(bill.exitCode, 0) << bill.output;
    EXPECT_THAT(bill.output, HasSubstr("Accisa della riga 1 (BIRRA66 in BT): l'unità di misura "
                                       "non si converte in LA; litri e accisa della riga sono 0."));
    const auto document = std::get<long long>(
        Query("SELECT MAX(PurchaseDocId) FROM ERP_PurchaseDoc WHERE Reason = 'ACQ'")[0][0]);
    const auto docNo =
        std::get<std::string>(Query("SELECT DocNo FROM ERP_PurchaseDoc WHERE PurchaseDocId = " +
                                    std::to_string(document))[0][0]);
    EXPECT_EQ(Query("SELECT Line, Qty, AnhydrousLT, HydrateLT, InlandDuty, RegisterLine FROM "
                    "QV_InlandDutyDoc WHERE Document_Id = " +
                    std::to_string(document)),
              (std::vector<std::vector<DbValue>>{{1LL, 24.0, 0.0, 0.0, 0.0, 0LL}}));

    const CalicoreRun run = Command("run Calicore.QVTeleAccise.BatchDocuments.ExportDogana", "{}");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string warning = "La riga 1 del documento " + std::to_string(document) +
                                " (BIRRA66 in BT) non ha litri: la sua unità di misura non si "
                                "converte in LA; il file riporta 0 litri.";
    EXPECT_THAT(run.output, HasSubstr(R"("type": "warning")"));
    EXPECT_THAT(run.output, HasSubstr(warning)) << run.output;
    // The line is numbered in the register and sent with its document, at 0 litres.
    EXPECT_EQ(Query("SELECT RegisterLine FROM QV_InlandDutyDoc WHERE Document_Id = " +
                    std::to_string(document)),
              (std::vector<std::vector<DbValue>>{{1LL}}));
    const std::string file = CustomsFile("UA010310.C01");
    EXPECT_THAT(file, HasSubstr("\tREGB\tITUF1234\t2026\tP-B\t1\t\t0.00000\t0.00000\t0.00000\t"));
    EXPECT_THAT(file, HasSubstr("\t" + docNo + "\t20260310\t")) << file;
}

}  // namespace
