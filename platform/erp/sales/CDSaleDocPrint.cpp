#include "erp/sales/CDSaleDocPrint.h"

#include <memory>

#include "erp/sales/DSaleDoc.h"
#include "erp/sales/DSaleInvoice.h"
#include "erp/sales/UpdateMngSaleDoc.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTbCommandManager.h"
#include "tbwoormviewer/CFormManager.h"
#include "tbwoormviewer/CWoormInfo.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDSaleDocPrint, CClientDoc)

namespace {
// An invoice says, while its save prints it, that it is printed so (and not only previewed):
// the reports that keep a copy of the printed invoice ask it. Once the print is over it is no
// longer so, whatever else runs its report.
class PrintingOnSave {
public:
    explicit PrintingOnSave(DSaleInvoice* invoice) : m_pInvoice(invoice) {
        if (!m_pInvoice) return;
        m_pInvoice->m_bPrintOnSave = true;
        m_pInvoice->m_bPrintPreview = false;
    }
    ~PrintingOnSave() {
        if (m_pInvoice) m_pInvoice->m_bPrintOnSave = false;
    }
    PrintingOnSave(const PrintingOnSave&) = delete;
    PrintingOnSave& operator=(const PrintingOnSave&) = delete;

private:
    DSaleInvoice* m_pInvoice;
};
}  // namespace

bool CDSaleDocPrint::PrintSaved() {
    auto* document = dynamic_cast<DSaleDoc*>(m_pServerDocument);
    if (!document || !document->GetUpdateManager()->IsChecked(kSaleDocPrintTag)) return true;
    const std::string report = CFormManager(*document).GetReportName();
    auto info = std::make_unique<CWoormInfo>();
    info->AddReport(report);
    if (!document->PrepareReport(info.get())) {
        document->GetMessages()->Add("The document was not printed: its report was refused",
                                     CDiagnostic::TYPE_ERROR);
        return false;
    }
    const PrintingOnSave printing(dynamic_cast<DSaleInvoice*>(document));
    if (AfxGetTbCmdManager()->RunWoormReport(info.release(), document)) return true;
    document->GetMessages()->Add(
        "The document was not printed: the report " + report + " could not be run",
        CDiagnostic::TYPE_ERROR);
    return false;
}

}  // namespace erp
