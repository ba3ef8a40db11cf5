// Roads a user takes through calicore alone, on the demo company: the inventory reason of the
// accompanying invoices and receipts, the instalments typed by hand, the deposit offset account,
// the supplier's branch of a purchase document and opening a fiscal year.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "testing/SeededDemoScenario.h"

using ::testing::HasSubstr;

namespace {

using Rows = std::vector<std::vector<DbValue>>;

class FieldsAndRoadsTest : public SeededDemoScenario {
protected:
    FieldsAndRoadsTest() : SeededDemoScenario("fields-roads-") {}

    long long LastSaleDoc() const {
        return std::get<long long>(Query("SELECT MAX(SaleDocId) FROM ERP_SaleDoc")[0][0]);
    }
};

// A document that hands goods over posts them, and their crates, under the reason typed on it;
// one saved without a reason posts neither and says which field to type.
TEST_F(FieldsAndRoadsTest, AccompanyingInvoicesAndReceiptsPostTheirGoodsAndCratesUnderTheirReason) {
    for (const char* ns : {"ERP.Sales.Documents.AccInvoice", "ERP.Sales.Documents.Receipt"}) {
        SCOPED_TRACE(ns);
        Step(std::string("doc ") + ns, R"({
            "header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "VEN"},
            "lines": [{"Item": "BIRRA66", "Packs": 2}]})");
        const std::string id = std::to_string(LastSaleDoc());
        EXPECT_EQ(Query("SELECT d.InventoryReason, e.Reason, m.Delivery_Id > 0 FROM ERP_SaleDoc d "
                        "JOIN ERP_InventoryEntries e ON e.EntryId = d.InvEntryId "
                        "JOIN QV_SaleEmptyMov m ON m.Document_Id = d.SaleDocId "
                        "WHERE d.SaleDocId = " +
                        id),
                  (Rows{{"VEN", "VEN", 1LL}}));

        const ProgramRun without = With(std::string("doc ") + ns, R"({
            "header": {"ERP_SaleDoc_CustSupp": "BAR01"},
            "lines": [{"Item": "BIRRA66", "Packs": 1}]})");
        ASSERT_EQ(without.exitCode, 0) << without.output;
        EXPECT_THAT(without.output, HasSubstr("ERP_SaleDoc_InventoryReason"));
        EXPECT_EQ(Query("SELECT d.InvEntryId, m.Delivery_Id FROM ERP_SaleDoc d JOIN "
                        "QV_SaleEmptyMov m ON m.Document_Id = d.SaleDocId WHERE d.SaleDocId = " +
                        std::to_string(LastSaleDoc())),
                  (Rows{{0LL, 0LL}}));
    }
}

// Instalments typed on the invoice's schedule tab are stored as typed and marked as set by hand,
// and a later save keeps them.
TEST_F(FieldsAndRoadsTest, InstalmentsTypedByHandAreStoredMarkedAndKept) {
    Step("doc ERP.Sales.Documents.Invoice", R"({
        "header": {"ERP_SaleDoc_CustSupp": "BAR01"},
        "lines": [{"Item": "BIRRA66", "Packs": 1, "UnitValue": 12}],
        "commands": [{"grid": "CSaleDocPymtSchedBodyEdit",
                      "lines": [{"DueDate": "2026-04-10", "Amount": 5},
                                {"DueDate": "2026-05-10", "Amount": 7}]}]})");
    const std::string id = std::to_string(LastSaleDoc());
    const Rows typed{{1LL, "2026-04-10 00:00:00", 5.0, 1LL},
                     {2LL, "2026-05-10 00:00:00", 7.0, 1LL}};
    const std::string schedule =
        "SELECT InstalmentNo, DueDate, Amount, QV_Manuale FROM ERP_SaleDocPymtSched WHERE "
        "SaleDocId = " +
        id + " ORDER BY InstalmentNo";
    EXPECT_EQ(Query(schedule), typed);
    Step("doc ERP.Sales.Documents.Invoice --key SaleDocId=" + id, R"({"header": {}})");
    EXPECT_EQ(Query(schedule), typed);
}

