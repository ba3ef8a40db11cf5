/*
 * Adds an excise column to the price-list grid of the item document. CustomizeBodyEdit reaches the
 * add-on field through the host's price-list client document, its DBT and its record, and adds the
 * column only if the module's parameters ask for it. A null anywhere along that path leaves the
 * grid as it was.
 */
#include "qvserver/itemsaddons/CDItemsPriceLists.h"

#include "erp/items/CDItemsPricesPolicies.h"
#include "erp/items/DItems.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TItemsPriceListAddOn.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "qvserver/itemsaddons/ItemsAddOnsIds.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/ParsedControls.h"

namespace hubitemshooks {

IMPLEMENT_DYNCREATE(CDItemsPriceLists, CClientDoc)

bool CDItemsPriceLists::OnAttachData() {
    // A master of another class gives null here and attaching still succeeds; CustomizeBodyEdit
    // then returns at once.
    m_pMasterDoc = dynamic_cast<erp::DItems*>(GetMasterDocument());
    return true;
}

void CDItemsPriceLists::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    if (!m_pMasterDoc || !bodyEdit) return;
    // Without the host's price lists there is no grid to extend.
    auto* prices = dynamic_cast<erp::CDItemsPricesPolicies*>(
        m_pMasterDoc->GetClientDoc(RUNTIME_CLASS(erp::CDItemsPricesPolicies)));
    erp::DBTItemsPriceLists* dbt = prices ? prices->GetDBTItemsPriceLists() : nullptr;
    erp::TItemsPriceLists* price = dbt ? dbt->GetItemsPriceLists() : nullptr;
    auto* addOn = price ? AddOnFieldsOf<hubtables::TItemsPriceListAddOn>(price) : nullptr;
    hubtables::TRCalicoreDefault parameters(m_pMasterDoc);
    parameters.FindRecord();
    // All three conditions must hold: the right grid, a record with the add-on fields, and
    // IsInlandDuty set in the parameters.
    if (!IsClassNamed(bodyEdit, "CItemsPriceListsBodyEdit") || !addOn ||
        !parameters.GetRecord()->IsInlandDuty)
        return;
    bodyEdit->AddColumn("Accisa", _TB("Con Accisa"), 0, IDC_PRICE_LIST_ACCISA, &addOn->IsInlandDuty,
                        RUNTIME_CLASS(CBoolButton));
}

}  // namespace hubitemshooks
