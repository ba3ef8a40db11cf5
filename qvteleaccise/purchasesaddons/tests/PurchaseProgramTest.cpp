#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "testing/CalicoreScenario.h"

namespace {

// A bill of lading whose reason charges a register under guarantee, entered through calicore:
// the registers' balance passes the guarantee, the user is warned, the bill is stored.
class PurchaseProgramTest : public CalicoreScenario {
protected:
    PurchaseProgramTest() : CalicoreScenario("excisepurchaseshooks-") {}

    void Enter(const std::string& ns, const std::string& json) const {
        const auto run = Doc(ns, json);
        ASSERT_EQ(run.exitCode, 0) << ns << run.output;
    }
    // The application date is today's: the year of the company's fiscal year.
    static std::string ThisYear() {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return std::to_string(1900 + local.tm_year);
    }
    // Entered once per build on a fresh company and copied by the cases after.
    void Masters() const {
        Prepared("PurchaseProgramTest::Masters" + std::string("\n") + ThisYear(),
                 [&] { EnterMasters(); });
    }
    void EnterMasters() const {
        const std::string year = ThisYear();
        // The empties grid of purchase documents wants the rebuild done before their saves.
        const auto rebuild =
            Calicore("run Calicore.QVServer.BatchDocuments.RicostruzioneVuoti --db " + Db());
        ASSERT_EQ(rebuild.exitCode, 0) << rebuild.output;
        {
            SqlConnection company;
            company.Open(Db(), false);
            company.Execute(
                "INSERT INTO ERP_CompanyFiscalYears (FiscalYear, FromDate, ToDate) "
                "VALUES (" +
                year + ", '" + year + "-01-01 00:00:00', '" + year + "-12-31 00:00:00')");
        }
        for (const char* unit : {"LA", "LI"})
            Enter("ERP.Items.Documents.UnitsOfMeasure",
                  std::string(R"({"header": {"ERP_UnitsOfMeasure_UnitOfMeasure": ")") + unit +
                      R"(", "ERP_UnitsOfMeasure_Description": ")" + unit + R"("}})");
        Enter("Calicore.QVTeleAccise.Documents.TeleAcciseDefault",
              R"({"header": {"QV_TeleAcciseDefault_AnhydrousUM": "LA",
                  "QV_TeleAcciseDefault_HydrateUM": "LI",
                  "QV_TeleAcciseDefault_BranchGuarantee": "100"}})");
        Enter("Calicore.QVTeleAccise.Documents.ProtocolliRegistri",
              std::string(R"({"header": {"QV_Register_RegisterType": "D",
                  "QV_Register_FiscalPosition": 459866113, "QV_Register_PercGuarantee": "50",
                  "QV_Register_RegisterRef": "REGD"},
                  "lines": [{"AnnoFiscale": ")" +
                          year + R"(", "NrProtocollo": "P-D"}]})"));
        Enter("ERP.Inventory.Documents.InventoryReasons",
              R"({"header": {"ERP_InventoryReasons_Reason": "CAR",
                  "QV_InlandDutyReason_UseRegister": true,
                  "QV_InlandDutyReason_RegisterCharge": true,
                  "QV_InlandDutyReason_RegisterType": "D"}})");
        Enter("ERP.CustomersSuppliers.Documents.Suppliers",
              R"({"header": {"ERP_CustSupp_CustSupp": "F1"}})");
        Enter("ERP.Items.Documents.Items",
              R"({"header": {"ERP_Item_Item": "GRAPPA", "ERP_Item_Description": "Grappa",
                  "ERP_Item_BaseUoM": "LA", "QV_InlandDutyItems_IsInlandDuty": true,
                  "QV_InlandDutyItems_IFShare": "8000"}})");
    }
};

// A bill of lading of 12.5 anhydrous litres of GRAPPA at 8000 a hectolitre: its excise line
// carries the litres and 1000 of duty, and the bill its payment row.
TEST_F(PurchaseProgramTest, ABillOfAnExciseItemStoresItsExciseLineAndPayment) {
    Masters();
    const auto run = Doc("ERP.Purchases.Documents.BillOfLading",
                         R"({"header": {"ERP_PurchaseDoc_Supplier": "F1",
                             "ERP_PurchaseDoc_Reason": "CAR"},
                             "lines": [{"Item": "GRAPPA", "UoM": "LA", "Qty": 12.5,
                                        "UnitValue": 10}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Document_Id, DocType, Line, Item, UoM, Qty, AnhydrousLT, IFShare, "
                    "InlandDuty, Reason FROM QV_InlandDutyDoc"),
              (std::vector<std::vector<DbValue>>{
                  {1LL, 9830400LL, 1LL, "GRAPPA", "LA", 12.5, 12.5, 8000.0, 1000.0, "CAR"}}));
    EXPECT_EQ(Query("SELECT Document_Id, DocType FROM QV_InlandDutyPayment"),
              (std::vector<std::vector<DbValue>>{{1LL, 9830400LL}}));
}

