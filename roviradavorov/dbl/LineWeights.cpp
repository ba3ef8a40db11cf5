/*
 * Works out a line's weights and volume by finding its packs unit, then its pallet unit, through
 * one reader, and multiplying the unit's values by the count. The pallet pass runs second, so its
 * values overwrite those of the packs.
 */
#include "roviradavorov/dbl/LineWeights.h"

#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TRItemsComparableUoM.h"
#include "roviradavorov/dbl/TItemsCompUoMAddOn.h"

namespace haultables {

namespace {

// The unit's values times `count`, each only when the unit has it.
void TakeUnitValues(const erp::TItemsComparableUoM& unit, double count, const LineWeights& line) {
    const auto* extra = AddOnFieldsOf<TItemsCompUoMAddOn>(&unit);
    if (extra && !extra->NetWeight.IsEmpty()) *line.netWeight = count * extra->NetWeight;
    if (!unit.GrossWeight.IsEmpty()) *line.grossWeight = count * unit.GrossWeight;
    if (!unit.GrossVolume.IsEmpty()) *line.grossVolume = count * unit.GrossVolume;
}

}  // namespace

bool HasUnitNetWeight() {
    const erp::TItemsComparableUoM unit;
    return unit.GetAddOnFields(RUNTIME_CLASS(TItemsCompUoMAddOn)) != nullptr;
}

bool CalculateLineWeights(CBaseDocument* document, const LineWeights& line, bool palletWeights) {
    if (line.packsUoM->IsEmpty()) return false;
    erp::TRItemsComparableUoM units(document);
    if (units.FindRecord(*line.item, *line.packsUoM) != TableReader::FOUND) return false;
    TakeUnitValues(*units.GetRecord(), *line.packs, line);
    // With 10 packs at gross weight 5 and 2 pallets at 30, the line ends at 60; an empty gross
    // weight on the pallet unit would leave 50.
    if (!palletWeights || !line.pallet || line.pallet->IsEmpty()) return true;
    if (units.FindRecord(*line.item, *line.pallet) == TableReader::FOUND)
        TakeUnitValues(*units.GetRecord(), *line.pallets, line);
    return true;
}

}  // namespace haultables
