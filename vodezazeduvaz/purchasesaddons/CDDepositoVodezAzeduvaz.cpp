/*
 * Attaches a read-only list of storage quantities to a document and opens it in a separate window
 * on command. OnAttachData creates the list, the new and edit transaction hooks reload it through
 * Refresh, and m_pCurrView remembers the open window. A document in unattended mode gets neither
 * list nor window.
 */
#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvaz.h"

#include "erp/sales/CInvoiceDoc.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvazView.h"
#include "vodezazeduvaz/purchasesaddons/DBTDepositoVodezAzeduvaz.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"

namespace cratespurchaseshooks {

IMPLEMENT_DYNCREATE(CDDepositoVodezAzeduvaz, CClientDoc)

CDDepositoVodezAzeduvaz::CDDepositoVodezAzeduvaz() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
    BeginMessageMap().Command(ID_DEPOSITO_VUOTI_ACQ, [this] { OnClientDocMonitorDeposito(); });
}

hubtables::VItemsStorageQty* CDDepositoVodezAzeduvaz::GetStorageVuoti() const {
    return m_pDBT ? m_pDBT->GetStorageVuoti() : nullptr;
}

bool CDDepositoVodezAzeduvaz::OnAttachData() {
    TB_ASSERT(m_pServerDocument && m_pServerDocument->IsKindOf((erp::CInvoiceDoc::GetThisClass())),
              "CDDepositoVodezAzeduvaz::OnAttachData");
    m_pMasterDoc = m_pServerDocument;
    if (!TB_ASSERT(m_pMasterDoc, "CDDepositoVodezAzeduvaz::OnAttachData")) return true;
    if (m_pMasterDoc->IsInUnattendedMode()) return true;
    auto* dbt =
        new DBTDepositoVodezAzeduvaz(RUNTIME_CLASS(hubtables::VItemsStorageQty), m_pMasterDoc);
    // Without a master the client document keeps the block unattached and frees it.
    const bool attached = AttachDBTSlave(dbt);
    // Kept whether or not the block was attached, so a non-null m_pDBT tells that the list exists,
    // not that it has a master.
    m_pDBT = dbt;
    if (attached) dbt->SetReadOnly(true);
    return true;
}

// The result of FindData is not looked at and true is returned on every path, so the list never
// vetoes a new or edit transaction.
bool CDDepositoVodezAzeduvaz::Refresh() {
    if (!m_pMasterDoc || m_pMasterDoc->IsInUnattendedMode() || !m_pDBT) return true;
    m_pDBT->FindData(true);
    m_pMasterDoc->UpdateDataView();
    return true;
}

bool CDDepositoVodezAzeduvaz::OnExtraNewTransaction() {
    return Refresh();
}

bool CDDepositoVodezAzeduvaz::OnExtraEditTransaction() {
    return Refresh();
}

void CDDepositoVodezAzeduvaz::OnClientDocMonitorDeposito() {
    if (!m_pMasterDoc || m_pMasterDoc->IsInUnattendedMode()) return;
    // One window per document: a second command brings the open one forward.
    if (m_pCurrView) {
        if (CBaseFrame* frame = m_pCurrView->GetFrame()) frame->ActivateFrame();
        return;
    }
    // The view also registers itself in OnInitialUpdate and its destructor clears the pointer,
    // after which the next command opens a new window.
    m_pCurrView = m_pMasterDoc->CreateSlaveView(
        RUNTIME_CLASS(CDDepositoVodezAzeduvazView),
        SourceStrings::Load("CDDepositoVodezAzeduvaz", "Deposito Vuoti Acquisti"),
        m_pMasterDoc->GetRuntimeClass(), "");
}

}  // namespace cratespurchaseshooks
