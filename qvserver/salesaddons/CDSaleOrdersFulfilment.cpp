/*
 * Links the fulfilment batch to the empties grid of the document it is producing. An event manager
 * is attached at start-up; for each fulfilled line the grid is looked up through the batch's
 * current document, marked, and told to update its branch storage.
 */
#include "qvserver/salesaddons/CDSaleOrdersFulfilment.h"

#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/BDSaleOrdersFulfilment.h"
#include "erp/sales/DSaleDoc.h"
#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"
#include "qvserver/salesaddons/COrdFulfilmentEventMng.h"

namespace hubsaleshooks {

IMPLEMENT_DYNCREATE(CDSaleOrdersFulfilment, CClientDoc)

CDSaleOrdersFulfilment::CDSaleOrdersFulfilment() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
}

bool CDSaleOrdersFulfilment::OnAttachData() {
    Attach(new COrdFulfilmentEventMng(this));
    return true;
}

// Looked up at each call and not kept, since the batch's document can change. A missing link
// anywhere in the chain gives null.
CDSalesGrigliaVuoti* CDSaleOrdersFulfilment::ProducedGrid() const {
    const auto* batch = dynamic_cast<const erp::BDSaleOrdersFulfilment*>(m_pServerDocument);
    erp::ADMSaleDocObj* adm = batch ? batch->GetADMDocument() : nullptr;
    CAbstractFormDoc* document = adm ? adm->GetDocument() : nullptr;
    return document ? dynamic_cast<CDSalesGrigliaVuoti*>(
                          document->GetClientDoc(RUNTIME_CLASS(CDSalesGrigliaVuoti)))
                    : nullptr;
}

void CDSaleOrdersFulfilment::OnSaleOrderLineFulfillment(SqlRecord* /*line*/) {
    CDSalesGrigliaVuoti* grid = ProducedGrid();
    if (!grid) return;
    grid->SetFromFulfilment(1);
    // The storage the branch's empties go to, as a change of the ship-to branch sets it.
    grid->DoSedeChanged();
}

}  // namespace hubsaleshooks
