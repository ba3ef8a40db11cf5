#pragma once
// The lines a document's deposit total becomes, the same on sales and purchase documents: a
// description line that carries only the print flag, then one service line of the deposit
// item, with the item's description and unit (and its tax code, on lines that keep one).
#include "erp/core/HostEnums.h"
#include "erp/items/TItem.h"
#include "erp/items/TRItems.h"
#include "tbgeneric/DataStr.h"

class CAbstractFormDoc;

namespace hubparts {

template <class Line>
void MakeDepositPrintLine(Line& line, bool noPrint) {
    line.LineType = erp::enums::SaleLineDescriptive;
    line.NoPrint = noPrint;
    line.SetStorable(true);
}

// Whether the line is one MakeDepositPrintLine writes: a description line that describes
// nothing.
template <class Line>
bool IsDepositPrintLine(const Line& line) {
    return line.LineType.GetValue() == erp::enums::SaleLineDescriptive && line.Item.IsEmpty() &&
           line.Description.IsEmpty();
}

// The deposit line of quantity 1, its value still to be set.
template <class Line>
void MakeDepositLine(Line& line, const DataStr& depositItem, CAbstractFormDoc* document) {
    line.LineType = erp::enums::SaleLineService;
    line.Item = depositItem;
    erp::TRItems items(document);
    if (items.FindRecord(depositItem) == TableReader::FOUND) {
        line.Description = items.GetRecord()->Description;
        line.UoM = items.GetRecord()->BaseUoM;
        if constexpr (requires { line.TaxCode; }) line.TaxCode = items.GetRecord()->TaxCode;
    }
    line.Qty = 1.0;
}

}  // namespace hubparts
