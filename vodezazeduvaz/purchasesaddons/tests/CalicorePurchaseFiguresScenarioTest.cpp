// The figures of purchase documents entered with "calicore doc" on a company where the
// containers, the deposits, the excise, an intra-EU supplier and a supplier's plan all act:
// the line amounts, the payment schedule (which must pay what the document is stored with,
// whichever step set the amounts last), a corrected excise line, a return to the supplier; and
// the same lines priced alike with the plan's libraries left out of the manifest.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "PurchaseScenario.h"
#include "testing/LibrariesLeftOut.h"

namespace {

class CalicorePurchaseFiguresScenarioTest : public PurchaseScenario {
protected:
    static constexpr const char* kReturn = "ERP.Sales.Documents.ReturnToSupplier";

    void TearDown() override {
        m_LeftOut.reset();
        PurchaseScenario::TearDown();
    }

    void Enter(const std::string& ns, const std::string& json, const std::string& key = "") const {
        const std::filesystem::path file = folder / "entry.json";
        std::ofstream(file) << json;
        const ProgramRun run =
            Calicore("doc " + ns + " --db " + Db() + " --date 2026-03-10 --json '" + file.string() +
                     "'" + (key.empty() ? "" : " --key " + key));
        ASSERT_EQ(run.exitCode, 0) << ns << "\n" << run.output;
    }
    void EditPurchase(long id, const std::string& json) const {
        const ProgramRun run = Edit(kInvoice, id, json);
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }

