// The return's lines calculated again by the host, and the automatic pallets passed on.
#include "erp/sales/CInvoiceDoc.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DReturnToSupplier.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/components/GridLine.h"
#include "qvserver/components/PalletsNotice.h"
#include "vodezazeduvaz/purchasesaddons/CDReturnSupp.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"

namespace cratespurchaseshooks {

void CDReturnSupp::ReCalculateLine() {
    erp::DReturnToSupplier* document = GetReturn();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!lines) return;
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (!line || !erp::CInvoiceDoc::IsPricedLine(static_cast<DWORD>(line->LineType))) continue;
        document->CalculateLine(line, 1, 0);
        document->InvalidateCalculations(0);
        document->UpdateCalculations(0);
        document->RecalculateDocument();
        document->UpdateDataView();
    }
}

// The pallets become automatic again: the count is passed on as if typed, and its own handler
// works the packs out again from it.
void CDReturnSupp::OnPedaneAutoChanged() {
    hubparts::GridLine line;
    if (!CurrentLine(line) || !line.extras || !*line.extras->palletAuto) return;
    hubparts::NotifyPalletsChanged(m_pServerDocument, erp::ids::SaleDocTabManager,
                                   erp::ids::SaleDocLines, IDC_LINE_PALLET_NO_ACQ);
}

}  // namespace cratespurchaseshooks
