#pragma once
// Conversions between the units of measure of an item.
//
// One unit U of the item's comparable units (TItemsComparableUoM) relates to the base unit
// by its quantities: ComparableQty (Q1) of U hold BaseUoMQty (Q2) of the base unit, so one
// U is Q2 / Q1 base units (a Q1 of zero counts as 1); one U holds PacksQty (Q3) packs. A
// unit whose Q2 is zero has no factor: every conversion through it fails, nothing divides
// by it and no quantity becomes 0 by it.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"

class CBaseDocument;

namespace erp {

class ConversionsUoM {
public:
    explicit ConversionsUoM(CBaseDocument* document = nullptr);

    // Loads the item's base unit, its packs unit and its comparable units. False, with
    // nothing loaded, when the item does not exist.
    bool LoadProporzioni(const DataStr& item);
    bool IsLoaded() const { return !m_Item.IsEmpty(); }
    const DataStr& GetItem() const { return m_Item; }
    const DataStr& GetBaseUoM() const { return m_BaseUoM; }
    const DataStr& GetPacksUoM() const { return m_PacksUoM; }

    // Base units in one `uom` of the loaded item: 1 for the base unit; nothing for a unit
    // the item does not have or one without a factor.
    std::optional<double> GetBaseFactor(const DataStr& uom) const;
    // Base units in one unit of these quantities, as every conversion reads them: Q2 / Q1;
    // nothing when Q2 is zero. Readers that keep a unit's quantities elsewhere convert by it.
    static std::optional<double> BaseFactorOf(double comparableQty, double baseUoMQty);
    // Converts `qty` of the loaded item from one of its units to another. A unit converts
    // to itself unchanged, also one the item does not list. False, `qty` untouched, when a
    // unit has no factor.
    bool ConvertQuantity(const DataStr& fromUoM, const DataStr& toUoM, DataQty& qty) const;

    // Every sum and comparison of quantities of one item goes through these two: a quantity is
    // never added to, or set against, one in another unit as it stands.
    // `qty` in `uom` added to `total`, which is kept in `totalUoM`: false, the total untouched,
    // when the two units do not convert (a missing unit converts into nothing).
    bool AddQuantity(DataQty& total, const DataStr& totalUoM, double qty, const DataStr& uom) const;
    // The sign of `a` − `b` (-1, 0 within the quantity epsilon, 1) once `b` is in `a`'s unit;
    // nothing when the units do not convert.
    std::optional<int> CompareQuantities(double a, const DataStr& aUoM, double b,
                                         const DataStr& bUoM) const;

    // The whole packs that hold `qty` of the item in `uom`, rounded up past the quantity
    // epsilon (2.05 pallets of 60 packs are 123 packs, not 122 or 124): by the unit's Q3
    // when it has one, otherwise by converting to the item's packs unit. 0 when neither
    // is possible. The sign follows the quantity.
    double CalculateNoOfPacks(const DataStr& item, const DataStr& uom, double qty);
    // As above, the goods packed in `packingUoM` (a pallet unit of the item): the packs that
    // unit holds (its Q3) count them, once the quantity is converted into it. Without a
    // packing unit, or one without Q3 or factor, as above.
    double CalculateNoOfPacks(const DataStr& item, const DataStr& uom, double qty,
                              const DataStr& packingUoM);

    // The rounding CalculateNoOfPacks applies.
    static double WholePacks(double packs);

private:
    struct Unit {
        double comparableQty;
        double baseUoMQty;
        double packsQty;
    };
    // The queries of a load, prepared at the first and kept for the next items (copies share
    // them).
    struct Readers;
    const Unit* Find(const DataStr& uom) const;
    static std::string Key(const DataStr& uom);

    CBaseDocument* m_pDocument;
    std::shared_ptr<Readers> m_pReaders;
    DataStr m_Item;
    DataStr m_BaseUoM;
    DataStr m_PacksUoM;
    std::map<std::string, Unit> m_Units;
};

}  // namespace erp