// The demo's deposit offset account is typed on the customer; an account of another type, or
// none, is refused; an account a customer names is not deleted.
TEST_F(FieldsAndRoadsTest, TheCustomersDepositOffsetIsALedgerAccountOfItsType) {
    Step("doc ERP.Accounting.Documents.ChartOfAccounts", R"({
        "header": {"ERP_ChartOfAccounts_Account": "RICAVI", "ERP_ChartOfAccounts_Description":
                   "Sales revenue", "ERP_ChartOfAccounts_AccountType": "Profit and loss"}})");
    Step("doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=BAR01",
         R"({"header": {"QV_CustomerInfo_DepositOffset": "CAUZ"}})");
    EXPECT_EQ(Query("SELECT DepositOffset FROM QV_CustomerInfo WHERE Customer = 'BAR01'"),
              (Rows{{"CAUZ"}}));
    for (const char* account : {"RICAVI", "NONE"}) {
        SCOPED_TRACE(account);
        const ProgramRun refused = With(
            "doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=BAR01",
            std::string(R"({"header": {"QV_CustomerInfo_DepositOffset": ")") + account + "\"}}");
        EXPECT_EQ(refused.exitCode, 1) << refused.output;
    }
    EXPECT_EQ(Query("SELECT DepositOffset FROM QV_CustomerInfo WHERE Customer = 'BAR01'"),
              (Rows{{"CAUZ"}}));
    const ProgramRun deleted =
        On("doc ERP.Accounting.Documents.ChartOfAccounts --key Account=CAUZ --delete");
    EXPECT_EQ(deleted.exitCode, 1) << deleted.output;
    EXPECT_THAT(deleted.output, HasSubstr("in use"));
}

// The supplier's branch the goods came from is typed on the bill of lading, among the branches
// of its own supplier.
TEST_F(FieldsAndRoadsTest, APurchaseDocumentNamesABranchOfItsSupplier) {
    Step("doc ERP.CustomersSuppliers.Documents.Suppliers --key CustSupp=BIRRIFICIO", R"({
        "grid": "CustSuppBranches",
        "lines": [{"Branch": "S1", "CompanyName": "Birrificio - Nord", "AccisaCode": "IT00S1"}]})");
    Step("doc ERP.Purchases.Documents.BillOfLading", R"({
        "header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO", "ERP_PurchaseDoc_Reason": "ACQ",
                   "ERP_PurchaseDocShipping_Branch": "S1"},
        "lines": [{"Item": "BIRRA66", "UoM": "BT", "Qty": 12, "UnitValue": 1}]})");
    EXPECT_EQ(Query("SELECT Branch FROM ERP_PurchaseDocShipping"), (Rows{{"S1"}}));
    // B1 is a branch of the customer BAR01, none of the supplier's.
    const ProgramRun refused = With("doc ERP.Purchases.Documents.BillOfLading", R"({
        "header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO", "ERP_PurchaseDoc_Reason": "ACQ",
                   "ERP_PurchaseDocShipping_Branch": "B1"},
        "lines": [{"Item": "BIRRA66", "UoM": "BT", "Qty": 12, "UnitValue": 1}]})");
    EXPECT_EQ(refused.exitCode, 1) << refused.output;
    EXPECT_EQ(Count("ERP_PurchaseDoc"), 1);
}

