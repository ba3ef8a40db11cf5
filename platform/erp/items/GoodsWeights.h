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

// A line's weights and volume, when what they were weighed from (its item) is gone: weighed
// again, as a new line is, at the save.
template <class Line>
void ForgetLineWeights(Line& line) {
    line.NetWeight.Clear();
    line.GrossWeight.Clear();
    line.GrossVolume.Clear();
}

// The weights and volume of the goods lines among the rows of `lines` (a block whose rows are
// Line records); with `storedOnly`, of the rows a save stores.
template <class Line, class Lines>
GoodsWeights GoodsTotals(const Lines& lines, DWORD goods, bool storedOnly = false) {
    GoodsWeights totals;
    for (int i = 0; i < lines.GetSize(); ++i) {
        const auto* line = dynamic_cast<const Line*>(lines.GetRow(i));
        if (!line || line->LineType.GetValue() != goods || (storedOnly && !line->IsStorable()))
            continue;
        totals.net += line->NetWeight;
        totals.gross += line->GrossWeight;
        totals.volume += line->GrossVolume;
    }
    return totals;
}

// True when the item has goods data (weights and volume per base unit).
bool HasGoodsData(CBaseDocument* document, const DataStr& item);

// As WeighLine, at a save: a line whose item has no goods data keeps the weights it carries
// (typed, or weighed by a library from its own units).
template <class Line>
void WeighSavedLine(CBaseDocument* document, Line& line, DWORD goods) {
    if (HasGoodsData(document, line.Item)) WeighLine(document, line, goods);
}

}  // namespace erp
