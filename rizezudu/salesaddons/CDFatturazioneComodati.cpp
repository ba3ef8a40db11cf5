/*
 * Zeroes the price of note lines that carry the loan reason while the batch collects them into
 * invoices. The message map ties it to two batch commands: defining the header query drops the
 * cached reason, and assigning detail data compares it with the current note.
 */
#include "rizezudu/salesaddons/CDFatturazioneComodati.h"

#include "erp/sales/BDDeferredInvoicing.h"
#include "erp/sales/SalesBatchIds.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "rizezudu/dbl/TRFreeLoanDefault.h"

namespace lendsaleshooks {

IMPLEMENT_DYNCREATE(CDFatturazioneComodati, CClientDoc)

CDFatturazioneComodati::CDFatturazioneComodati() {
    // After the empties hooks, which set a returned line's correction first.
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
    BeginMessageMap()
        .Command(erp::ids::DeferredInvoicingDefineQueryHeaders, [this] { m_LoanReason.reset(); })
        .Command(erp::ids::DeferredInvoicingAssignDataDetails, [this] { OnAssignDataDetails(); });
}

bool CDFatturazioneComodati::OnAttachData() {
    m_pBatch = dynamic_cast<erp::BDDeferredInvoicing*>(GetMasterDocument());
    return true;
}

const DataStr& CDFatturazioneComodati::LoanReason() {
    // An empty reason is cached too, so missing parameters are not searched again for each line.
    if (!m_LoanReason) {
        lendtables::TRFreeLoanDefault reader(m_pBatch);
        m_LoanReason = reader.FindRecord() == TableReader::FOUND
                           ? reader.GetRecord()->DeliveryReason
                           : DataStr();
    }
    return *m_LoanReason;
}

void CDFatturazioneComodati::OnAssignDataDetails() {
    if (!m_pBatch) return;
    const erp::TSaleDoc* note = m_pBatch->GetCurrentHeader();
    erp::TSaleDocDetail* line = m_pBatch->GetCurrentDetail();
    // An empty reason matches nothing; otherwise notes without a reason would be billed at zero.
    if (!note || !line || LoanReason().IsEmpty() || !(note->InventoryReason == LoanReason()))
        return;
    line->UnitValue = 0.0;
    line->DiscountFormula.Clear();
}

}  // namespace lendsaleshooks