    // S1 national, with its CRATE (deposit 2.50) for each case of BEER and the one-way BOTTLE;
    // EU inside the Union, with the template INTRA and the excise service DUTY; S2 selling
    // WATER, which bears neither excise nor a container. BEER: 12 bottles a case, 0.50 of
    // excise a bottle on its price; excised by degrees, 12 degrees, 0.33 hectolitres a case,
    // 2.00 a degree-hectolitre. Deposit lines are automatic (CAUZ); containers given back move
    // by RESV, one-way ones by PERV.
    // Entered once per build on a fresh company and copied by the cases after.
    void Company() const {
        Prepared("CalicorePurchaseFiguresScenarioTest::Company", [&] { EnterCompany(); });
    }
    void EnterCompany() const {
        ASSERT_NO_FATAL_FAILURE(Reasons({"RESO", "RESV", "PERV"}));
        ASSERT_NO_FATAL_FAILURE(Accounts({"OWED", "EXCISE", "GOODS"}));
        Enter("ERP.CustomersSuppliers.Documents.Suppliers", R"({"header": {
            "ERP_CustSupp_CustSupp": "EU", "ERP_CustSupp_CompanyName": "Brauerei",
            "ERP_CustSupp_NationalityClass": 7733249}})");
        Enter("ERP.CustomersSuppliers.Documents.Suppliers", R"({"header": {
            "ERP_CustSupp_CustSupp": "S2", "ERP_CustSupp_CompanyName": "Fonte"}})");
        Enter("ERP.Accounting.Documents.AccountingTemplates", R"({"header": {
            "ERP_AccountingTemplates_Template": "INTRA",
            "ERP_AccountingTemplates_Description": "Acquisti intracomunitari",
            "ERP_AccountingTemplates_SecondAccount": "OWED"}})");
        Enter("ERP.Items.Documents.Items", R"({"header": {
            "ERP_Item_Item": "DUTY", "ERP_Item_Description": "Accisa intracomunitaria",
            "ERP_Item_IsGood": false, "ERP_Item_PurchaseOffset": "EXCISE"}})");
        ASSERT_NO_FATAL_FAILURE(MasterData("2.5", R"(, "QV_PurchaseDefault_AutomaticDeposit": true,
            "QV_PurchaseDefault_DepositItem": "CAUZ", "QV_PurchaseDefault_EmptyStorage": "VUOTI",
            "QV_PurchaseDefault_InlandDutyItem": "DUTY",
            "QV_PurchaseDefault_InlandDutyTemplate": "INTRA",
            "QV_PurchaseDefault_ContextReturn": true, "QV_PurchaseDefault_ReturnReason": "RESV",
            "QV_PurchaseDefault_OneWayReason": "PERV")"));
        Enter("ERP.Items.Documents.Items", R"({"header": {"ERP_Item_PurchaseOffset": "GOODS",
            "QV_InlandDutyItems_IsInlandDuty": true, "QV_InlandDutyItems_InlandDutyType": 459014145,
            "QV_InlandDutyItems_InlandDutyAmount": 0.5,
            "QV_InlandDutyItems_Degree": 12, "QV_InlandDutyItems_Hectoliters": 0.33,
            "QV_InlandDutyItems_IFShare": 2}})",
              "Item=BEER");
        Enter("ERP.Items.Documents.ItemsSuppliers", R"({"header": {
            "ERP_ItemSuppliers_Item": "BEER", "ERP_ItemSuppliers_Supplier": "EU"}})");
        Enter("ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "WATER",
            "ERP_Item_Description": "Acqua", "ERP_Item_BaseUoM": "BT",
            "ERP_Item_HasSuppliers": true}})");
        Enter("ERP.Items.Documents.ItemsSuppliers", R"({"header": {
            "ERP_ItemSuppliers_Item": "WATER", "ERP_ItemSuppliers_Supplier": "S2"}})");
        Enter("ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "BOTTLE",
            "ERP_Item_Description": "Bottiglia", "ERP_Item_HasSuppliers": true}})");
        Enter("ERP.Items.Documents.ItemsSuppliers", R"({"header": {
            "ERP_ItemSuppliers_Item": "BOTTLE", "ERP_ItemSuppliers_Supplier": "S1",
            "QV_PurchaseEmpty_IsEmpty": true, "QV_PurchaseEmpty_IsOneWay": true}})");
        ASSERT_NO_FATAL_FAILURE(Rebuilt());
    }
    // S2's plan: 10 % off its invoices, written with the plan wizard.
    void Plan() const {
        const std::filesystem::path file = folder / "plan.json";
        std::ofstream(file) << R"({"pages": [{"header": {"Supplier": "S2",
            "InvoiceDiscount": true}}, {}, {}, {"grid": "WizardCommPlan", "lines": [
            {"Descrizione": "a", "DiscountValue": 10, "Startingdate": "2026-01-01"}]}]})";
        const ProgramRun run =
            Calicore("run Calicore.DezudAreduvurodo.BatchDocuments.WizardCreaCommPlan --db " +
                     Db() + " --date 2026-03-10 --json '" + file.string() + "'");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    // An invoice of `supplier` with one line of `qty` of `item` in `uom` at 10.00.
    void Invoice(const std::string& supplier, const std::string& item, const std::string& uom,
                 int qty) const {
        Enter(kInvoice, R"({"header": {"ERP_PurchaseDoc_Supplier": ")" + supplier + R"("},
            "grid": "41119", "lines": [{"Item": ")" +
                            item + R"(", "UoM": ")" + uom + R"(", "Qty": )" + std::to_string(qty) +
                            R"(, "UnitValue": 10}]})");
    }

    // The lines that carry an amount, by line number.
    Rows Amounts(long id) const {
        return Query(
            "SELECT Item, ROUND(LineAmount, 2) FROM ERP_PurchaseDocDetail WHERE "
            "PurchaseDocId = " +
            std::to_string(id) + " AND Item <> '' ORDER BY Line");
    }
    Rows Payable(long id) const {
        return Query(
            "SELECT ROUND(TaxableAmount, 2), ROUND(PayableAmount, 2) FROM "
            "ERP_PurchaseDocSummary WHERE PurchaseDocId = " +
            std::to_string(id));
    }
    Rows Schedule(long id) const {
        return Query(
            "SELECT InstalmentNo, ROUND(Amount, 2), ROUND(TaxableAmount, 2), QV_Manuale "
            "FROM ERP_PurchaseDocPymtSched WHERE PurchaseDocId = " +
            std::to_string(id) + " ORDER BY InstalmentNo");
    }
    Rows ExciseLine(long id) const {
        return Query(
            "SELECT Nomenclature, Qty, GrPlato, TotHL, ROUND(InlandDuty, 2) FROM "
            "QV_InlandDutyDoc WHERE Document_Id = " +
            std::to_string(id));
    }
    // The document's amounts, what it pays, and its one automatic instalment paying the
    // supplier all of it but an intra-EU excise (`duty`), which is paid to the state.
    void ExpectFigures(long id, const Rows& amounts, double payable, double duty = 0) const {
        EXPECT_EQ(Amounts(id), amounts);
        EXPECT_EQ(Payable(id), (Rows{{payable, payable}}));
        EXPECT_EQ(Schedule(id), (Rows{{1LL, payable - duty, payable, 0LL}}));
    }

    // The test's company made again, and every further calicore run of the test, with the
    // build's libraries less the plan's (the trade libraries).
    void WithoutTradeLibraries() {
        m_LeftOut.emplace(folder, "Trade");
        ASSERT_GT(m_LeftOut->GetLeftOut(), 0);
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(Db() + suffix);
        const ProgramRun init = Calicore("init --db " + Db());
        ASSERT_EQ(init.exitCode, 0) << init.output;
    }

private:
    std::optional<LibrariesLeftOut> m_LeftOut;
};

