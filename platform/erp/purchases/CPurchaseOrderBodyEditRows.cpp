/*
 * Builds the line grid of the purchase orders. Each column joins a control to a field of the line
 * table's prototype record, under the name of that field. Unlike the common grid of the purchase
 * documents, it has the supplier and the packs on each line.
 */
#include "erp/purchases/CPurchaseOrderBodyEditRows.h"

#include "erp/core/CPackCountEdit.h"
#include "erp/purchases/DBTPurchaseOrdDetails.h"
#include "erp/purchases/PurchaseOrderIds.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseOrderBodyEditRows, CBodyEdit)

void CPurchaseOrderBodyEditRows::Customize() {
    auto* lines = dynamic_cast<DBTPurchaseOrdDetails*>(GetRows());
    // The columns depend on the order lines' prototype, so over other rows none are added.
    if (!lines) return;
    TPurchaseOrdDetails* line = lines->GetPrototype();
    using namespace purchase_order_ids;
    // Shown only, like the line amount at the end.
    AddColumn("Line", "Line", 0, IDC_PO_LINE, &line->Line, RUNTIME_CLASS(CIntStatic));
    AddColumn("LineType", "Line type", 0, IDC_PO_LINE_TYPE, &line->LineType,
              RUNTIME_CLASS(CEnumCombo));
    // A plain text field: no lookup is passed for the item here.
    AddColumn("Item", "Item", 0, IDC_PO_ITEM, &line->Item, RUNTIME_CLASS(CStrEdit));
    AddColumn("Description", "Description", 0, IDC_PO_DESCRIPTION, &line->Description,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("UoM", "UoM", 0, IDC_PO_UOM, &line->UoM, RUNTIME_CLASS(CStrEdit));
    AddColumn("Qty", "Quantity", 0, IDC_PO_QTY, &line->Qty, RUNTIME_CLASS(CQuantityEdit));
    AddColumn("UnitValue", "Unit value", 0, IDC_PO_UNIT_VALUE, &line->UnitValue,
              RUNTIME_CLASS(CMoneyEdit));
    AddColumn("DiscountFormula", "Discount", 0, IDC_PO_DISCOUNT, &line->DiscountFormula,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("PurchaseType", "Type of purchase", 0, IDC_PO_TYPE, &line->PurchaseType,
              RUNTIME_CLASS(CEnumCombo));
    AddColumn("Supplier", "Supplier", 0, IDC_PO_LINE_SUPPLIER, &line->Supplier,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("PacksUoM", "Packs UoM", 0, IDC_PO_PACKS_UOM, &line->PacksUoM,
              RUNTIME_CLASS(CStrEdit));
    // The pack count has its own control class, not the quantity control used above.
    AddColumn("Packs", "Packs", 0, IDC_PO_PACKS, &line->Packs, RUNTIME_CLASS(CPackCountEdit));
    AddColumn("LineAmount", "Amount", 0, IDC_PO_AMOUNT, &line->LineAmount,
              RUNTIME_CLASS(CMoneyStatic));
}

}  // namespace erp
