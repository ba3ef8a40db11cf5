/*
 * Tells a document that lines have just been loaded into it. When the loader enters browse mode,
 * its type decides both the attached document to notify and the command to send. The command goes
 * through that document's master frame, or straight to the document when it has no frame.
 */
#include "vodezazeduvaz/purchaseordersaddons/CDPurchaseOrdLoaders.h"

#include "erp/purchases/FDPurchaseOrderLoading.h"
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
    CAbstractFormDoc* target = nullptr;
    UINT command = 0;
    if (const auto* sales = dynamic_cast<erp::FDSaleOrderLoading*>(m_pServerDocument)) {
        target = sales->GetAttachedDocument();
        command = ID_SALE_ORDERS_LOADED;
    } else if (const auto* orders = dynamic_cast<erp::FDPurchaseOrderLoading*>(m_pServerDocument)) {
        target = orders->GetAttachedDocument();
        command = ID_PURCHASE_ORDER_LOADED;
    }
    // A loader of another type, or one with no document attached, sends nothing.
    if (!target) return;
    CCmdTarget* frame = target->GetMasterFrame();
    AfxSendCommand(frame ? frame : static_cast<CCmdTarget*>(target), command);
}

}  // namespace cratespurchaseordershooks