// A national invoice prices the excise into its line and adds the deposit line; an intra-EU one
// keeps the excise out of its line and adds the excise service's line, before and after an
// edit; a plan's discount cuts the line. Each step that sets the amounts comes after the
// deposit lines that used to make the schedule: the one instalment pays what is stored.
TEST_F(CalicorePurchaseFiguresScenarioTest, TheInstalmentsPayWhatTheInvoiceIsStoredWith) {
    ASSERT_NO_FATAL_FAILURE(Company());
    ASSERT_NO_FATAL_FAILURE(Plan());

    // 40 cases at 10.00 and 12 x 0.50 of excise: 640.00; 40 crates at 2.50: 100.00.
    ASSERT_NO_FATAL_FAILURE(Invoice("S1", "BEER", "CT", 40));
    ExpectFigures(1, Rows{{"BEER", 640.0}, {"CAUZ", 100.0}}, 740);

    // 5 cases at 10.00: 50.00; 0.33 hl a bottle, 12 x 0.33 x 60 = 237.6 degree-hectolitres,
    // 238 at 2.00: 476.00.
    ASSERT_NO_FATAL_FAILURE(Invoice("EU", "BEER", "CT", 5));
    ExpectFigures(2, Rows{{"BEER", 50.0}, {"DUTY", 476.0}}, 526, 476);
    // 8 cases: 80.00; 12 x 0.33 x 96 = 380.16, 380 at 2.00: 760.00.
    ASSERT_NO_FATAL_FAILURE(
        EditPurchase(2, R"({"grid": "41119", "lines": [{"row": 1, "Qty": 8}]})"));
    ExpectFigures(2, Rows{{"BEER", 80.0}, {"DUTY", 760.0}}, 840, 760);

    // 5 bottles at 10.00 less 10 %.
    ASSERT_NO_FATAL_FAILURE(Invoice("S2", "WATER", "BT", 5));
    ExpectFigures(3, Rows{{"WATER", 45.0}}, 45);

    // The national invoice edited: 30 cases, 480.00 and 75.00 of deposits.
    ASSERT_NO_FATAL_FAILURE(
        EditPurchase(1, R"({"grid": "41119", "lines": [{"row": 1, "Qty": 30}]})"));
    ExpectFigures(1, Rows{{"BEER", 480.0}, {"CAUZ", 75.0}}, 555);

    // An instalment typed by hand stays what was typed, through an edit of the amounts too.
    ASSERT_NO_FATAL_FAILURE(EditPurchase(
        3, R"({"commands": [{"grid": "13180", "lines": [{"row": 1, "Amount": 40}]}]})"));
    ASSERT_NO_FATAL_FAILURE(
        EditPurchase(3, R"({"grid": "41119", "lines": [{"row": 1, "Qty": 6}]})"));
    EXPECT_EQ(Amounts(3), (Rows{{"WATER", 54.0}}));
    EXPECT_EQ(Schedule(3), (Rows{{1LL, 40.0, 45.0, 1LL}}));
}

// The schedule is shared out inside the save's own transaction: an edit killed before its commit,
// or whose commit fails, leaves the invoice, its lines and its instalment as they were.
TEST_F(CalicorePurchaseFiguresScenarioTest, AnEditThatDoesNotCommitLeavesTheInstalmentAsItWas) {
    ASSERT_NO_FATAL_FAILURE(Company());
    ASSERT_NO_FATAL_FAILURE(Invoice("EU", "BEER", "CT", 5));
    const std::string edit = R"({"grid": "41119", "lines": [{"row": 1, "Qty": 8}]})";
    for (const char* point : {"commit:1", "commitfail:1"}) {
        SCOPED_TRACE(point);
        setenv("CALICORE_TEST_KILL", point, 1);
        const ProgramRun run = Edit(kInvoice, 1, edit);
        unsetenv("CALICORE_TEST_KILL");
        EXPECT_NE(run.exitCode, 0) << run.output;
        ExpectFigures(1, Rows{{"BEER", 50.0}, {"DUTY", 476.0}}, 526, 476);
    }
    ASSERT_NO_FATAL_FAILURE(EditPurchase(1, edit));
    ExpectFigures(1, Rows{{"BEER", 80.0}, {"DUTY", 760.0}}, 840, 760);
}

