/*
 * Recalculates the weights and volumes of a sale order's lines just before the order is saved.
 * OnAttachData keeps the typed host, OnBeforeOkTransaction calls CalculateWeight on it and then
 * refreshes the view, so the screen shows the figures being stored.
 */
#include "roviradavorov/saleordersaddons/CDSaleOrdCalculateWeight.h"

#include "erp/sales/DBTSaleOrdDetails.h"
#include "erp/sales/DSalesOrder.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "qvserver/dbl/TSaleOrdDetailsAddOn.h"
#include "roviradavorov/dbl/LineWeights.h"
#include "tbgeneric/ReleaseAssert.h"

namespace haulsaleordershooks {

IMPLEMENT_DYNCREATE(CDSaleOrdCalculateWeight, CClientDoc)

CDSaleOrdCalculateWeight::CDSaleOrdCalculateWeight() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
}

bool CDSaleOrdCalculateWeight::OnAttachData() {
    TB_ASSERT(m_pServerDocument && m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DSalesOrder)),
              "CDSaleOrdCalculateWeight::OnAttachData");
    m_pDocument = dynamic_cast<erp::DSalesOrder*>(m_pServerDocument);
    return true;
}

bool CDSaleOrdCalculateWeight::OnBeforeOkTransaction() {
    CalculateWeight();
    if (m_pDocument) m_pDocument->UpdateDataView();
    return true;
}

void CDSaleOrdCalculateWeight::CalculateWeight() {
    // When there is no unit net weight to work from, lines and totals both keep the values they
    // have.
    if (!m_pDocument || !haultables::HasUnitNetWeight()) return;
    hubtables::TRCalicoreDefault parameters(m_pDocument);
    parameters.FindRecord();
    const hubtables::TCalicoreDefault* params = parameters.GetRecord();
    // Both switches are needed: with pallet management off, IsPalletWeight has no effect.
    const bool palletWeights = params->PalletManagement && params->IsPalletWeight;
    if (erp::DBTSaleOrdDetails* lines = m_pDocument->GetLinesDBT())
        haultables::CalculateLinesWeights<erp::TSaleOrdDetails, hubtables::TSaleOrdDetailsAddOn>(
            m_pDocument, *lines, palletWeights);
    // Comes after the lines, because the totals are to follow the new line weights.
    m_pDocument->CalculateTotalsGoods();
}

}  // namespace haulsaleordershooks
