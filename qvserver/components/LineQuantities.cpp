/*
 * Converts between packs, pallets and line quantities, and fills in a line's packs unit and its
 * item's excise. The static helpers do the arithmetic, while the other methods read the item's
 * units and decide whether a result may be written. DoQuantity goes from packs to pallets and
 * DoNrPedane from pallets to packs, both through the packs one pallet unit holds. Conversion
 * factors, goods data and excise come from the lookups object when one was given, otherwise from
 * readers opened on the document; the pallet units are read through the document in either case.
 */
#include "qvserver/components/LineQuantities.h"

#include <climits>
#include <cmath>
#include <optional>

#include "erp/core/HostEnums.h"
#include "erp/items/ConversionsUoM.h"
#include "erp/items/TRItemsComparableUoM.h"
#include "erp/items/TRItemsGoodsData.h"
#include "qvserver/components/EmptiesLookups.h"
#include "qvserver/components/GridLine.h"
#include "tbgeneric/CMessages.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/TRAccisaArticolo.h"

namespace hubparts {

namespace {
bool IsSet(const DataQty& quantity) {
    return !quantity.IsEmpty();
}

// The grids' column of the pallet count, as the user sees it.
constexpr const char* kPalletsColumn = "Nr.Pedane";

// A pack count out of the column's range is held at its end rather than wrapped.
int ToPacks(double packs) {
    // The range is tested before the cast because converting a double that int cannot hold is
    // undefined in C++. A count of 3,000,000,000 becomes 2,147,483,647.
    if (packs >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (packs <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(packs);
}
}  // namespace

LineQuantities::LineQuantities(CAbstractFormDoc* document, EmptiesLookups* lookups)
    : m_pDocument(document), m_pLookups(lookups) {}

// With 60 packs per pallet, 120 packs take 2 pallets. 130 packs make 2.17, rounded to 2 and raised
// to 3; 170 make 2.83, which already rounds to 3. A pallet size within the epsilon of zero gives 0
// instead of a division.
double LineQuantities::PalletsForPacks(double packs, double packsPerPallet) {
    if (std::fabs(packsPerPallet) < DataQty::Epsilon) return 0;
    const double pallets = packs / packsPerPallet;
    double whole = DataDbl::Round(pallets, 0);
    // A part of a pallet takes a pallet of its own, a remainder within the epsilon does not.
    if (pallets - whole > DataQty::Epsilon) whole += 1;
    // Adding 0.0 turns a negative zero, which rounding a small negative count can leave, into a
    // plain zero.
    return whole + 0.0;
}

double LineQuantities::PalletsOfChosenUnit(int packs, bool palletAuto, double packsPerPallet) {
    // One pack or fewer, pallets kept by hand, or a unit without a pack count all stand for a
    // single pallet.
    if (packs <= 1 || !palletAuto || std::fabs(packsPerPallet) < DataQty::Epsilon) return 1.0;
    return PalletsForPacks(packs, packsPerPallet);
}

std::optional<int> LineQuantities::PacksOnPallets(double pallets, double packsPerPallet) {
    const double packs = pallets * packsPerPallet;
    // 2.05 × 60 is 122.99999999999999 in binary: nudged, it truncates to the 123 it means.
    const double nudged = packs < 0 ? packs - DataQty::Epsilon : packs + DataQty::Epsilon;
    const double whole = std::trunc(nudged);
    // The test follows the truncation, so a fraction above INT_MAX still fits. An empty result
    // means that the packs cannot be held, which callers must tell apart from 0 packs.
    if (!std::isfinite(whole) || std::fabs(whole) > static_cast<double>(INT_MAX))
        return std::nullopt;
    return static_cast<int>(whole);
}

double LineQuantities::PacksToUoMFactor(const DataStr& item, const DataStr& fromUoM,
                                        const DataStr& toUoM) {
    // A factor of 1 leaves a quantity as it is, and is the answer whenever there is nothing to
    // convert.
    if (item.IsEmpty() || fromUoM.IsEmpty() || toUoM.IsEmpty() || fromUoM == toUoM) return 1.0;
    if (m_pLookups) return PacksToUoMFactor(*m_pLookups, item, fromUoM, toUoM);
    erp::ConversionsUoM conversions(m_pDocument);
    if (!conversions.LoadProporzioni(item) || conversions.GetBaseUoM().IsEmpty()) return 1.0;
    return FactorBetween(conversions.GetBaseFactor(fromUoM), conversions.GetBaseFactor(toUoM));
}

double LineQuantities::PacksToUoMFactor(EmptiesLookups& lookups, const DataStr& item,
                                        const DataStr& fromUoM, const DataStr& toUoM) {
    DataStr baseUoM;
    if (!lookups.FindBaseUoM(item, baseUoM) || baseUoM.IsEmpty()) return 1.0;
    const auto factorOf = [&](const DataStr& uom) -> std::optional<double> {
        const double factor = lookups.BaseFactor(item, uom);
        // A factor of 0 is taken as "does not convert" and becomes an empty optional, so that
        // FactorBetween never divides by it and treats it as it does a missing factor from the
        // host's conversions.
        if (factor == 0.0) return std::nullopt;
        return factor;
    };
    return FactorBetween(factorOf(fromUoM), factorOf(toUoM));
}

// Both factors are in base units: from a pack of 12 to a line unit of 6 the result is 12 / 6 = 2.
// If the pack's factor is missing, it counts as 1 and the result is 1 / 6.
double LineQuantities::FactorBetween(std::optional<double> from, std::optional<double> to) {
    // A unit that does not convert is left out rather than making the quantity nothing.
    return from.value_or(1.0) / to.value_or(1.0);
}

void LineQuantities::DoBaseQuantity(const DataStr& item, const DataStr& packsUoM,
                                    const DataInt& packs, const DataStr& lineUoM, DataQty& quantity,
                                    int packsAuto) {
    // A quantity that does not follow the packs is left untouched.
    if (!packsAuto) return;
    // Fewer than one pack counts as one, so an empty pack count does not bring the quantity to
    // zero. With a factor of 2, 5 packs give 10 and 0 packs give 2.
    const int count = packs >= 1 ? static_cast<int>(packs) : 1;
    quantity = PacksToUoMFactor(item, packsUoM, lineUoM) * count;
}

// True means that the pallets were recalculated and the view refreshed; on false they keep their
// value.
bool LineQuantities::DoQuantity(const DataStr& item, const DataInt& packs, const DataStr& palletUoM,
                                const DataBool& palletAuto, DataQty& pallets) {
    if (palletUoM.IsEmpty() || !palletAuto) return false;
    erp::TRItemsComparableUoM units(m_pDocument);
    if (units.FindRecord(item, palletUoM) != TableReader::FOUND) return false;
    // A pallet unit that holds no pack gives no count: the line keeps its pallets.
    const DataQty& packsPerPallet = units.GetRecord()->PacksQty;
    if (!IsSet(packsPerPallet)) return false;
    pallets = PalletsForPacks(static_cast<int>(packs), packsPerPallet);
    if (m_pDocument) m_pDocument->UpdateDataView();
    return true;
}

// False means that the pallet unit was not found or the packs would not fit. True does not promise
// that the packs changed, since pallets kept by hand also return it.
bool LineQuantities::DoNrPedane(const DataStr& item, const DataStr& palletUoM,
                                const DataBool& palletAuto, const DataQty& pallets,
                                DataInt& packs) {
    erp::TRItemsComparableUoM units(m_pDocument);
    if (units.FindRecord(item, palletUoM) != TableReader::FOUND) return false;
    const DataQty& packsPerPallet = units.GetRecord()->PacksQty;
    // Without packs per pallet the pallets say nothing of the packs: they stay as typed.
    if (!palletAuto || !IsSet(packsPerPallet)) return true;
    const std::optional<int> onPallets = PacksOnPallets(pallets, packsPerPallet);
    // The same product has just failed to fit, so this call is made for its error message and
    // returns false, leaving the packs as they were.
    if (!onPallets) return TakesPallets(item, palletUoM, palletAuto, pallets);
    packs = *onPallets;
    return true;
}

// Refuses only a count that PacksOnPallets cannot hold, the same test DoNrPedane relies on.
// 40,000,000 pallets of 60 packs make 2,400,000,000, above 2,147,483,647, and are refused. Where
// the pallets do not drive the packs, or the unit gives no pack count, there is nothing to refuse.
bool LineQuantities::TakesPallets(const DataStr& item, const DataStr& palletUoM,
                                  const DataBool& palletAuto, const DataQty& pallets) {
    if (!palletAuto || palletUoM.IsEmpty()) return true;
    erp::TRItemsComparableUoM units(m_pDocument);
    if (units.FindRecord(item, palletUoM) != TableReader::FOUND) return true;
    const DataQty& packsPerPallet = units.GetRecord()->PacksQty;
    if (!IsSet(packsPerPallet) || PacksOnPallets(pallets, packsPerPallet)) return true;
    // Without a document no message is added, but the count is still refused.
    if (m_pDocument)
        m_pDocument->GetMessages()->Add(
            std::string(kPalletsColumn) + ": " + pallets.FormatData() + " pedane da " +
                packsPerPallet.FormatData() + " colli superano il massimo di " +
                std::to_string(INT_MAX) + " colli che una riga può contenere",
            CMessages::MSG_ERROR);
    return false;
}

// The typed field is recognised by its address; anything other than this line's pallet count
// passes unchecked.
bool LineQuantities::TakesTypedPallets(const GridLine& line, const DataObj* typed) {
    if (!typed || !line.extras || line.extras->palletNo != typed || !line.item) return true;
    return TakesPallets(*line.item, *line.extras->pallet, *line.extras->palletAuto,
                        *line.extras->palletNo);
}

void LineQuantities::PreparaLinePerGestioneVuoti(const DataEnum& lineType, const DataStr& item,
                                                 DataQty& quantity, DataInt& packs,
                                                 DataStr& packsUoM) {
    // Lines of other types keep their unit, quantity and packs.
    if (lineType.GetValue() != erp::enums::SaleLineGoods) return;
    if (m_pLookups) {
        packsUoM = m_pLookups->FindGoods(item).packsUoM;
    } else {
        erp::TRItemsGoodsData goods(m_pDocument);
        goods.FindRecord(item);
        packsUoM = goods.GetRecord()->PacksUoM;
    }
    // Only empty values are filled, so a quantity or pack count already on the line survives,
    // whereas the packs unit above is replaced each time.
    if (quantity.IsEmpty()) quantity = 1;
    if (packs.IsEmpty()) packs = 1;
}

void LineQuantities::CalculatePesiVolumi(const DataStr& item, const DataStr& lineUoM,
                                         const DataQty& quantity, const DataStr& packingUoM,
                                         DataInt& packs) {
    // The host's conversion counts the packs the line's pallet holds; without one, from the
    // line's unit: by its packs per unit, otherwise in the item's packs unit.
    erp::ConversionsUoM conversions(m_pDocument);
    // The former pack count is overwritten, and ToPacks holds the result within what the column
    // can store.
    packs = ToPacks(conversions.CalculateNoOfPacks(item, lineUoM, quantity, packingUoM));
}

// Both sources write all four amounts, with zeros for an item without excise, so a caller never
// keeps those of a previous item. An amount added here must be set in both branches and in both of
// their not-found cases.
void LineQuantities::LoadExcise(const DataStr& item, DataMon& inlandDuty, DataMon& markState,
                                DataMon& conai, DataMon& transport) {
    if (m_pLookups) {
        const EmptiesLookups::Excise& excise = m_pLookups->FindExcise(item);
        inlandDuty = excise.found ? excise.inlandDuty : DataMon(0);
        markState = excise.found ? excise.markState : DataMon(0);
        conai = excise.found ? excise.conai : DataMon(0);
        transport = excise.found ? excise.transport : DataMon(0);
        return;
    }
    cratestables::TRAccisaArticolo excise(m_pDocument);
    if (excise.FindRecord(item) != TableReader::FOUND) {
        inlandDuty = 0;
        markState = 0;
        conai = 0;
        transport = 0;
        return;
    }
    const cratestables::TAccisaArticolo* row = excise.GetRecord();
    inlandDuty = row->InlandDutyAmount;
    markState = row->MarkState;
    conai = row->Conai;
    transport = row->Transport;
}

}  // namespace hubparts
