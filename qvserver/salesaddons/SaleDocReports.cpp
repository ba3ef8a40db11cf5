// The module's own layouts of the sales documents that the empties grid switches them to. Each
// prints the document's number and date and its empties rows, read through the grid's
// functions as the report engine reads them, and asks the grid for the PDF copy of a printed
// invoice (only a sale invoice printed at its save answers: the grid keeps the request and
// answers it once the save is done).
#include <string>

#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataInt.h"
#include "tbwoormviewer/FunctionRegistry.h"
#include "tbwoormviewer/ReportRunner.h"

namespace hubsaleshooks {
namespace {

constexpr const char* kSaleDocReports[] = {"Report.Calicore.QVServer.Documents.Invoice",
                                           "Report.Calicore.QVServer.Documents.AccInvoice",
                                           "Report.Calicore.QVServer.Documents.CreditNote",
                                           "Report.Calicore.QVServer.Documents.ReturnCust"};
// More rows than a grid can hold ends the walk all the same.
constexpr int kMostReportRows = 100000;

void SaleDocReport(ReportRun& run) {
    const auto* document = dynamic_cast<const erp::DSaleDoc*>(run.caller);
    const erp::TSaleDoc* header = document ? document->GetHeader() : nullptr;
    if (!header) return;
    const TbHandle context = document->GetContextHandle();
    run.output.push_back("DocNo: " + header->DocNo.GetString());
    run.output.push_back("DocumentDate: " + header->DocumentDate.FormatData());
    for (int row = 1; row <= kMostReportRows; ++row) {
        CFunctionCall empties("__CDGrigliaVuoti_RapportoVuoti", TB_NO_WINDOW, context);
        empties.Param<DataInt>(0) = row;
        empties.Run();
        if (!empties.Result<DataBool>()) break;
        run.output.push_back("Vuoto " + empties.GetParam(1).Str() + ": consegnati " +
                             empties.GetParam(2).Str() + ", resi " + empties.GetParam(3).Str() +
                             ", cauzione " + empties.GetParam(5).Str());
    }
    CFunctionCall copy("__CDGrigliaVuoti_DoPrintPDF", TB_NO_WINDOW, context);
    copy.Run();
}

// The definitions live while the library is loaded.
struct SaleDocReportsRegistration {
    SaleDocReportsRegistration() {
        for (const char* report : kSaleDocReports)
            CReportRunner::Get().RegisterReport(report, &SaleDocReport);
    }
    ~SaleDocReportsRegistration() {
        for (const char* report : kSaleDocReports) CReportRunner::Get().UnregisterReport(report);
    }
};
const SaleDocReportsRegistration kSaleDocReportsDefinition;

}  // namespace
}  // namespace hubsaleshooks
