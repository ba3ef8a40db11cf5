// The document's recalculation after the host's loaders brought lines from orders, bills of
// lading or invoices into it.
#include "erp/purchases/DCreditNotes.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CCommandBus.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseDoc.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"

namespace cratespurchaseshooks {

// The shared sequence for orders and bills of lading. The manual containers go onto the grid after
// its rebuild, and the totals come after both, so they count what was carried over. Without
// parameters the pallet step is skipped and the rest still runs.
void CDPurchaseDoc::RicalcoloPerImportazione(SeldocumentType kind) {
    m_SelDocumentType = kind;
    RicalcoloVuoti();
    RiportaVuotiManuali(kind);
    const cratestables::TVodezAzeduvazDefault* params = GetParameters();
    if (params && params->PalletManagement) m_Lines.RicalcolaQtaPallet();
    CalcolaTotaliVuoti();
    OnPrepareAuxData();
    m_Lines.RicalcolaAccisa(true);
}

void CDPurchaseDoc::RicalcoloPerImportazioneOrdine() {
    RicalcoloPerImportazione(SelImportazioneOrdine);
    ImportNotice();
}

// Unlike the order import, the rows are reloaded first, so the rebuild works on the lines the
// bills have just brought.
void CDPurchaseDoc::RicalcoloPerImportazioneBolle() {
    ReloadRows();
    RicalcoloPerImportazione(SelImportazioneBolle);
    ImportNotice();
}

// Only a credit note takes the invoice's containers; any document takes its excise.
void CDPurchaseDoc::RicalcoloPerImportazioneFattureAcq() {
    m_SelDocumentType = SelImportazioneFattureAcq;
    if (m_pServerDocument && m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DCreditNotes))) {
        RicalcoloVuoti();
        RiportaVuotiManuali(SelImportazioneFattureAcq);
        const cratestables::TVodezAzeduvazDefault* params = GetParameters();
        if (params && params->PalletManagement) m_Lines.RicalcolaQtaPallet();
        CalcolaTotaliVuoti();
        OnPrepareAuxData();
    }
    m_Lines.RicalcolaAccisa(true);
    ImportNotice();
}

// The grid is rebuilt once for the whole run, then each selected bill adds its manual containers.
// When multiple fulfilment is not available nothing is touched, not even the view.
void CDPurchaseDoc::RicalcoloPerEvasioneMultipla() {
    const erp::DPurchaseDoc* document = GetPurchaseDoc();
    if (!document || !document->GetMultipleFulfilment().IsAvailable()) return;
    RicalcoloVuoti();
    const auto& rows = document->GetMultipleFulfilment().GetRows();
    // The rows are taken from last to first: with the first and third of three selected, the third
    // is carried over before the first.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (!row->selected) continue;
        m_SelDocumentType = SelImportazioneBolle;
        RiportaVuotiManuali(SelImportazioneBolle, row->sourceId, row->sourceType);
    }
    const cratestables::TVodezAzeduvazDefault* params = GetParameters();
    if (params && params->PalletManagement) m_Lines.RicalcolaQtaPallet();
    CalcolaTotaliVuoti();
    OnPrepareAuxData();
    m_Lines.RicalcolaAccisa(true);
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
    // Posted, where ImportNotice calls OnImportMessage directly: the message waits in the queue
    // until this recalculation has returned. The document takes the command itself when it has no
    // frame.
    if (GetRowCount() > 0 && params && !params->DisableImportMsg && m_pServerDocument) {
        CCmdTarget* frame = m_pServerDocument->GetMasterFrame();
        AfxPostCommand(frame ? frame : static_cast<CCmdTarget*>(m_pServerDocument),
                       ID_IMPORT_ACQ_MESSAGE);
    }
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

// Missing parameters silence the message just as DisableImportMsg does, but the view is refreshed
// either way.
void CDPurchaseDoc::ImportNotice() {
    const cratestables::TVodezAzeduvazDefault* params = GetParameters();
    if (GetRowCount() > 0 && params && !params->DisableImportMsg) OnImportMessage();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

}  // namespace cratespurchaseshooks
