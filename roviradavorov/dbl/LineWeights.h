#pragma once
// The weights and volume of a document line from the item's comparable units of measure: the
// line's packs times the unit's net weight (TItemsCompUoMAddOn), gross weight and gross volume,
// or, when weights follow the pallet, its pallets times the pallet unit's. A unit value that is
// empty leaves the line's value as it was.
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

class CBaseDocument;

namespace haultables {

struct LineWeights {
    // What the line carries.
    const DataStr* item = nullptr;
    const DataStr* packsUoM = nullptr;
    const DataQty* packs = nullptr;
    const DataStr* pallet = nullptr;
    const DataQty* pallets = nullptr;
    // What it gets.
    DataQty* netWeight = nullptr;
    DataQty* grossWeight = nullptr;
    DataQty* grossVolume = nullptr;
};

// Whether the loaded libraries give comparable units their net weight: without it nothing is
// calculated.
TB_EXPORT bool HasUnitNetWeight();

// A line without packs unit, or whose packs unit is not a unit of its item, is left as it
// is. With `palletWeights` (pallets managed and weights by pallet) a line with a pallet unit of
// its item takes the pallet's values over the packs' ones. True when the line was calculated.
TB_EXPORT bool CalculateLineWeights(CBaseDocument* document, const LineWeights& line,
                                    bool palletWeights);

// Every line of `lines` (records of `Line`, with the item and packs columns of the host's sales
// lines) that carries the extra set `AddOn` (with Pallet and PalletNo).
template <class Line, class AddOn>
void CalculateLinesWeights(CBaseDocument* document, const DBTSlaveBuffered& lines,
                           bool palletWeights) {
    for (int i = 0; i < lines.GetSize(); ++i) {
        auto* line = dynamic_cast<Line*>(lines.GetRow(i));
        const auto* extra = line ? AddOnFieldsOf<AddOn>(line) : nullptr;
        if (!extra) continue;
        CalculateLineWeights(
            document,
            {&line->Item, &line->PacksUoM, &line->Packs, &extra->Pallet, &extra->PalletNo,
             &line->NetWeight, &line->GrossWeight, &line->GrossVolume},
            palletWeights);
    }
}

}  // namespace haultables
