#include "vodezazeduvaz/purchasesaddons/CDPurchaseLoaders.h"

#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/FDBOLLoading.h"
#include "erp/purchases/FDBillOfLadingToInvoiceLoading.h"
#include "erp/sales/FDInvoiceLoading.h"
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

// The first kind of form that matches decides; a form derived from one counts as it.
void CDPurchaseLoaders::OnGoInBrowseMode() {
    if (dynamic_cast<erp::FDBOLLoading*>(m_pServerDocument))
        Notify(ID_RICALCOLO_BOLLE);
    else if (dynamic_cast<erp::FDInvoiceLoading*>(m_pServerDocument))
        Notify(ID_RICALCOLO_FATTURE_ACQ);
}

void CDPurchaseLoaders::OnAfterBatchExecute() {
    if (dynamic_cast<erp::FDBillOfLadingToInvoiceLoading*>(m_pServerDocument))
        Notify(ID_RICALCOLO_EVASIONE_MULTIPLA);
}

// Sent, not posted: the target has recalculated before the form goes on. Only a purchase
// document takes it (the invoice loading form also fills sales documents).
void CDPurchaseLoaders::Notify(UINT command) const {
    const auto* form = dynamic_cast<erp::FDDocumentsLoading*>(m_pServerDocument);
    auto* target = form ? dynamic_cast<erp::DPurchaseDoc*>(form->GetAttachedDocument()) : nullptr;
    if (!target) return;
    CCmdTarget* frame = target->GetMasterFrame();
    AfxSendCommand(frame ? frame : static_cast<CCmdTarget*>(target), command);
}

}  // namespace cratespurchaseshooks
