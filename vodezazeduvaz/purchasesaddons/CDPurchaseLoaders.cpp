#include "vodezazeduvaz/purchasesaddons/CDPurchaseLoaders.h"

#include "erp/purchases/FDBOLForReturnLoading.h"
#include "erp/purchases/FDBOLLoading.h"
#include "erp/purchases/FDBillOfLadingToInvoiceLoading.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CCommandBus.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"

namespace cratespurchaseshooks {

IMPLEMENT_DYNCREATE(CDPurchaseLoaders, CClientDoc)

CDPurchaseLoaders::CDPurchaseLoaders() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
}

CDPurchaseLoaders::~CDPurchaseLoaders() = default;

// A form derived from the bills of lading's counts as it.
void CDPurchaseLoaders::OnGoInBrowseMode() {
    if (dynamic_cast<erp::FDBOLLoading*>(m_pServerDocument))
        Notify(ID_RICALCOLO_BOLLE);
    else if (dynamic_cast<erp::FDBOLForReturnLoading*>(m_pServerDocument))
        Notify(ID_RICALCOLO_RETURN_SUPP);
}

void CDPurchaseLoaders::OnAfterBatchExecute() {
    if (dynamic_cast<erp::FDBillOfLadingToInvoiceLoading*>(m_pServerDocument))
        Notify(ID_RICALCOLO_EVASIONE_MULTIPLA);
}

// Sent, not posted: the target has recalculated before the form goes on.
void CDPurchaseLoaders::Notify(UINT command) const {
    const auto* form = dynamic_cast<erp::FDPurchaseDocsLoading*>(m_pServerDocument);
    CAbstractFormDoc* target = form ? form->GetAttachedDocument() : nullptr;
    if (!target) return;
    CCmdTarget* frame = target->GetMasterFrame();
    AfxSendCommand(frame ? frame : static_cast<CCmdTarget*>(target), command);
}

}  // namespace cratespurchaseshooks
