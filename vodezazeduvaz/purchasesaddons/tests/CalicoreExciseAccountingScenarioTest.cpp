// An invoice of an intra-EU supplier with an excise item, entered with "calicore doc": it takes
// the excise template, carries the excise as a line of the excise service, and stores its
// journal entry with the excise moved off the supplier's line, and its payables.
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
    // The supplier EU inside the Union, the template INTRA, the excise service DUTY posted to
    // EXCISE, and BEER (posted to GOODS) excised by degrees: 12 degrees, 0.33 hectolitres a
    // case, 2.00 a degree-hectolitre.
    void IntraEUMasterData() const {
        Enter("ERP.CustomersSuppliers.Documents.Suppliers", R"({"header": {
            "ERP_CustSupp_CustSupp": "EU", "ERP_CustSupp_CompanyName": "Brauerei",
            "ERP_CustSupp_NationalityClass": 7733249}})");
        Enter("ERP.Accounting.Documents.AccountingTemplates", R"({"header": {
            "ERP_AccountingTemplates_Template": "INTRA",
            "ERP_AccountingTemplates_Description": "Acquisti intracomunitari"}})");
        Enter("ERP.Items.Documents.Items", R"({"header": {
            "ERP_Item_Item": "DUTY", "ERP_Item_Description": "Accisa intracomunitaria",
            "ERP_Item_IsGood": false, "ERP_Item_PurchaseOffset": "EXCISE"}})");
        ASSERT_NO_FATAL_FAILURE(MasterData("2.5", R"(, "QV_PurchaseDefault_InlandDutyItem": "DUTY",
            "QV_PurchaseDefault_InlandDutyTemplate": "INTRA")"));
        const std::filesystem::path file = folder / "beer.json";
        std::ofstream(file) << R"({"header": {"ERP_Item_PurchaseOffset": "GOODS",
            "QV_InlandDutyItems_IsInlandDuty": true, "QV_InlandDutyItems_InlandDutyType": 459014145,
            "QV_InlandDutyItems_Degree": 12, "QV_InlandDutyItems_Hectoliters": 0.33,
            "QV_InlandDutyItems_IFShare": 2}})";
        const ProgramRun beer = Calicore("doc ERP.Items.Documents.Items --db " + Db() +
                                         " --key Item=BEER --json '" + file.string() + "'");
        ASSERT_EQ(beer.exitCode, 0) << beer.output;
        ASSERT_NO_FATAL_FAILURE(Rebuilt());
    }
    double Number(const std::string& sql) const {
        const Rows rows = Query(sql);
        if (rows.empty() || rows.front().empty()) return 0;
        const DbValue& value = rows.front().front();
        if (const auto* real = std::get_if<double>(&value)) return *real;
        if (const auto* whole = std::get_if<long long>(&value)) return double(*whole);
        return 0;
    }
};

TEST_F(CalicoreExciseAccountingScenarioTest, TheInvoiceStoresItsJournalEntryMovedAndItsPayables) {
    ASSERT_NO_FATAL_FAILURE(IntraEUMasterData());
    const ProgramRun run = Doc(kInvoice, R"({
        "header": {"ERP_PurchaseDoc_Supplier": "EU"},
        "grid": "41119",
        "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT AccTpl FROM ERP_PurchaseDoc"), (Rows{{"INTRA"}}));
    // 12 x 0.33 x 5 = 19.8 degree-hectolitres, 20 whole, at 2.00: 40.00 of excise on a line of
    // the service, which the document's total includes.
    EXPECT_EQ(Query("SELECT Item, Account, LineAmount FROM ERP_PurchaseDocDetail ORDER BY Line"),
              (Rows{{"BEER", "GOODS", 50.0}, {"DUTY", "EXCISE", 40.0}}));
    const double excise = Number("SELECT SUM(InlandDuty) FROM QV_InlandDutyDoc");
    EXPECT_DOUBLE_EQ(excise, 40.0);
    const double payable = Number("SELECT PayableAmount FROM ERP_PurchaseDocSummary");
    const double goods = payable - excise;
    // The supplier owes the goods; the line after its line (the goods account's) carries the
    // excise taken off it; the service's line is marked as a duty.
    const long long supplierLine = erp::enums::JournalLineCustSupp;
    const long long ledgerLine = erp::enums::JournalLineLedger;
    const long long ordinary = erp::enums::AmountOrdinary;
    const long long duty = erp::enums::AmountDuty;
    EXPECT_EQ(Query("SELECT l.LineType, l.CustSupp, l.Account, l.Amount, l.OpenAmount, "
                    "l.AmountType FROM ERP_JournalEntriesTax l JOIN ERP_PurchaseDoc d ON "
                    "d.JournalEntryId = l.JournalEntryId ORDER BY l.Line LIMIT 3"),
              (Rows{{supplierLine, "EU", "", goods, goods, ordinary},
                    {ledgerLine, "", "GOODS", 50.0 + excise, 50.0 + excise, ordinary},
                    {ledgerLine, "", "EXCISE", excise, 0.0, duty}}));
    EXPECT_EQ(Query("SELECT p.TotalAmount, i.Amount FROM ERP_PyblsRcvbls p JOIN ERP_PurchaseDoc d "
                    "ON d.PayablesId = p.PymtSchedId JOIN ERP_PyblsRcvblsDetails i ON "
                    "i.PymtSchedId = p.PymtSchedId"),
              (Rows{{goods, goods}}));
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

}  // namespace
