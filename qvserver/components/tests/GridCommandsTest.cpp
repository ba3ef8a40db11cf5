/*
 * Opens a delivery note for customer C1 with one BEER line and checks what can be reached from it:
 * the list of containers in stock and the customer statement. Stock rows are written straight into
 * the storage table, and DBTStorageVuoti must pick those that match the open document. The
 * statement goes the other way, from a command sent to the document to a run recorded by the
 * report runner.
 */
#include <memory>

#include "VuotiGridFixture.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "qvserver/components/CDStorageVuoti.h"
#include "qvserver/components/DBTStorageVuoti.h"
#include "tbgenlib/CCommandBus.h"
#include "tbges/CompanyInfo.h"
#include "tbwoormviewer/ReportRunner.h"

namespace {

using hubparts::CDStorageVuoti;

class GridCommandsTest : public VuotiGridFixture {
protected:
    // Gives null when the note does not open as a sales document, so callers assert the result
    // first.
    erp::DSaleDoc* OpenWithWindow() {
        auto* document = dynamic_cast<erp::DSaleDoc*>(manager().RunDocument(kDeliveryNotes));
        if (document) Fill(document, "C1", {{"BEER", "CT", 4}});
        return document;
    }
    static void Stock(const char* item, const char* storage, const char* customer,
                      double delivered) {
        const DataDate date(10, 3, 2026);
        erp::TItemsStorageQty row;
        // Year and period come from the company's own calendar, so the row lies in the period that
        // holds the date.
        row.FiscalYear = AfxGetCompanyInfo()->GetFiscalYear(date, 0);
        row.FiscalPeriod = AfxGetCompanyInfo()->GetFiscalPeriodNo(date);
        row.Item = item;
        row.Storage = storage;
        row.Specificator = customer;
        row.DeliveredQty = delivered;
        Insert(row);
    }
};

TEST_F(GridCommandsTest, TheStockByStorageFollowsTheGridsCustomerStorageAndDate) {
    Stock("CRATE", "VUOTI", "C1", 12);
    Stock("CRATE", "VUOTI", "C2", 5);
    Stock("CRATE", "OTHER", "C1", 7);
    erp::DSaleDoc* document = OpenWithWindow();
    ASSERT_NE(document, nullptr);
    auto* stock =
        dynamic_cast<CDStorageVuoti*>(document->GetClientDoc(RUNTIME_CLASS(CDStorageVuoti)));
    ASSERT_NE(stock, nullptr);
    hubparts::DBTStorageVuoti* dbt = stock->GetDBTStorageVuoti();
    ASSERT_TRUE(dbt->FindData());
    ASSERT_EQ(dbt->GetSize(), 1);
    EXPECT_EQ(dbt->GetStorageVuoti(0)->Item.GetString(), "CRATE");
    // Only the 12 is both C1's and in VUOTI; the 5 of C2 or the 7 in OTHER would change the sum or
    // add a row.
    EXPECT_DOUBLE_EQ(dbt->GetStorageVuoti(0)->DeliveredQty, 12);

    // A document of another customer lists his holdings.
    document->GetHeader()->CustSupp = "C2";
    // The list follows the header only when it is read again.
    ASSERT_TRUE(dbt->FindData());
    ASSERT_EQ(dbt->GetSize(), 1);
    EXPECT_DOUBLE_EQ(dbt->GetStorageVuoti(0)->DeliveredQty, 5);
}

TEST_F(GridCommandsTest, TheStatementCommandRunsTheReportOfTheParametersForTheCustomer) {
    SetParameter("ECReport", std::string("Report.Calicore.QVServer.Reports.Statement"));
    // The runner is shared, so earlier runs are cleared for the count of one to mean this command.
    CReportRunner::Get().ClearRuns();
    erp::DSaleDoc* document = OpenWithWindow();
    ASSERT_NE(document, nullptr);
    // The parameters were read when the document opened.
    AfxSendCommand(document, hubparts::ID_ESTRATTO_CONTO_CLIENTE);
    const auto runs = CReportRunner::Get().GetRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].reportNamespace, "Report.Calicore.QVServer.Reports.Statement");
    EXPECT_EQ(runs[0].GetParamText("w_QV_Customer"), "C1");
}

}  // namespace
