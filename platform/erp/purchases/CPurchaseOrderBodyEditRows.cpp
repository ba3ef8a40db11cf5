#include "erp/purchases/CPurchaseOrderBodyEditRows.h"

#include "erp/purchases/DBTPurchaseOrdDetails.h"
#include "erp/purchases/DPurchaseOrder.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseOrderBodyEditRows, CBodyEdit)

void CPurchaseOrderBodyEditRows::Customize() {
    auto* lines = dynamic_cast<DBTPurchaseOrdDetails*>(GetRows());
    if (!lines) return;
    TPurchaseOrdDetails* line = lines->GetPrototype();
    using namespace purchase_order_ids;
    AddColumn("Line", "Line", 0, IDC_PO_LINE, &line->Line, RUNTIME_CLASS(CIntStatic));
    AddColumn("Item", "Item", 0, IDC_PO_ITEM, &line->Item, RUNTIME_CLASS(CStrEdit));
    AddColumn("Description", "Description", 0, IDC_PO_DESCRIPTION, &line->Description,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("Qty", "Quantity", 0, IDC_PO_QTY, &line->Qty, RUNTIME_CLASS(CQuantityEdit));
    AddColumn("UnitValue", "Unit value", 0, IDC_PO_UNIT_VALUE, &line->UnitValue,
              RUNTIME_CLASS(CMoneyEdit));
    AddColumn("PurchaseType", "Type of purchase", 0, IDC_PO_TYPE, &line->PurchaseType,
              RUNTIME_CLASS(CEnumCombo));
    AddColumn("LineAmount", "Amount", 0, IDC_PO_AMOUNT, &line->LineAmount,
              RUNTIME_CLASS(CMoneyStatic));
}

}  // namespace erp
