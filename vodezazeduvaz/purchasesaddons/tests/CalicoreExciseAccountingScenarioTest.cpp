// An invoice of an intra-EU supplier with an excise item, entered with "calicore doc" and
// every library loaded: it takes the excise template, carries the excise once, as a line of
// the excise service (the goods line keeps its own excise per unit out of its amount), and
// stores a balanced journal entry with the excise moved off the supplier's line, and its
// payables.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "PurchaseScenario.h"
#include "erp/core/HostEnums.h"

namespace {

class CalicoreExciseAccountingScenarioTest : public PurchaseScenario {
protected:
    void Enter(const std::string& ns, const std::string& json) const {
        const ProgramRun run = Doc(ns, json);
        ASSERT_EQ(run.exitCode, 0) << ns << run.output;
    }
    // The supplier EU inside the Union, the template INTRA whose second account is the excise
    // owed (OWED), the excise service DUTY posted to EXCISE, and BEER (posted to GOODS, 12
    // bottles a case) excised by degrees: 12 degrees, 0.0275 hectolitres a bottle (0.33 a
    // case), 2.00 a
    // degree-hectolitre, and 0.50 a bottle on its purchase price.
    void IntraEUMasterData(const std::string& secondAccount = "OWED") const {
        Prepared("CalicoreExciseAccountingScenarioTest::IntraEUMasterData\n" + secondAccount,
                 [&] { EnterIntraEUMasterData(secondAccount); });
    }
    void EnterIntraEUMasterData(const std::string& secondAccount) const {
        ASSERT_NO_FATAL_FAILURE(Accounts({"OWED", "EXCISE", "GOODS"}));
        Enter("ERP.CustomersSuppliers.Documents.Suppliers", R"({"header": {
            "ERP_CustSupp_CustSupp": "EU", "ERP_CustSupp_CompanyName": "Brauerei",
            "ERP_CustSupp_NationalityClass": 7733249}})");
        Enter("ERP.Accounting.Documents.AccountingTemplates", R"({"header": {
            "ERP_AccountingTemplates_Template": "INTRA",
            "ERP_AccountingTemplates_Description": "Acquisti intracomunitari",
            "ERP_AccountingTemplates_SecondAccount": ")" + secondAccount +
                                                                  R"("}})");
        Enter("ERP.Items.Documents.Items", R"({"header": {
            "ERP_Item_Item": "DUTY", "ERP_Item_Description": "Accisa intracomunitaria",
            "ERP_Item_IsGood": false, "ERP_Item_PurchaseOffset": "EXCISE"}})");
        ASSERT_NO_FATAL_FAILURE(MasterData("2.5", R"(, "QV_PurchaseDefault_InlandDutyItem": "DUTY",
            "QV_PurchaseDefault_InlandDutyTemplate": "INTRA")"));
        Enter("ERP.Items.Documents.ItemsSuppliers", R"({"header": {
            "ERP_ItemSuppliers_Item": "BEER", "ERP_ItemSuppliers_Supplier": "EU"}})");
        const std::filesystem::path file = folder / "beer.json";
        std::ofstream(file) << R"({"header": {"ERP_Item_PurchaseOffset": "GOODS",
            "QV_InlandDutyItems_IsInlandDuty": true, "QV_InlandDutyItems_InlandDutyType": 459014145,
            "QV_InlandDutyItems_InlandDutyAmount": 0.5,
            "QV_InlandDutyItems_Degree": 12, "QV_InlandDutyItems_Hectoliters": 0.0275,
            "QV_InlandDutyItems_IFShare": 2}})";
        const ProgramRun beer = Calicore("doc ERP.Items.Documents.Items --db " + Db() +
                                         " --key Item=BEER --json '" + file.string() + "'");
        ASSERT_EQ(beer.exitCode, 0) << beer.output;
        ASSERT_NO_FATAL_FAILURE(Rebuilt());
    }
    // The plan of EU for BEER: 10 % off on the invoice, written with the plan wizard.
    void PlanDiscount() const {
        const std::filesystem::path file = folder / "plan.json";
        std::ofstream(file) << R"({"pages": [{"header": {"Supplier": "EU",
            "InvoiceDiscount": true}}, {}, {}, {"grid": "WizardCommPlan", "lines": [
            {"Descrizione": "a", "DiscountValue": 10, "Startingdate": "2026-01-01"}]}]})";
        const ProgramRun run =
            Calicore("run Calicore.DezudAreduvurodo.BatchDocuments.WizardCreaCommPlan --db " +
                     Db() + " --date 2026-03-10 --json '" + file.string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    double Number(const std::string& sql) const {
        const Rows rows = Query(sql);
        if (rows.empty() || rows.front().empty()) return 0;
        const DbValue& value = rows.front().front();
        if (const auto* real = std::get_if<double>(&value)) return *real;
        if (const auto* whole = std::get_if<long long>(&value)) return double(*whole);
        return 0;
    }
    // Every journal entry stored: its debits less its credits.
    Rows Imbalances() const {
        return Query(
            "SELECT JournalEntryId, ROUND(SUM(CASE WHEN IsCredit = 1 THEN -Amount ELSE Amount "
            "END), 6) FROM ERP_JournalEntriesTax GROUP BY JournalEntryId");
    }
};

