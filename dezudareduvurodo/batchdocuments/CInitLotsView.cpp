/*
 * Binds the lot initialisation form to its document: the entry fields, the generate button and the
 * grid of items.
 */
#include "dezudareduvurodo/batchdocuments/CInitLotsView.h"

#include "dezudareduvurodo/batchdocuments/CInitLotsBodyEdit.h"
#include "dezudareduvurodo/batchdocuments/CInitLotsDoc.h"
#include "dezudareduvurodo/batchdocuments/DBTInitLots.h"
#include "dezudareduvurodo/batchdocuments/TradeBatchesIds.h"
#include "erp/core/HKLStorages.h"
#include "tbgenlib/ParsedControls.h"

namespace tradebatches {

IMPLEMENT_DYNCREATE(CInitLotsView, CMasterFormView)

CInitLotsView::CInitLotsView() : CMasterFormView("InizializzazioneLotti", IDD_INIT_LOTS) {}

void CInitLotsView::BuildDataControlLinks() {
    auto* d = dynamic_cast<CInitLotsDoc*>(GetUiDocument());
    // The document creates the grid when it attaches its data, so that must come before the links.
    if (!d || !d->GetGrid()) return;
    AddLink(IDC_IL_LOTTO, "Lotto", nullptr, &d->m_Lotto, RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_IL_DESCR, "m_LottoDescr", nullptr, &d->m_LottoDescr, RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_IL_DEPOSITO, "Deposito", nullptr, &d->m_Deposito, RUNTIME_CLASS(CStrCombo),
            d->GetHKLStorages());
    // The button carries no data; its click reaches the document through the message map, by this
    // same identifier.
    AddLink(IDC_IL_GENERA, "GeneraLotti", nullptr, nullptr, RUNTIME_CLASS(CPushButton));
    AddLink(IDC_IL_GRID, d->GetGrid(), RUNTIME_CLASS(CInitLotsBodyEdit), nullptr, "RigheInitLots");
}

}  // namespace tradebatches
