/*
 * Describes the print of a budget credit note and supplies a plain text report for it.
 * DescribeBudgetCreditNote chooses the report and fills in the parameters; when the module's own
 * report is chosen, BudgetFineAnno reads them back by name and writes one output line for each it
 * prints. The report is known to the runner from the construction of a static object until its
 * destruction.
 */
#include "vuvaradezovovuzoviv/batchdocuments/BudgetFineAnnoReport.h"

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbwoormviewer/CWoormInfo.h"
#include "tbwoormviewer/DocumentDefaultReport.h"
#include "tbwoormviewer/ReportRunner.h"

namespace pactbatches {

namespace {

// The names must match those DescribeBudgetCreditNote adds, as they are the link between the two.
// "Later" is passed as well but not printed.
void BudgetFineAnno(ReportRun& run) {
    for (const char* name : {"Customer", "FiscalYear", "Line", "Amount"})
        run.output.push_back(std::string(name) + ": " + run.GetParamText(name));
}

// The report's definition lives while the library is loaded.
struct ReportRegistration {
    ReportRegistration() {
        CReportRunner::Get().RegisterReport(kBudgetFineAnnoReport, &BudgetFineAnno);
    }
    // The runner holds the address of a function in this library, so the entry has to go before
    // the library's code does.
    ~ReportRegistration() { CReportRunner::Get().UnregisterReport(kBudgetFineAnnoReport); }
};
// Nothing refers to this object: its constructor and destructor do the work, and removing it would
// leave the report unregistered.
const ReportRegistration kBudgetFineAnnoDefinition;

}  // namespace

void DescribeBudgetCreditNote(CWoormInfo& info, const std::string& customer, int year,
                              const std::string& line, double amount, bool later) {
    // The company's own report for credit notes when it has one, else the module's.
    const std::string report =
        AfxGetDocumentDefaultReport("Document.ERP.Sales.Documents.CreditNote");
    // An empty name means that no default report is set.
    info.AddReport(report.empty() ? std::string(kBudgetFineAnnoReport) : report);
    // The same five parameters go with either report, so a company's own report can read them
    // under these names.
    info.AddParam("Customer", DataStr(customer));
    info.AddParam("FiscalYear", DataInt(year));
    info.AddParam("Line", DataStr(line));
    info.AddParam("Amount", DataMon(amount));
    info.AddParam("Later", DataBool(later));
}

}  // namespace pactbatches
