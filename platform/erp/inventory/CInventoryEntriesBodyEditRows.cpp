/*
 * Defines the columns of the entry lines grid, binding each to a field of the line record. If the
 * rows are not inventory entry lines, the grid gets no columns from here.
 */
#include "erp/inventory/CInventoryEntriesBodyEditRows.h"

#include "erp/inventory/DBTInventoryEntriesDetail.h"
#include "erp/inventory/InventoryEntriesIds.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CInventoryEntriesBodyEditRows, CBodyEdit)

void CInventoryEntriesBodyEditRows::Customize() {
    auto* lines = dynamic_cast<DBTInventoryEntriesDetail*>(GetRows());
    if (!lines) return;
    // The columns take the addresses of this prototype's fields, so each must point into this same
    // record and not into one of the stored lines.
    TInventoryEntriesDetail* line = lines->GetPrototype();
    AddColumn("Line", "Line", 0, IDC_INVENTORY_LINE_NO, &line->Line, RUNTIME_CLASS(CIntStatic));
    AddColumn("Item", "Item", 0, IDC_INVENTORY_LINE_ITEM, &line->Item, RUNTIME_CLASS(CStrEdit));
    AddColumn("UoM", "Unit of measure", 0, IDC_INVENTORY_LINE_UOM, &line->UoM,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("Qty", "Quantity", 0, IDC_INVENTORY_LINE_QTY, &line->Qty,
              RUNTIME_CLASS(CQuantityEdit));
    AddColumn("UnitValue", "Unit value", 0, IDC_INVENTORY_LINE_UNIT_VALUE, &line->UnitValue,
              RUNTIME_CLASS(CMoneyEdit));
    AddColumn("LineAmount", "Amount", 0, IDC_INVENTORY_LINE_AMOUNT, &line->LineAmount,
              RUNTIME_CLASS(CMoneyEdit));
}

}  // namespace erp
