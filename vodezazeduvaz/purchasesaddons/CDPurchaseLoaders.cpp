#include "vodezazeduvaz/purchasesaddons/CDPurchaseLoaders.h"

#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/FDBOLForReturnLoading.h"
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

// The first kind of form that matches decides; a form derived from one counts as it. The
// invoice loading form also fills sales documents: only a purchase document takes its command.
void CDPurchaseLoaders::OnGoInBrowseMode() {
    if (dynamic_cast<erp::FDBOLLoading*>(m_pServerDocument)) {
        Notify(ID_RICALCOLO_BOLLE);
    } else if (dynamic_cast<erp::FDInvoiceLoading*>(m_pServerDocument)) {
        if (dynamic_cast<erp::DPurchaseDoc*>(GetTarget())) Notify(ID_RICALCOLO_FATTURE_ACQ);
    } else if (dynamic_cast<erp::FDBOLForReturnLoading*>(m_pServerDocument)) {
        Notify(ID_RICALCOLO_RETURN_SUPP);
    }
}

void CDPurchaseLoaders::OnAfterBatchExecute() {
    if (dynamic_cast<erp::FDBillOfLadingToInvoiceLoading*>(m_pServerDocument))
        Notify(ID_RICALCOLO_EVASIONE_MULTIPLA);
}

CAbstractFormDoc* CDPurchaseLoaders::GetTarget() const {
    const auto* form = dynamic_cast<erp::FDDocumentsLoading*>(m_pServerDocument);
    return form ? form->GetAttachedDocument() : nullptr;
}

// Sent, not posted: the target has recalculated before the form goes on.
void CDPurchaseLoaders::Notify(UINT command) const {
    CAbstractFormDoc* target = GetTarget();
    if (!target) return;
    CCmdTarget* frame = target->GetMasterFrame();
    AfxSendCommand(frame ? frame : static_cast<CCmdTarget*>(target), command);
}

}  // namespace cratespurchaseshooks