// A document dated in a year the company does not keep is refused naming the year to open; the
// year opened by its number alone takes the calendar's days, and numbers from 1 again.
TEST_F(FieldsAndRoadsTest, AFiscalYearIsOpenedByItsNumberAndThenTakesDocuments) {
    const std::string note = R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
        "ERP_SaleDoc_InventoryReason": "VEN"}, "lines": [{"Item": "BIRRA66", "Packs": 1}]})";
    Step("doc ERP.Sales.Documents.DeliveryNotes", note);
    const auto nextYear = [&](const std::string& command) {
        const auto file = folder / "next.json";
        std::ofstream(file) << note;
        return Calicore(command + " --db " + Db() + " --date 2027-01-15 --json '" + file.string() +
                        "'");
    };
    ProgramRun run = nextYear("doc ERP.Sales.Documents.DeliveryNotes");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("fiscal year 2027 first, in the document "
                                      "ERP.Company.Documents.FiscalYears"));

    struct Refused {
        const char* json;
        const char* why;
    };
    const Refused refusals[] = {
        {R"({"header": {"ERP_CompanyFiscalYears_FiscalYear": 2027,
             "ERP_CompanyFiscalYears_FromDate": "2027-02-03",
             "ERP_CompanyFiscalYears_ToDate": "2028-02-02"}})",
         "runs twelve months from the first day of a month"},
        {R"({"header": {"ERP_CompanyFiscalYears_FiscalYear": 2027,
             "ERP_CompanyFiscalYears_FromDate": "2027-04-01",
             "ERP_CompanyFiscalYears_ToDate": "2028-03-31"}})",
         "in the company's calendar"},
        {R"({"header": {"ERP_CompanyFiscalYears_FiscalYear": 2026}})", "already exists"},
    };
    for (const Refused& refused : refusals) {
        SCOPED_TRACE(refused.json);
        run = With("doc ERP.Company.Documents.FiscalYears", refused.json);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_THAT(run.output, HasSubstr(refused.why));
    }
    EXPECT_EQ(Count("ERP_CompanyFiscalYears"), 1);

    Step("doc ERP.Company.Documents.FiscalYears",
         R"({"header": {"ERP_CompanyFiscalYears_FiscalYear": 2027}})");
    EXPECT_EQ(Query("SELECT FromDate, ToDate FROM ERP_CompanyFiscalYears WHERE FiscalYear = 2027"),
              (Rows{{"2027-01-01 00:00:00", "2027-12-31 00:00:00"}}));
    run = nextYear("doc ERP.Sales.Documents.DeliveryNotes");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT DocNo FROM ERP_SaleDoc ORDER BY SaleDocId"), (Rows{{"1"}, {"1"}}));

    run = On("doc ERP.Company.Documents.FiscalYears --key FiscalYear=2027 --delete");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("is in use and cannot be deleted"));
    EXPECT_EQ(Count("ERP_CompanyFiscalYears"), 2);
}

// A record its document finds by two columns together is named by both: one of them alone is
// bad use naming the pair, not "no record".
TEST_F(FieldsAndRoadsTest, ARecordOfTwoKeyColumnsIsNamedByBoth) {
    const ProgramRun part = On("show ERP.Items.Documents.ItemsSuppliers --key Item=BIRRA66");
    EXPECT_EQ(part.exitCode, 2) << part.output;
    EXPECT_THAT(part.output, HasSubstr("Item=BIRRA66&Supplier=..."));
    const ProgramRun whole =
        On("show ERP.Items.Documents.ItemsSuppliers --key 'Item=BIRRA66&Supplier=BIRRIFICIO'");
    EXPECT_EQ(whole.exitCode, 0) << whole.output;
    const ProgramRun none = On("show ERP.Items.Documents.ItemsSuppliers --key Item=NONE");
    EXPECT_EQ(none.exitCode, 1) << none.output;
}

// The plants' movements grid is typed by the name describe gives it, which its tab and tab
// manager share.
TEST_F(FieldsAndRoadsTest, ThePlantsMovementsGridIsTypedByItsDescribedName) {
    Step("doc ERP.Sales.Documents.DeliveryNotes", R"({
        "header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "CONSC",
                   "ERP_SaleDocShipping_Branch": "B1"},
        "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "F-1"}]})");
    const ProgramRun described = On("describe Calicore.Rizezudu.Documents.ImpiantiSede");
    ASSERT_EQ(described.exitCode, 0) << described.output;
    EXPECT_THAT(Squeezed(described.output), HasSubstr(R"({"name":"ImpiantiSede","id":41814)"));
    Step("doc Calicore.Rizezudu.Documents.ImpiantiSede --key CustomerBranch=BAR01B1",
         R"({"grid": "ImpiantiSede", "lines": []})");
}

}  // namespace
