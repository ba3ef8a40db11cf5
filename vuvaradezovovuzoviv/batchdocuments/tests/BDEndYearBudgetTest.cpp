// The budget computation of a company whose fiscal year runs from July to June: the year is
// the fiscal year of the budget rows, and its period those twelve months.
#include <gtest/gtest.h>

#include "erp/core/TCustSupp.h"
#include "erp/items/TItem.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/dbl/TCustomerInfo.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"
#include "tbwoormviewer/DocumentDefaultReport.h"
#include "tbwoormviewer/ReportRunner.h"
#include "testing/ModulesCompany.h"
#include "vuvaradezovovuzoviv/batchdocuments/BDEndYearBudget.h"
#include "vuvaradezovovuzoviv/batchdocuments/DBTEndYearBudget.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"
#include "vuvaradezovovuzoviv/dbl/TAdvertisingItems.h"
#include "vuvaradezovovuzoviv/dbl/TCustomerBudget.h"

namespace pactbatchtests {
namespace {

// Each call opens a table of its own on the record and adds one row, so the data is stored before
// a wizard computes.
void Store(SqlRecord& record) {
    SqlTable table(&record);
    table.Open(true);
    table.AddNew(false);
    table.Update();
}

class BDEndYearBudgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Calendar and date are set before a wizard opens, because it takes its default year and
        // period from them: 15 September 2025, in a year that starts in July, gives fiscal 2025.
        AfxGetCompanyInfo()->SetFiscalCalendar(FiscalCalendar(7));
        AfxSetApplicationDate(DataDate(15, 9, 2025));
        erp::TCustSupp customer;
        customer.CustSupp = "C001";
        Store(customer);
        hubtables::TCustomerInfo info;
        info.Customer = "C001";
        Store(info);
        erp::TItem item;
        item.Item = "FRIGO";
        Store(item);
        pacttables::TAdvertisingItems advertising;
        advertising.Item = "FRIGO";
        Store(advertising);
        pacttables::TCustomerBudget row;
        row.Line = 1;
        row.FiscalYear = 2025;
        row.Customer = "C001";
        // The quota lies between the sales: 70 alone would miss 100, while 70 + 40 = 110 reaches
        // it.
        row.HigherQuota = 100;
        Store(row);
        // Sales of June 2025 (fiscal 2024), August 2025 and June 2026 (fiscal 2025).
        Sale(1, DataDate(30, 6, 2025), 1000);
        Sale(2, DataDate(1, 8, 2025), 70);
        // The last day of the period, so the end date has to be inclusive. The 1000 of 30 June
        // 2025 falls one day before the start; counting it would give 1110.
        Sale(3, DataDate(30, 6, 2026), 40);
    }
    void TearDown() override {
        // Documents are closed while the company they work on still exists, as the fixture's
        // members are destroyed after TearDown. The calendar and the date live outside the fixture
        // and are put back for later tests.
        AfxGetTbCmdManager()->CloseAllDocuments();
        AfxGetCompanyInfo()->SetFiscalCalendar(FiscalCalendar());
        AfxSetApplicationDate(DataDate::Today());
    }
    // Header and line share the SaleDocId that joins them, so each call needs an id of its own.
    static void Sale(int id, const DataDate& date, double qty) {
        erp::TSaleDoc header;
        header.SaleDocId = id;
        header.DocumentType = DataEnum(erp::enums::SaleDocInvoice);
        header.DocumentDate = date;
        header.CustSupp = "C001";
        Store(header);
        erp::TSaleDocDetail line;
        line.SaleDocId = id;
        line.Line = 1;
        line.Item = "FRIGO";
        line.Qty = qty;
        Store(line);
    }