TEST_F(PurchaseProgramTest, ABillOverTheGuaranteeIsStoredWithAWarning) {
    Masters();
    // An earlier bill of 1000 of excise, half of it charged to the guarantee.
    ASSERT_NO_FATAL_FAILURE(Enter("ERP.Purchases.Documents.BillOfLading",
                                  R"({"header": {"ERP_PurchaseDoc_Supplier": "F1",
                                      "ERP_PurchaseDoc_Reason": "CAR"},
                                      "lines": [{"Item": "GRAPPA", "UoM": "LA", "Qty": 12.5,
                                                 "UnitValue": 10}]})"));
    const auto run = Doc("ERP.Purchases.Documents.BillOfLading",
                         R"({"header": {"ERP_PurchaseDoc_Supplier": "F1",
                             "ERP_PurchaseDoc_Reason": "CAR"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Garanzia su Deposito"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Totale Accisa raggiunta          500.00."), std::string::npos)
        << run.output;
    EXPECT_EQ(Count("ERP_PurchaseDoc WHERE Reason = 'CAR'"), 2);
}

// The reason typed before the bill has its number, which the save gives: the discharge number
// is the bill's number all the same, so the discharge record goes into the customs file.
TEST_F(PurchaseProgramTest, TheDischargeNumberIsTheNumberTheSaveGivesTheBill) {
    Masters();
    Enter(
        "Calicore.VodezAzeduvaz.Documents.DocumentiVerbali",
        R"({"header": {"QV_VerbalDocument_Doc": "DAS", "QV_VerbalDocument_Description": "DAS"}})");
    Enter("ERP.Inventory.Documents.InventoryReasons",
          R"({"header": {"ERP_InventoryReasons_Reason": "SCA",
              "QV_InlandDutyReason_UseRegister": true,
              "QV_InlandDutyReason_RegisterCharge": true,
              "QV_InlandDutyReason_RegisterType": "D",
              "QV_InlandDutyReason_DischargeDoc": "DAS"}})");
    const auto run = Doc("ERP.Purchases.Documents.BillOfLading",
                         R"({"header": {"ERP_PurchaseDoc_Supplier": "F1",
                             "ERP_PurchaseDoc_Reason": "SCA"},
                             "lines": [{"Item": "GRAPPA", "UoM": "LA", "Qty": 1,
                                        "UnitValue": 10}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto number = Query("SELECT DocNo FROM ERP_PurchaseDoc WHERE Reason = 'SCA'");
    ASSERT_EQ(number.size(), 1u);
    ASSERT_NE(std::get<std::string>(number[0][0]), "");
    EXPECT_EQ(Query("SELECT DischargeDoc, DischargeNo FROM QV_InlandDutyPayment"),
              (std::vector<std::vector<DbValue>>{{"DAS", number[0][0]}}));
}

// A line whose unit does not convert to litres has none and no excise: the save says which
// line, and stores it all the same.
TEST_F(PurchaseProgramTest, ALineWithoutLitresIsWarnedOfAtTheSave) {
    Masters();
    Enter("ERP.Items.Documents.UnitsOfMeasure",
          R"({"header": {"ERP_UnitsOfMeasure_UnitOfMeasure": "BT"}})");
    Enter("ERP.Items.Documents.Items",
          R"({"header": {"ERP_Item_Item": "VODKA", "ERP_Item_Description": "Vodka",
              "ERP_Item_BaseUoM": "BT", "QV_InlandDutyItems_IsInlandDuty": true,
              "QV_InlandDutyItems_IFShare": "8000"}})");
    const auto run = Doc("ERP.Purchases.Documents.BillOfLading",
                         R"({"header": {"ERP_PurchaseDoc_Supplier": "F1",
                             "ERP_PurchaseDoc_Reason": "CAR"},
                             "lines": [{"Item": "GRAPPA", "UoM": "LA", "Qty": 2, "UnitValue": 10},
                                       {"Item": "VODKA", "UoM": "BT", "Qty": 6,
                                        "UnitValue": 10}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Accisa della riga 2 (VODKA in BT): l'unità di misura non si "
                              "converte in LA;"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("riga 1 (GRAPPA"), std::string::npos) << run.output;
    EXPECT_EQ(Query("SELECT Item, AnhydrousLT, InlandDuty FROM QV_InlandDutyDoc ORDER BY Line"),
              (std::vector<std::vector<DbValue>>{{"GRAPPA", 2.0, 160.0}, {"VODKA", 0.0, 0.0}}));
}

}  // namespace
