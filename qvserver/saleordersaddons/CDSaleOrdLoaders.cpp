#include "qvserver/saleordersaddons/CDSaleOrdLoaders.h"

#include "erp/sales/FDCustQuotaLoading.h"
#include "qvserver/saleordersaddons/CDOrdGrigliaVuoti.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CCommandBus.h"

namespace hubsaleordershooks {

IMPLEMENT_DYNCREATE(CDSaleOrdLoaders, CClientDoc)

CDSaleOrdLoaders::CDSaleOrdLoaders() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
}

// Posted, not sent: the order takes the quotation over once the procedure has done its own
// work of going back to browse mode. Loads of other orders leave the order as it is.
void CDSaleOrdLoaders::OnGoInBrowseMode() {
    const auto* procedure = dynamic_cast<const erp::FDCustQuotaLoading*>(m_pServerDocument);
    CAbstractFormDoc* order = procedure ? procedure->GetAttachedDocument() : nullptr;
    CBaseFrame* frame = order ? order->GetMasterFrame() : nullptr;
    if (frame) AfxPostCommand(frame, ID_RICALCOLO_IMPORTAZIONE_OFFERTE);
}

}  // namespace hubsaleordershooks