// The excise line corrected on the tab keeps its degrees and quantity, and its duty is worked
// out from them: the intra-EU line, the journal entry and the customs file read it. The
// purchase line changed afterwards leaves the corrected line as it was corrected.
TEST_F(CalicorePurchaseFiguresScenarioTest, ACorrectedExciseLineCarriesTheDutyOfItsCorrection) {
    ASSERT_NO_FATAL_FAILURE(Company());
    // 12 cases of 12 bottles: 12 x 0.33 x 144 = 570.24: 570 degree-hectolitres at 2.00.
    ASSERT_NO_FATAL_FAILURE(Invoice("S1", "BEER", "CT", 12));
    EXPECT_EQ(ExciseLine(1), (Rows{{"", 12.0, 12.0, 570.0, 1140.0}}));
    // 9 cases: 11 x 0.33 x 108 = 392.04: 392 at 2.00.
    ASSERT_NO_FATAL_FAILURE(EditPurchase(1, R"({"grid": "AccisaDocumenti",
        "lines": [{"row": 1, "Nomenclatura": "22030001", "GrPlato": 11, "Quantita": 9}]})"));
    EXPECT_EQ(ExciseLine(1), (Rows{{"22030001", 9.0, 11.0, 392.0, 784.0}}));
    // 15 cases: 240.00 and 37.50 of deposits; the corrected line stays.
    ASSERT_NO_FATAL_FAILURE(
        EditPurchase(1, R"({"grid": "41119", "lines": [{"row": 1, "Qty": 15}]})"));
    EXPECT_EQ(ExciseLine(1), (Rows{{"22030001", 9.0, 11.0, 392.0, 784.0}}));
    ExpectFigures(1, Rows{{"BEER", 240.0}, {"CAUZ", 37.5}}, 277.5);
}

// A return gives containers back: its crates go out by the return reason; the one-way bottles
// typed in its grid post no one-way entry, new or edited.
TEST_F(CalicorePurchaseFiguresScenarioTest, AReturnToTheSupplierPostsNoOneWayEntry) {
    ASSERT_NO_FATAL_FAILURE(Company());
    const char* entries =
        "SELECT e.Reason, d.Item, d.Qty FROM ERP_InventoryEntries e JOIN "
        "ERP_InventoryEntriesDetail d ON d.EntryId = e.EntryId WHERE e.Reason IN ('RESV', "
        "'PERV') ORDER BY e.Reason, d.Item";
    Enter(kReturn, R"({"header": {"ERP_SaleDoc_CustSupp": "S1",
        "ERP_SaleDoc_InventoryReason": "RESO"}, "grid": "41969",
        "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}],
        "commands": [{"grid": "42357", "lines": [{"Vuoto": "BOTTLE", "ManualReturnedQty": 2}]}]})");
    EXPECT_EQ(Query(entries), (Rows{{"RESV", "CRATE", 5.0}}));
    EXPECT_EQ(Query("SELECT Return_Id <> 0, OneWay_Id FROM QV_PurchaseEmptyMov"),
              (Rows{{1LL, 0LL}}));
    Enter(kReturn, R"({"grid": "41969", "lines": [{"row": 1, "Qty": 7}]})", "SaleDocId=1");
    EXPECT_EQ(Query(entries), (Rows{{"RESV", "CRATE", 7.0}}));
    EXPECT_EQ(Query("SELECT Return_Id <> 0, OneWay_Id FROM QV_PurchaseEmptyMov"),
              (Rows{{1LL, 0LL}}));
}

// With the plan's libraries out of the manifest nothing prices the lines again at the save but
// the empties hooks: the excise stays in a national line, out of an intra-EU one, and the
// schedule pays the same.
TEST_F(CalicorePurchaseFiguresScenarioTest, WithoutThePlansLibrariesTheLinesCostTheSame) {
    ASSERT_NO_FATAL_FAILURE(WithoutTradeLibraries());
    ASSERT_NO_FATAL_FAILURE(Company());
    ASSERT_NO_FATAL_FAILURE(Invoice("S1", "BEER", "CT", 40));
    ExpectFigures(1, Rows{{"BEER", 640.0}, {"CAUZ", 100.0}}, 740);
    ASSERT_NO_FATAL_FAILURE(Invoice("EU", "BEER", "CT", 5));
    ExpectFigures(2, Rows{{"BEER", 50.0}, {"DUTY", 476.0}}, 526, 476);
    ASSERT_NO_FATAL_FAILURE(
        EditPurchase(1, R"({"grid": "41119", "lines": [{"row": 1, "Qty": 30}]})"));
    ExpectFigures(1, Rows{{"BEER", 480.0}, {"CAUZ", 75.0}}, 555);
    Enter(kCreditNote, R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"}, "grid": "41119",
        "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 2, "UnitValue": 10}]})");
    // 2 cases at 16.00; the 2 crates' deposits, 5.00, credited too.
    EXPECT_EQ(Amounts(3), (Rows{{"BEER", 32.0}, {"CAUZ", 5.0}}));
}

}  // namespace
