#pragma once
// The weights and volume of a quantity of an item, from its goods data (given per base unit)
// and the quantity converted to the item's base unit.
#include <optional>

#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Types.h"

class CBaseDocument;

namespace erp {

struct GoodsWeights {
    double net = 0.0;
    double gross = 0.0;
    double volume = 0.0;
};

// None for an item without goods data or a unit that does not convert to its base unit.
std::optional<GoodsWeights> WeightsOf(CBaseDocument* document, const DataStr& item,
                                      const DataStr& uom, const DataQty& quantity);

// A goods line's weights and volume (0 for any other line, an item without goods data or a
// unit that does not convert); `goods` is the goods line type.
template <class Line>
void WeighLine(CBaseDocument* document, Line& line, DWORD goods) {
    line.NetWeight = 0.0;
    line.GrossWeight = 0.0;
    line.GrossVolume = 0.0;
    if (line.LineType.GetValue() != goods) return;
    const std::optional<GoodsWeights> weights = WeightsOf(document, line.Item, line.UoM, line.Qty);
    if (!weights) return;
    line.NetWeight = weights->net;
    line.GrossWeight = weights->gross;
    line.GrossVolume = weights->volume;
}

}  // namespace erp