    // The year's one reached row made into a printed credit note; the report runs recorded
    // are the credit note's.
    void PrintOneCreditNote() {
        company.GetConnection().Execute(
            "INSERT INTO QV_SaleDefault (Default_Id, RicostruzioneVuoti) VALUES (1, 1)");
        // Set before the computation reads the row: 1 for each of the 110 units counted makes the
        // 110.00 of the report.
        company.GetConnection().Execute("UPDATE QV_CustomerBudget SET DiscountValue = 1");
        // The payment term and the template must exist under the codes given to the wizard below.
        company.GetConnection().Execute("INSERT INTO ERP_PaymentTerms (Payment) VALUES ('RB30')");
        company.GetConnection().Execute(
            "INSERT INTO ERP_AccountingTemplates (Template) VALUES ('NC')");
        auto* wizard =
            dynamic_cast<pactbatches::BDEndYearBudget*>(AfxGetTbCmdManager()->RunDocument(
                "Calicore.VuvaradEzovovuzoviv.BatchDocuments.EndYearBudget", "BackGround"));
        // A failed ASSERT leaves only this function, so the tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NE(wizard, nullptr);
        ASSERT_TRUE(wizard->CalcolaBudget());
        ASSERT_EQ(wizard->GetList()->GetSize(), 1);
        // The tick comes after CalcolaBudget, which fills the list, and before Esegui, which acts
        // on the chosen rows.
        wizard->GetList()->GetRow(0)->l_Sel = true;
        wizard->GeneraDoc = true;
        wizard->Printer = true;
        wizard->Item = "FRIGO";
        wizard->PymtTerm = "RB30";
        wizard->Template = "NC";
        // Cleared right before Esegui, so the runs read afterwards come from this call alone.
        CReportRunner::Get().ClearRuns();
        ASSERT_TRUE(wizard->Esegui()) << wizard->GetMessages()->GetMessages().front().text;
    }

    // Constructed before SetUp and destroyed after TearDown, so both can use its database.
    ModulesCompany company{"PactBatches"};
};

TEST_F(BDEndYearBudgetTest, AJulyToJuneYearCountsItsOwnTwelveMonths) {
    auto* wizard = dynamic_cast<pactbatches::BDEndYearBudget*>(AfxGetTbCmdManager()->RunDocument(
        "Calicore.VuvaradEzovovuzoviv.BatchDocuments.EndYearBudget", "BackGround"));
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(static_cast<int>(wizard->year), 2025) << "the company's current fiscal year";
    EXPECT_EQ(wizard->StartDate, DataDate(1, 7, 2025));
    EXPECT_EQ(wizard->Endingdate, DataDate(30, 6, 2026));
    ASSERT_TRUE(wizard->CalcolaBudget());
    ASSERT_EQ(wizard->GetList()->GetSize(), 1);
    // 70 + 40 by fiscal year; the calendar year 2025 would give 1000 + 70 = 1070.
    EXPECT_EQ(static_cast<double>(wizard->GetList()->GetRow(0)->TotQuantity), 110);
}

// Printed credit notes go to the report engine with the module's report, which tells the
// first credit note of the run from the later ones.
TEST_F(BDEndYearBudgetTest, PrintedCreditNotesGoToTheBudgetReport) {
    ASSERT_NO_FATAL_FAILURE(PrintOneCreditNote());
    const std::vector<ReportRun> runs = CReportRunner::Get().GetRuns();
    // Ends the test unless there is exactly one run, since the checks below index runs[0].
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].reportNamespace, "Report.Calicore.VuvaradEzovovuzoviv.BudgetFineAnno");
    EXPECT_EQ(runs[0].output,
              (std::vector<std::string>{"Customer: C001", "FiscalYear: 2025",
                                        "Line: Accredito Budget anno 2025", "Amount: 110.00"}));
    EXPECT_EQ(runs[0].GetParamText("Later"), "No") << "the run's first credit note";
}

// A company that has its own default report for credit notes prints them with it.
TEST_F(BDEndYearBudgetTest, TheCreditNotesDefaultReportPrintsWhenTheCompanyHasOne) {
    AfxSetDocumentDefaultReport("ERP.Sales.Documents.CreditNote", "Report.ERP.Sales.NotaCredito");
    // The destructor puts the setting back even when an assertion returns early, so other tests do
    // not print with this report.
    struct Forget {
        ~Forget() { AfxSetDocumentDefaultReport("ERP.Sales.Documents.CreditNote", ""); }
    } forget;
    ASSERT_NO_FATAL_FAILURE(PrintOneCreditNote());
    const std::vector<ReportRun> runs = CReportRunner::Get().GetRuns();
    ASSERT_EQ(runs.size(), 1u);
    // The wizard's steps are the same as in the test above; only the default report set here
    // changes which one is run.
    EXPECT_EQ(runs[0].reportNamespace, "Report.ERP.Sales.NotaCredito");
    EXPECT_EQ(runs[0].GetParamText("Customer"), "C001");
}

}  // namespace
}  // namespace pactbatchtests
