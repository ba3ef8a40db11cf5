#pragma once
// Quantity, packs and pallets of a sales-side document line, from the item's units of
// measure: the conversion factor between two units, the quantity from the packs, the
// pallets a number of packs fills and the packs on a number of pallets. Pallet and pack
// arithmetic counts a remainder within the quantity epsilon as none, and a pallet unit
// without packs per pallet never divides.
#include <optional>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

class CAbstractFormDoc;

namespace hubparts {

class EmptiesLookups;
struct GridLine;

class TB_EXPORT LineQuantities {
public:
    // Readers work on the document's session (the company's when null); with `lookups` the
    // items, units, goods data and excise are read through them.
    explicit LineQuantities(CAbstractFormDoc* document, EmptiesLookups* lookups = nullptr);

    // Whole pallets that `packs` fill at `packsPerPallet` a pallet, rounded up; 0 when a
    // pallet holds no pack.
    static double PalletsForPacks(double packs, double packsPerPallet);
    // The pallets of a line whose pallet unit was just chosen: one, or with automatic pallets
    // as many as more than one pack fill; a unit that holds no pack keeps the one pallet.
    static double PalletsOfChosenUnit(int packs, bool palletAuto, double packsPerPallet);
    // Whole packs on `pallets` pallets of `packsPerPallet`, the fraction of a pack dropped;
    // empty when they pass what a line's pack count holds (2,147,483,647 either way).
    static std::optional<int> PacksOnPallets(double pallets, double packsPerPallet);

    // The number of to-units in one from-unit of the item, by the item's one conversion
    // between its units (a pallet's packs per pallet take no part in it); a unit the item does
    // not have, or one that does not convert, counts as one base unit.
    double PacksToUoMFactor(const DataStr& item, const DataStr& fromUoM, const DataStr& toUoM);
    void DoBaseQuantity(const DataStr& item, const DataStr& packsUoM, const DataInt& packs,
                        const DataStr& lineUoM, DataQty& quantity, int packsAuto);
    // False, and the pallets unchanged, when nothing was computed.
    bool DoQuantity(const DataStr& item, const DataInt& packs, const DataStr& palletUoM,
                    const DataBool& palletAuto, DataQty& pallets);
    // True when the pallet unit is one of the item's (the packs then follow the pallets
    // when the pallets are automatic). False, and the packs unchanged, also when the packs
    // would pass what a line holds (TakesPallets says why).
    bool DoNrPedane(const DataStr& item, const DataStr& palletUoM, const DataBool& palletAuto,
                    const DataQty& pallets, DataInt& packs);
    // Whether a line whose packs follow its pallets can take `pallets` pallets of the unit:
    // false, with the reason (the column named) among the document's messages, when their
    // packs would pass what a line's pack count holds. A count is never capped instead: the
    // line's packs would no longer be those of its pallets.
    bool TakesPallets(const DataStr& item, const DataStr& palletUoM, const DataBool& palletAuto,
                      const DataQty& pallets);
    // For a client document's OnValueTyped: TakesPallets when `typed` is the pallet count of
    // the line, true for any other value.
    bool TakesTypedPallets(const GridLine& line, const DataObj* typed);
    void PreparaLinePerGestioneVuoti(const DataEnum& lineType, const DataStr& item,
                                     DataQty& quantity, DataInt& packs, DataStr& packsUoM);
    void CalculatePesiVolumi(const DataStr& item, const DataStr& lineUoM, const DataQty& quantity,
                             const DataStr& packingUoM, DataInt& packs);
    // The item's excise charges per base unit; all 0 when it is not subject to excise.
    void LoadExcise(const DataStr& item, DataMon& inlandDuty, DataMon& markState, DataMon& conai,
                    DataMon& transport);

private:
    static double PacksToUoMFactor(EmptiesLookups& lookups, const DataStr& item,
                                   const DataStr& fromUoM, const DataStr& toUoM);
    // The from-unit's base factor over the to-unit's; one that has none counts as 1.
    static double FactorBetween(std::optional<double> from, std::optional<double> to);

    CAbstractFormDoc* m_pDocument;
    EmptiesLookups* m_pLookups;
};

}  // namespace hubparts
