/*
 * Attaches a read-only list of empties stock to the host sales document and reloads it when the
 * document starts a new or an edit transaction. OnAttachData must run first: it sets the document
 * and list pointers that Refresh and the monitor command test before acting. Batch documents get
 * no list, so for them both do nothing. The window opened by the command shows this same list.
 */
#include "qvserver/components/CDStorageVuoti.h"

#include "erp/sales/CInvoiceDoc.h"
#include "qvserver/components/CDStorageVuotiView.h"
#include "qvserver/components/DBTStorageVuoti.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbges/CAbstractFormDoc.h"

namespace hubparts {

IMPLEMENT_DYNCREATE(CDStorageVuoti, CClientDoc)

CDStorageVuoti::CDStorageVuoti() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
    BeginMessageMap().Command(ID_STORAGE_VUOTI_MONITOR, [this] { OnClientDocMonitorStorage(); });
}

hubtables::VItemsStorageQty* CDStorageVuoti::GetStorageVuoti() const {
    return m_pDBTStorageVuoti ? m_pDBTStorageVuoti->GetStorageVuoti() : nullptr;
}

bool CDStorageVuoti::OnAttachData() {
    TB_ASSERT(m_pServerDocument && m_pServerDocument->IsKindOf((erp::CInvoiceDoc::GetThisClass())),
              "CDStorageVuoti::OnAttachData");
    m_pMasterDoc = m_pServerDocument;
    if (!TB_ASSERT(m_pMasterDoc, "CDStorageVuoti::OnAttachData")) return true;
    if (m_pMasterDoc->IsABatchDocument()) return true;
    auto* dbt = new DBTStorageVuoti(RUNTIME_CLASS(hubtables::VItemsStorageQty), m_pMasterDoc);
    // Without a master the client document keeps the block unattached and frees it.
    const bool attached = AttachDBTSlave(dbt);
    // The pointer is kept even when the list was not attached, so GetStorageVuoti and Refresh
    // still work on it; only an attached list is made read-only.
    m_pDBTStorageVuoti = dbt;
    if (attached) dbt->SetReadOnly(true);
    return true;
}

bool CDStorageVuoti::Refresh() {
    if (!m_pMasterDoc || m_pMasterDoc->IsABatchDocument() || !m_pDBTStorageVuoti) return true;
    // The rows are read before the view is updated, so that the grid shows the new ones.
    m_pDBTStorageVuoti->FindData(true);
    m_pMasterDoc->UpdateDataView();
    return true;
}

bool CDStorageVuoti::OnExtraNewTransaction() {
    return Refresh();
}

bool CDStorageVuoti::OnExtraEditTransaction() {
    return Refresh();
}

void CDStorageVuoti::OnClientDocMonitorStorage() {
    if (!m_pMasterDoc || m_pMasterDoc->IsABatchDocument()) return;
    // Each command opens a window of its own; the document holds it.
    m_pMasterDoc->CreateSlaveView(RUNTIME_CLASS(CDStorageVuotiView),
                                  SourceStrings::Load("CDStorageVuoti", "Storage Vuoti"),
                                  m_pMasterDoc->GetRuntimeClass(), "");
}

}  // namespace hubparts
