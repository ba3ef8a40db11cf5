/*
 * Recalculates the weights and volumes of a sale document's lines before it is saved, with the
 * same line calculation that sale orders use. OnAttachData keeps the typed host;
 * OnBeforeOkTransaction then calculates, refreshes the view and lets the save go on.
 */
#include "roviradavorov/salesaddons/CDCalculateWeight.h"

#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "roviradavorov/dbl/LineWeights.h"
#include "tbgeneric/ReleaseAssert.h"

namespace haulsaleshooks {

IMPLEMENT_DYNCREATE(CDCalculateWeight, CClientDoc)

CDCalculateWeight::CDCalculateWeight() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
}

bool CDCalculateWeight::OnAttachData() {
    TB_ASSERT(m_pServerDocument && m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DSaleDoc)),
              "CDCalculateWeight::OnAttachData");
    // A host of another class leaves the pointer null, and the later calls test for that.
    m_pDocument = dynamic_cast<erp::DSaleDoc*>(m_pServerDocument);
    return true;
}

bool CDCalculateWeight::OnBeforeOkTransaction() {
    CalculateWeight();
    if (m_pDocument) m_pDocument->UpdateDataView();
    return true;
}

void CDCalculateWeight::CalculateWeight() {
    // When there is no unit net weight to work from, the lines keep the weights they have.
    if (!m_pDocument || !haultables::HasUnitNetWeight()) return;
    hubtables::TRCalicoreDefault parameters(m_pDocument);
    parameters.FindRecord();
    const hubtables::TCalicoreDefault* params = parameters.GetRecord();
    // Pallet weights count only when pallet management is on as well.
    const bool palletWeights = params->PalletManagement && params->IsPalletWeight;
    if (erp::DBTSaleDocDetail* lines = m_pDocument->GetLinesDBT())
        haultables::CalculateLinesWeights<erp::TSaleDocDetail, hubtables::TSaleDocDetailAddOn>(
            m_pDocument, *lines, palletWeights);
}

}  // namespace haulsaleshooks
