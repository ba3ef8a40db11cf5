/*
 * Adds two cost columns to the host's lots grid, bound to the add-on fields of the document's lot
 * record, once attaching has found a lots document.
 */
#include "dezudareduvurodo/itemsaddons/CDLots.h"

#include "dezudareduvurodo/dbl/TLotsAddOn.h"
#include "dezudareduvurodo/itemsaddons/ItemsHooksIds.h"
#include "erp/inventory/DLots.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CNAMoneyEdit.h"

namespace tradeitemshooks {

IMPLEMENT_DYNCREATE(CDLots, CClientDoc)

bool CDLots::OnAttachData() {
    TB_ASSERT(GetMasterDocument(), "m_pMasterDoc");
    TB_ASSERT(GetMasterDocument() && GetMasterDocument()->IsKindOf(erp::DLots::GetThisClass()),
              "GetMasterDocument()->IsKindOf((DLots::GetThisClass()))");
    // The method returns true even when this cast gives null; CustomizeBodyEdit then adds no
    // columns and the host's grid stays as it is.
    m_pMasterDoc = dynamic_cast<erp::DLots*>(GetMasterDocument());
    return true;
}

void CDLots::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    if (!bodyEdit || !m_pMasterDoc ||
        !EqualNoCase(bodyEdit->GetRuntimeClass()->m_lpszClassName, "CLotsBodyEdit"))
        return;
    auto* costs = AddOnFieldsOf<tradetables::TLotsAddOn>(m_pMasterDoc->GetLots());
    if (!costs) return;
    // The columns take the addresses of fields in the record's add-on, so that record must live as
    // long as the grid uses them.
    bodyEdit->AddColumn("CostoNetto", SourceStrings::Load("CDLots", "Costo Netto"), 0,
                        IDC_LOTS_COST_NET, &costs->CostNet, RUNTIME_CLASS(CNAMoneyEdit));
    bodyEdit->AddColumn("CostoNetNet", SourceStrings::Load("CDLots", "Costo Netto Netto"), 0,
                        IDC_LOTS_COST_NET_NET, &costs->CostNetNet, RUNTIME_CLASS(CNAMoneyEdit));
}

}  // namespace tradeitemshooks
