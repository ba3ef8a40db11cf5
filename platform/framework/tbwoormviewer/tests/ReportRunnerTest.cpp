// The report engine's stand-in: it records what ran, with which parameters.
#include <gtest/gtest.h>

#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataStr.h"
#include "tbges/CTbCommandManager.h"
#include "tbwoormviewer/DocumentDefaultReport.h"
#include "tbwoormviewer/ReportRunner.h"

namespace {

// Has no content of its own: it only supplies a caller whose runtime class name can be checked in
// the recorded run.
class CStatementDoc : public CObject {
    DECLARE_DYNAMIC(CStatementDoc)
};
IMPLEMENT_DYNAMIC(CStatementDoc, CObject)

class ReportRunnerTest : public testing::Test {
protected:
    // The runner is one object shared by the whole process, so runs are cleared on both sides of a
    // test to keep the counts from depending on test order.
    void SetUp() override { CReportRunner::Get().ClearRuns(); }
    void TearDown() override { CReportRunner::Get().ClearRuns(); }
};

TEST_F(ReportRunnerTest, EveryRunIsRecordedWithItsParameters) {
    CStatementDoc doc;
    auto* info = new CWoormInfo;
    // One name is given without the "Report." prefix and one with it; both must be recorded in the
    // full form.
    info->AddReport("Calicore.QVServer.Reports.CustomerStatement");
    info->AddReport("Report.Calicore.QVServer.Reports.Balance");
    info->AddParam("w_QV_Customer", DataStr("C0001"));
    info->AddParam("w_DocDate", DataDate(2, 3, 2025));
    info->AddParam("W_QV_CUSTOMER", DataStr("C0002"));  // the same parameter again
    ASSERT_TRUE(AfxRunWoormReport(info, &doc, 0, 0, true));

    const std::vector<ReportRun> runs = CReportRunner::Get().GetRuns();
    // Stops the test on a wrong count, since the lines below index both elements.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].reportNamespace, "Report.Calicore.QVServer.Reports.CustomerStatement");
    EXPECT_EQ(runs[1].reportNamespace, "Report.Calicore.QVServer.Reports.Balance");
    for (const ReportRun& run : runs) {
        EXPECT_EQ(run.caller, &doc);
        EXPECT_EQ(run.callerClass, "CStatementDoc");
        // Three were added but two remain: names are compared without regard to case, and the
        // later value, C0002, replaces C0001.
        ASSERT_EQ(run.params.size(), 2u);
        EXPECT_EQ(run.GetParamText("w_qv_customer"), "C0002");
        EXPECT_EQ(run.GetParamText("w_DocDate"), "02/03/2025");
        EXPECT_EQ(run.GetParam("w_Missing"), nullptr);
    }
}

TEST_F(ReportRunnerTest, TheCommandManagerRunsReportsThroughTheEngine) {
    CTbCommandManager manager;
    auto* info = new CWoormInfo;
    info->AddReport("Report.Calicore.QVServer.Reports.Balance");
    ASSERT_TRUE(manager.RunWoormReport(info, nullptr, 0, 0, true));
    // The run shows up in the shared runner, so the manager keeps no separate path of its own.
    ASSERT_EQ(CReportRunner::Get().GetRuns().size(), 1u);
}

TEST_F(ReportRunnerTest, ARunThatNamesNoReportRunsNothing) {
    // Emptied first so that the count of 3 at the end covers only the three refusals below.
    AfxGetApplicationContext()->ClearLog();
    CWoormInfo none;
    EXPECT_FALSE(CReportRunner::Get().Run(none));
    CWoormInfo document;
    document.AddReport("Calicore.QVServer.Reports.Ok");
    // The first name is a good report, yet the document namespace after it refuses the whole run:
    // the list of runs must stay empty, without the valid one either.
    document.AddReport("Document.ERP.Sales.Documents.Invoice");
    EXPECT_FALSE(CReportRunner::Get().Run(document));
    CWoormInfo empty;
    empty.AddReport("  ");
    EXPECT_FALSE(CReportRunner::Get().Run(empty));
    EXPECT_TRUE(CReportRunner::Get().GetRuns().empty());
    EXPECT_EQ(AfxGetApplicationContext()->GetLog().size(), 3u);
}

TEST_F(ReportRunnerTest, AReportDefinitionRunsWithTheRun) {
    // Registered with the prefix and mixed case, then asked for in lower case without it: both
    // must lead to the same definition.
    CReportRunner::Get().RegisterReport(
        "Report.Calicore.Rizezudu.ContrattoRizezudu", [](ReportRun& run) {
            // Receives the run being recorded, so what it adds to output is found later in
            // GetRuns.
            run.output.push_back("Contract " + run.GetParamText("w_ContractNo"));
        });
    CWoormInfo info;
    info.AddReport("calicore.rizezudu.contrattorizezudu");
    info.AddParam("w_ContractNo", DataStr("K-17"));
    info.SetPDFOutputPreview(true);
    ASSERT_TRUE(CReportRunner::Get().Run(info, nullptr, 0, 1));
    // The definition sits in the shared runner and would otherwise stay there for later tests; the
    // short form of the name must find it too.
    CReportRunner::Get().UnregisterReport("Calicore.Rizezudu.ContrattoRizezudu");

    const std::vector<ReportRun> runs = CReportRunner::Get().GetRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].output, std::vector<std::string>{"Contract K-17"});
    EXPECT_TRUE(runs[0].pdfOutput);
    EXPECT_EQ(runs[0].secondOption, 1);
    // Run without a caller, so the class name is empty.
    EXPECT_EQ(runs[0].callerClass, "");
}

// A document's default report is found whichever way its namespace is written.
TEST(DocumentDefaultReportTest, IsKeptPerDocumentUntilTakenAway) {
    EXPECT_EQ(AfxGetDocumentDefaultReport("Document.ERP.Sales.Documents.CreditNote"), "");
    AfxSetDocumentDefaultReport("ERP.Sales.Documents.CreditNote", "Report.ERP.Sales.CreditNote");
    EXPECT_EQ(AfxGetDocumentDefaultReport("Document.ERP.Sales.Documents.CreditNote"),
              "Report.ERP.Sales.CreditNote");
    EXPECT_EQ(AfxGetDocumentDefaultReport("document.erp.sales.documents.creditnote"),
              "Report.ERP.Sales.CreditNote");
    EXPECT_EQ(AfxGetDocumentDefaultReport("ERP.Sales.Documents.Invoice"), "");
    // An empty report takes the default away, which also leaves the shared setting as the test
    // found it.
    AfxSetDocumentDefaultReport("Document.ERP.Sales.Documents.CreditNote", "");
    EXPECT_EQ(AfxGetDocumentDefaultReport("ERP.Sales.Documents.CreditNote"), "");
}

}  // namespace
