#include "vodezazeduvaz/purchaseordersaddons/CDPurchaseOrdLoaders.h"

#include "erp/sales/FDSaleOrderLoading.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CCommandBus.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/purchaseordersaddons/PurchaseOrdersIds.h"

namespace cratespurchaseordershooks {

IMPLEMENT_DYNCREATE(CDPurchaseOrdLoaders, CClientDoc)

CDPurchaseOrdLoaders::CDPurchaseOrdLoaders() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
}

// Sent, not posted: the target has recalculated before the loader goes on.
void CDPurchaseOrdLoaders::OnGoInBrowseMode() {
    const auto* loader = dynamic_cast<erp::FDSaleOrderLoading*>(m_pServerDocument);
    CAbstractFormDoc* target = loader ? loader->GetAttachedDocument() : nullptr;
    if (!target) return;
    CCmdTarget* frame = target->GetMasterFrame();
    AfxSendCommand(frame ? frame : static_cast<CCmdTarget*>(target), ID_SALE_ORDERS_LOADED);
}

}  // namespace cratespurchaseordershooks
