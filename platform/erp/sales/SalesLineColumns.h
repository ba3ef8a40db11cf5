#pragma once
// The columns that the lines grids of sales documents, sale orders and quotations share, each
// grid with its own control ids; the columns are named after the line record's members.
#include "erp/core/CPackCountEdit.h"
#include "erp/sales/SalesControlIds.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/ParsedControls.h"

class HotKeyLinkObj;

namespace erp {

template <class TLine>
void AddSalesLineColumns(CBodyEdit& grid, TLine& line, const ids::LineColumnIds& id,
                         HotKeyLinkObj* itemLookup) {
    grid.AddColumn("Line", "Line", 0, id.line, &line.Line, RUNTIME_CLASS(CIntStatic));
    grid.AddColumn("LineType", "Type", 0, id.lineType, &line.LineType, RUNTIME_CLASS(CEnumCombo));
    grid.AddColumn("Item", "Item", 0, id.item, &line.Item, RUNTIME_CLASS(CStrEdit), itemLookup);
    grid.AddColumn("Description", "Description", 0, id.description, &line.Description,
                   RUNTIME_CLASS(CStrEdit));
    grid.AddColumn("UoM", "UoM", 0, id.uom, &line.UoM, RUNTIME_CLASS(CStrEdit));
    // A line delivers what it counts: a negative quantity or number of packs is no count.
    grid.AddColumn("Qty", "Quantity", 0, id.qty, &line.Qty, RUNTIME_CLASS(CQuantityEdit))
        ->GetParsedCtrl()
        ->SetCtrlMinValue(0);
    grid.AddColumn("UnitValue", "Unit value", 0, id.unitValue, &line.UnitValue,
                   RUNTIME_CLASS(CMoneyEdit));
    grid.AddColumn("DiscountFormula", "Discount", 0, id.discount, &line.DiscountFormula,
                   RUNTIME_CLASS(CStrEdit));
    grid.AddColumn("NetPrice", "Net price", 0, id.netPrice, &line.NetPrice,
                   RUNTIME_CLASS(CMoneyStatic));
    grid.AddColumn("TaxableAmount", "Amount", 0, id.amount, &line.TaxableAmount,
                   RUNTIME_CLASS(CMoneyStatic));
    // Nor a count past what the lines' arithmetic holds.
    grid.AddColumn("Packs", "Packs", 0, id.packs, &line.Packs, RUNTIME_CLASS(CPackCountEdit))
        ->GetParsedCtrl()
        ->SetCtrlMinValue(0);
    grid.AddColumn("PacksUoM", "Packs UoM", 0, id.packsUoM, &line.PacksUoM,
                   RUNTIME_CLASS(CStrEdit));
}

}  // namespace erp
