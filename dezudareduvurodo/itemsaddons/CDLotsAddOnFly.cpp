/*
 * Places two labelled cost controls on the quick lot entry view, bound to the lot record's add-on
 * fields, using the document and label texts prepared when the client is attached.
 */
#include "dezudareduvurodo/itemsaddons/CDLotsAddOnFly.h"

#include "dezudareduvurodo/dbl/TLotsAddOn.h"
#include "dezudareduvurodo/itemsaddons/ItemsHooksIds.h"
#include "dezudareduvurodo/itemsaddons/NetCostControls.h"
#include "erp/inventory/DLotsAddOnFly.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"

namespace tradeitemshooks {

IMPLEMENT_DYNCREATE(CDLotsAddOnFly, CClientDoc)

bool CDLotsAddOnFly::OnAttachData() {
    TB_ASSERT(GetMasterDocument(), "m_pMasterDoc");
    TB_ASSERT(
        GetMasterDocument() && GetMasterDocument()->IsKindOf(erp::DLotsAddOnFly::GetThisClass()),
        "GetMasterDocument()->IsKindOf((DLotsAddOnFly::GetThisClass()))");
    // Null when the master is of another type. Attaching still succeeds, and
    // OnBuildDataControlLinks then leaves the view alone.
    m_pMasterDoc = dynamic_cast<erp::DLotsAddOnFly*>(GetMasterDocument());
    // The labels are members because the controls are given their addresses: they must outlive the
    // view's controls, and need their text before the links are built.
    m_CostNetLabel = "Costo netto";
    m_CostNetNetLabel = "Costo netto-netto";
    return true;
}

void CDLotsAddOnFly::OnBuildDataControlLinks(CAbstractFormView* view) {
    if (!view || !m_pMasterDoc ||
        !EqualNoCase(view->GetRuntimeClass()->m_lpszClassName, "CLotsAddOnFlyView"))
        return;
    erp::TLots* lot = m_pMasterDoc->GetLots();
    auto* costs = AddOnFieldsOf<tradetables::TLotsAddOn>(lot);
    // Without the add-on fields there is nothing to bind, so neither label nor control is added.
    if (!costs) return;
    // The names are those of the item's cost controls, although they show the lot's costs.
    AddNetCostPair(*view, lot,
                   {"LastCostNetStatic", IDC_FLY_COST_NET_STATIC, &m_CostNetLabel, "LastCostNet",
                    IDC_FLY_COST_NET, &costs->CostNet, 300, 405});
    AddNetCostPair(*view, lot,
                   {"NextLastCostNetStatic", IDC_FLY_COST_NET_NET_STATIC, &m_CostNetNetLabel,
                    "NextLastCostNet", IDC_FLY_COST_NET_NET, &costs->CostNetNet, 300, 445});
}

}  // namespace tradeitemshooks
