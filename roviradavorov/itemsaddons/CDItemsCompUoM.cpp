/*
 * Adds the net weight as a column of the grid of comparable units on the item document.
 * OnAttachData keeps the host as a typed pointer, and CustomizeBodyEdit goes through it to the
 * units' prototype record and binds the column to that record's add-on field.
 */
#include "roviradavorov/itemsaddons/CDItemsCompUoM.h"

#include "erp/items/DBTComparableUoM.h"
#include "erp/items/DItems.h"
#include "roviradavorov/dbl/TItemsCompUoMAddOn.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/ParsedControls.h"

namespace haulitemshooks {

IMPLEMENT_DYNCREATE(CDItemsCompUoM, CClientDoc)

CDItemsCompUoM::CDItemsCompUoM() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
}

bool CDItemsCompUoM::OnAttachData() {
    TB_ASSERT(m_pServerDocument && m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DItems)),
              "CDItemsCompUoM::OnAttachData");
    m_pDocument = dynamic_cast<erp::DItems*>(m_pServerDocument);
    return true;
}

void CDItemsCompUoM::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    // Grids are told apart by class name, ignoring case; any other grid of the document is left as
    // it is.
    if (!m_pDocument || !bodyEdit ||
        CompareNoCase(bodyEdit->GetRuntimeClass()->m_lpszClassName, "CComparableUoMBodyEdit") != 0)
        return;
    erp::DBTComparableUoM* units = m_pDocument->GetComparableUoMDBT();
    erp::TItemsComparableUoM* unit = units ? units->GetPrototype() : nullptr;
    // Null when the add-on fields are not on the record, and then no column is added.
    auto* weight = unit ? AddOnFieldsOf<haultables::TItemsCompUoMAddOn>(unit) : nullptr;
    if (!weight) return;
    bodyEdit->AddColumn("NetWeight", _TB("Peso Netto"), 0, IDC_NET_WEIGHT, &weight->NetWeight,
                        RUNTIME_CLASS(CQuantityEdit));
}

}  // namespace haulitemshooks
