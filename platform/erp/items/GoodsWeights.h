#pragma once
// The weights and volume of a quantity of an item, from its goods data (given per base unit)
// and the quantity converted to the item's base unit.
#include <optional>

#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"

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

}  // namespace erp