// 5 cases at 10.00, each case 12 bottles at 0.50 of excise: the goods line keeps 50.00 (the
// excise per unit stays in its purchase price only), and the excise of the excise lines, 12 x
// 0.0275 x 60 bottles = 19.8 degree-hectolitres, 20 whole, at 2.00, comes once as the
// service's 40.00. With the plan's 10 % the goods are 45.00.
TEST_F(CalicoreExciseAccountingScenarioTest, TheInvoiceCarriesTheExciseOnceInABalancedEntry) {
    ASSERT_NO_FATAL_FAILURE(IntraEUMasterData());
    const long long supplierLine = erp::enums::JournalLineCustSupp;
    const long long ledgerLine = erp::enums::JournalLineLedger;
    const long long ordinary = erp::enums::AmountOrdinary;
    const long long duty = erp::enums::AmountDuty;
    for (const bool plan : {false, true}) {
        SCOPED_TRACE(plan ? "with the plan" : "without a plan");
        if (plan) {
            ASSERT_NO_FATAL_FAILURE(PlanDiscount());
        }
        const double goods = plan ? 45.0 : 50.0;
        const ProgramRun run = Doc(kInvoice, R"({
            "header": {"ERP_PurchaseDoc_Supplier": "EU", "ERP_PurchaseDoc_DocumentDate":
                       "2026-03-10"},
            "grid": "41119",
            "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string id = plan ? "2" : "1";
        EXPECT_EQ(Query("SELECT AccTpl FROM ERP_PurchaseDoc WHERE PurchaseDocId = " + id),
                  (Rows{{"INTRA"}}));
        EXPECT_EQ(Query("SELECT Item, Account, LineAmount, ROUND(PurchasePrice, 6) FROM "
                        "ERP_PurchaseDocDetail WHERE PurchaseDocId = " +
                        id + " ORDER BY Line"),
                  (Rows{{"BEER", "GOODS", goods, goods / 5 + 6}, {"DUTY", "EXCISE", 40.0, 0.0}}));
        EXPECT_DOUBLE_EQ(
            Number("SELECT SUM(InlandDuty) FROM QV_InlandDutyDoc WHERE Document_Id = " + id), 40.0);
        EXPECT_EQ(Query("SELECT TaxableAmount, DiscountAmount, PayableAmount FROM "
                        "ERP_PurchaseDocSummary WHERE PurchaseDocId = " +
                        id),
                  (Rows{{goods + 40, plan ? 5.0 : 0.0, goods + 40}}));
        // The supplier owes the goods, the excise owed the excise: they stand against the goods
        // and the excise, which is marked as a duty.
        EXPECT_EQ(Query("SELECT l.LineType, l.CustSupp, l.Account, l.IsCredit, l.Amount, "
                        "l.OpenAmount, l.AmountType FROM ERP_JournalEntriesTax l JOIN "
                        "ERP_PurchaseDoc d ON d.JournalEntryId = l.JournalEntryId WHERE "
                        "d.PurchaseDocId = " +
                        id + " ORDER BY l.Line"),
                  (Rows{{supplierLine, "EU", "", 1LL, goods, goods, ordinary},
                        {ledgerLine, "", "OWED", 1LL, 40.0, 40.0, ordinary},
                        {ledgerLine, "", "GOODS", 0LL, goods, 0.0, ordinary},
                        {ledgerLine, "", "EXCISE", 0LL, 40.0, 0.0, duty}}));
        EXPECT_EQ(Query("SELECT p.TotalAmount, i.Amount FROM ERP_PyblsRcvbls p JOIN "
                        "ERP_PurchaseDoc d ON d.PayablesId = p.PymtSchedId JOIN "
                        "ERP_PyblsRcvblsDetails i ON i.PymtSchedId = p.PymtSchedId WHERE "
                        "d.PurchaseDocId = " +
                        id),
                  (Rows{{goods, goods}}));
    }
    EXPECT_EQ(Imbalances(), (Rows{{1LL, 0.0}, {2LL, 0.0}}));
}

// A bill of lading carries no excise line of the service: its goods line keeps the amount of
// its goods, with the plan's discount on it, and its excise in the purchase price.
TEST_F(CalicoreExciseAccountingScenarioTest, TheBillKeepsTheGoodsAmount) {
    ASSERT_NO_FATAL_FAILURE(IntraEUMasterData());
    ASSERT_NO_FATAL_FAILURE(PlanDiscount());
    const ProgramRun run = Doc(kBillOfLading, R"({
        "header": {"ERP_PurchaseDoc_Supplier": "EU", "ERP_PurchaseDoc_DocumentDate":
                   "2026-03-10"},
        "grid": "41119",
        "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Item, LineAmount, ROUND(PurchasePrice, 6), InvoiceDiscount FROM "
                    "ERP_PurchaseDocDetail"),
              (Rows{{"BEER", 45.0, 15.0, "%10.000"}}));
    EXPECT_EQ(Query("SELECT TaxableAmount FROM ERP_PurchaseDocSummary"), (Rows{{45.0}}));
    EXPECT_EQ(Query("SELECT SUM(InlandDuty) FROM QV_InlandDutyDoc"), (Rows{{40.0}}));
}

