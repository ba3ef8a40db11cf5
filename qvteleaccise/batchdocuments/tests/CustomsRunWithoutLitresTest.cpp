// The customs run on a fresh demo company, driven only through the host program: a purchase
// line of an excise good in a unit that does not convert to the parameters' anhydrous litres
// is sent with 0 litres, and the run says which line.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "testing/CalicoreScenario.h"

using ::testing::HasSubstr;

namespace {

class CustomsRunWithoutLitresTest : public CalicoreScenario {
protected:
    CustomsRunWithoutLitresTest() : CalicoreScenario("excisebatches-nolitres-") {}

    static constexpr const char* kDate = "2026-03-10";

    CalicoreRun Command(const std::string& command, const std::string& json) const {
        const std::filesystem::path file = folder / "input.json";
        std::ofstream(file) << json;
        return Calicore(command + " --db " + Db() + " --date " + kDate + " --json '" +
                        file.string() + "'");
    }
    void Enter(const std::string& document, const std::string& json, const std::string& key = "") {
        const CalicoreRun done =
            Command("doc " + document + (key.empty() ? "" : " --key " + key), json);
        ASSERT_EQ(done.exitCode, 0) << document << ": " << done.output;
    }
    // The demo company with the excise parameters, the register B, the reason ACQ charging
    // it and BIRRA66 an excise good sent to the customs file, as the manual sets them up.
    void ExciseCompany() {
        std::filesystem::remove(Db());
        const CalicoreRun demo = Calicore(std::string("demo --db ") + Db() + " --date " + kDate);
        ASSERT_EQ(demo.exitCode, 0) << demo.output;
        std::filesystem::create_directories(folder / "customs");
        for (const char* unit : {"LA", "LI"})
            ASSERT_NO_FATAL_FAILURE(
                Enter("ERP.Items.Documents.UnitsOfMeasure",
                      std::string(R"({"header": {"ERP_UnitsOfMeasure_UnitOfMeasure": ")") + unit +
                          R"("}})"));
        ASSERT_NO_FATAL_FAILURE(Enter("Calicore.QVTeleAccise.Documents.TeleAcciseDefault",
                                      R"({"header": {"QV_TeleAcciseDefault_OfficeCode": "ITUF1234",
            "QV_TeleAcciseDefault_CodeUA": "UA01", "QV_TeleAcciseDefault_BranchProgressive": "1",
            "QV_TeleAcciseDefault_DutyRepository": "IT00DEP00001",
            "QV_TeleAcciseDefault_AnhydrousUM": "LA", "QV_TeleAcciseDefault_HydrateUM": "LI",
            "QV_TeleAcciseDefault_PathFile": ")" +
                                          (folder / "customs").string() + R"("}})"));
        ASSERT_NO_FATAL_FAILURE(Enter("ERP.Company.Documents.Company",
                                      R"({"header": {"ERP_Company_CompanyName": "Bevande Srl",
            "ERP_Company_VATNumber": "01234567890"}})"));
        ASSERT_NO_FATAL_FAILURE(Enter("Calicore.QVTeleAccise.Documents.ProtocolliRegistri",
                                      R"({"header": {"QV_Register_RegisterType": "B",
            "QV_Register_RegisterRef": "REGB", "QV_Register_FiscalPosition": 459866112},
            "lines": [{"AnnoFiscale": "2026", "NrProtocollo": "P-B", "RigaRegistro": 0}]})"));
        ASSERT_NO_FATAL_FAILURE(Enter("ERP.Inventory.Documents.InventoryReasons",
                                      R"({"header": {"QV_InlandDutyReason_UseRegister": true,
            "QV_InlandDutyReason_RegisterCharge": true,
            "QV_InlandDutyReason_RegisterType": "B"}})",
                                      "Reason=ACQ"));
        ASSERT_NO_FATAL_FAILURE(Enter("ERP.Items.Documents.Items",
                                      R"({"header": {"QV_InlandDutyItems_IsInlandDuty": true,
            "QV_InlandDutyItems_Hectoliters": 0.0066, "QV_InlandDutyItems_Degree": 5,
            "QV_InlandDutyItems_Export": true}})",
                                      "Item=BIRRA66"));
    }
    std::string CustomsFile(const std::string& name) const {
        std::ifstream in(folder / "customs" / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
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
