/*
 * Weighs a quantity by reading the item's goods data, converting the quantity to the base unit and
 * multiplying the per-unit figures by the result.
 */
#include "erp/items/GoodsWeights.h"

#include "erp/items/ConversionsUoM.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TRItemsGoodsData.h"
#include "tbges/TableReader.h"

namespace erp {

std::optional<GoodsWeights> WeightsOf(CBaseDocument* document, const DataStr& item,
                                      const DataStr& uom, const DataQty& quantity) {
    if (item.IsEmpty()) return std::nullopt;
    TRItemsGoodsData goods(document);
    if (goods.FindRecord(item) != TableReader::FOUND) return std::nullopt;
    ConversionsUoM conversions(document);
    if (!conversions.LoadProporzioni(item)) return std::nullopt;
    DataQty base = quantity;
    // When the unit or the item's base unit is empty, the quantity is taken as already in base
    // units.
    if (!uom.IsEmpty() && !conversions.GetBaseUoM().IsEmpty() &&
        !conversions.ConvertQuantity(uom, conversions.GetBaseUoM(), base))
        return std::nullopt;
    const TItemsGoodsData& perUnit = *goods.GetRecord();
    const double units = base;
    // For 3 boxes of 12 pieces at 0.5 net a piece, units is 36 and the net weight 18.
    return GoodsWeights{perUnit.NetWeight * units, perUnit.GrossWeight * units,
                        perUnit.GrossVolume * units};
}

bool HasGoodsData(CBaseDocument* document, const DataStr& item) {
    TRItemsGoodsData goods(document);
    return !item.IsEmpty() && goods.FindRecord(item) == TableReader::FOUND;
}

}  // namespace erp
