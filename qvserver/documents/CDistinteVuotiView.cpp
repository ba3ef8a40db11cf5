/*
 * Links the header of a bill to its record in the DDistinteVuoti document and adds the tab manager
 * that holds the lines. The code field also gets the document's lookup.
 */
#include "qvserver/documents/CDistinteVuotiView.h"

#include "qvserver/documents/CDistinteVuotiTabber.h"
#include "qvserver/documents/DDistinteVuoti.h"
#include "qvserver/documents/DepositFormat.h"
#include "tbgenlib/ParsedControls.h"

namespace hubforms {

IMPLEMENT_DYNCREATE(CDistinteVuotiView, CMasterFormView)

void CDistinteVuotiView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DDistinteVuoti*>(GetUiDocument());
    hubtables::TDistinteVuoti* distinta = document ? document->GetDistinteVuoti() : nullptr;
    // This return also skips the tab manager, so without a record the form has neither header
    // links nor tabs.
    if (!distinta) return;
    AddLink(IDC_DISTINTA_BOM, "QV_SaleEmptyBOM_EmptyBOM", distinta, &distinta->EmptyBOM,
            RUNTIME_CLASS(CStrEdit), document->GetHKLDistinta());
    AddLink(IDC_DISTINTA_DESCRIPTION, "QV_SaleEmptyBOM_Description", distinta,
            &distinta->Description, RUNTIME_CLASS(CStrEdit));
    // The two totals use static controls, unlike the edit fields above, and get the same deposit
    // format as the unit values in the lines.
    AttachDepositFormat(AddLink(IDC_DISTINTA_MARKET_LIST_VALUE, "QV_SaleEmptyBOM_MarketListValue",
                                distinta, &distinta->MarketListValue, RUNTIME_CLASS(CMoneyStatic)));
    AttachDepositFormat(AddLink(IDC_DISTINTA_DEPOSIT_VALUE, "QV_SaleEmptyBOM_DepositValue",
                                distinta, &distinta->DepositValue, RUNTIME_CLASS(CMoneyStatic)));
    AddTabManager(IDC_DISTINTA_TABBER, RUNTIME_CLASS(CDistinteVuotiTabber), "DistinteVuoti");
}

}  // namespace hubforms
