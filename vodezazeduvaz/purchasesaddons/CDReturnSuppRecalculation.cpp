// The return's lines calculated again by the host.
#include "erp/sales/CInvoiceDoc.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DReturnToSupplier.h"
#include "erp/sales/TSaleDocDetail.h"
#include "vodezazeduvaz/purchasesaddons/CDReturnSupp.h"

namespace cratespurchaseshooks {

// Takes the lines one by one: a priced line is calculated, then the document's calculations are
// brought up to date and its view refreshed before the next line is read. Without a return or its
// lines nothing happens.
void CDReturnSupp::ReCalculateLine() {
    erp::DReturnToSupplier* document = GetReturn();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!lines) return;
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* line = lines->GetDetail(i);
        // Null rows and line types without a price are passed over, totals included.
        if (!line || !erp::CInvoiceDoc::IsPricedLine(static_cast<DWORD>(line->LineType))) continue;
        document->CalculateLine(line, 1, 0);
        document->InvalidateCalculations(0);
        document->UpdateCalculations(0);
        document->RecalculateDocument();
        document->UpdateDataView();
    }
}

}  // namespace cratespurchaseshooks