// The excise register dates a line by the document's posting date, which may follow the
// document's own date; without one typed it is the document's date.
TEST_F(CalicoreExciseAccountingScenarioTest, TheExciseLinesTakeThePostingDate) {
    ASSERT_NO_FATAL_FAILURE(IntraEUMasterData());
    for (const char* dates : {R"("ERP_PurchaseDoc_DocumentDate": "2026-03-10",
                                 "ERP_PurchaseDoc_PostingDate": "2026-03-12")",
                              R"("ERP_PurchaseDoc_DocumentDate": "2026-03-20")"}) {
        const ProgramRun run =
            Doc(kBillOfLading, std::string(R"({"header": {"ERP_PurchaseDoc_Supplier": "S1", )") +
                                   dates + R"(}, "grid": "41119",
                "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    EXPECT_EQ(Query("SELECT Document_Id, Item, PostingDate FROM QV_InlandDutyDoc ORDER BY "
                    "Document_Id"),
              (Rows{{1LL, "BEER", "2026-03-12 00:00:00"}, {2LL, "BEER", "2026-03-20 00:00:00"}}));
}

// A bill's excise lines are made by its save; what is typed on them afterwards keeps to their
// ranges: no degrees or register line below zero, no register line past 32 bits, none but a
// whole one. A value refused leaves the company as it was.
TEST_F(CalicoreExciseAccountingScenarioTest, AnExciseLineTypedOutOfItsRangeStoresNothing) {
    ASSERT_NO_FATAL_FAILURE(IntraEUMasterData());
    const ProgramRun bill = Doc(kBillOfLading, R"({"header": {"ERP_PurchaseDoc_Supplier": "S1",
        "ERP_PurchaseDoc_DocumentDate": "2026-03-10"}, "grid": "41119",
        "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})");
    ASSERT_EQ(bill.exitCode, 0) << bill.output;
    const auto stored = Dump();
    const struct {
        const char* column;
        const char* value;
        const char* range;
    } cases[] = {{"GrPlato", "-0.5", "a number of at least 0"},
                 {"Riga registro", "-1", "a whole number from 0 to 2147483647"},
                 {"Riga scarico", "2.5", "a whole number"},
                 {"Riga registro", "2147483648", "a whole number"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.value);
        const std::filesystem::path file = folder / "excise.json";
        std::ofstream(file) << R"({"grid": "AccisaDocumenti", "lines": [{"row": 1, ")" << c.column
                            << R"(": ")" << c.value << R"("}]})";
        const ProgramRun run = Calicore("doc " + std::string(kBillOfLading) + " --db " + Db() +
                                        " --key PurchaseDocId=1 --json '" + file.string() + "'");
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(c.range), std::string::npos) << run.output;
        EXPECT_EQ(Dump(), stored);
    }
}

// The excise moves onto the template's second line: a template without one would leave the
// entry unbalanced, so the invoice is refused, naming the template, and nothing is stored.
TEST_F(CalicoreExciseAccountingScenarioTest, ATemplateWithoutItsSecondAccountRefusesTheInvoice) {
    ASSERT_NO_FATAL_FAILURE(IntraEUMasterData(""));
    const auto before = Dump();
    const ProgramRun run = Doc(kInvoice, R"({
        "header": {"ERP_PurchaseDoc_Supplier": "EU", "ERP_PurchaseDoc_DocumentDate":
                   "2026-03-10"},
        "grid": "41119",
        "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("template INTRA has no second account"));
    EXPECT_EQ(Dump(), before);
}

}  // namespace
