/*
 * Loads the unit proportions of one item and uses them to convert, add and compare quantities and
 * to count packs. Conversions go through the item's base unit, using the number of base units in
 * one of each unit. LoadProporzioni must succeed before the conversion methods are used, while
 * CalculateNoOfPacks loads the item itself when another one is held. Loaded proportions stay in
 * memory until the next load, so later changes in the database are not seen before then.
 */
#include "erp/items/ConversionsUoM.h"

#include <cmath>
#include <memory>

#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TRItems.h"
#include "erp/items/TRItemsGoodsData.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CBaseDocument.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"

namespace erp {

// Holds the readers that are created at the first load and used again for later items, so the
// units query is set up once and only its parameter changes.
struct ConversionsUoM::Readers {
    explicit Readers(CBaseDocument* document) : items(document), goods(document) {
        SqlConnection* connection = AfxGetDefaultSqlConnection();
        units = std::make_unique<SqlTable>(&unit,
                                           connection ? connection->GetDefaultSession() : nullptr);
        units->Open();
        units->SelectAll();
        units->AddFilterParam(unit.Item, "P1");
    }
    TRItems items;
    TRItemsGoodsData goods;
    TItemsComparableUoM unit;
    // Declared after unit so that it is destroyed first, while the record it is bound to still
    // exists.
    std::unique_ptr<SqlTable> units;
};

ConversionsUoM::ConversionsUoM(CBaseDocument* document) : m_pDocument(document) {}

// Upper case makes the search ignore case: kg and KG share one entry, and the last row read wins.
std::string ConversionsUoM::Key(const DataStr& uom) {
    return ToUpper(uom.GetString());
}

bool ConversionsUoM::LoadProporzioni(const DataStr& item) {
    // Everything is cleared first, so a failed load leaves nothing of the previous item behind.
    m_Item.Clear();
    m_BaseUoM.Clear();
    m_PacksUoM.Clear();
    m_Units.clear();

    if (!m_pReaders) m_pReaders = std::make_shared<Readers>(m_pDocument);
    TRItems& items = m_pReaders->items;
    if (items.FindRecord(item) != TableReader::FOUND) return false;
    m_BaseUoM = items.GetRecord()->BaseUoM;
    TRItemsGoodsData& goods = m_pReaders->goods;
    // Goods data are optional; without them the packs unit stays empty and the load still
    // succeeds.
    if (goods.FindRecord(item) == TableReader::FOUND) m_PacksUoM = goods.GetRecord()->PacksUoM;

    const TItemsComparableUoM& rec = m_pReaders->unit;
    SqlTable& table = *m_pReaders->units;
    table.SetParamValue("P1", item);
    table.Query();
    for (; !table.IsEOF(); table.MoveNext())
        m_Units[Key(rec.ComparableUoM)] = {rec.ComparableQty, rec.BaseUoMQty, rec.PacksQty};
    // Set last, so an exception while the rows are read leaves no item marked as held.
    m_Item = items.GetRecord()->Item;
    return true;
}

const ConversionsUoM::Unit* ConversionsUoM::Find(const DataStr& uom) const {
    const auto it = m_Units.find(Key(uom));
    return it == m_Units.end() ? nullptr : &it->second;
}

// An empty or unknown unit, or no loaded item, gives no factor, which callers must tell apart from
// a factor of 1.
std::optional<double> ConversionsUoM::GetBaseFactor(const DataStr& uom) const {
    if (!IsLoaded() || uom.IsEmpty()) return std::nullopt;
    // The base unit is 1 even when a comparable row names it too.
    if (uom == m_BaseUoM) return 1.0;
    const Unit* unit = Find(uom);
    if (!unit) return std::nullopt;
    return BaseFactorOf(unit->comparableQty, unit->baseUoMQty);
}

// A row of 2 units equal to 24 base units gives 24 / 2 = 12. A comparable quantity of about zero
// counts as 1, so 0 and 24 give 24. A base quantity of about zero gives no factor, because
// ConvertQuantity also divides by the result.
std::optional<double> ConversionsUoM::BaseFactorOf(double comparableQty, double baseUoMQty) {
    if (std::fabs(baseUoMQty) < DataQty::Epsilon) return std::nullopt;
    const double q1 = std::fabs(comparableQty) < DataQty::Epsilon ? 1.0 : comparableQty;
    return baseUoMQty / q1;
}

bool ConversionsUoM::ConvertQuantity(const DataStr& fromUoM, const DataStr& toUoM,
                                     DataQty& qty) const {
    // Equal units need no factor, so this succeeds even for a unit the item does not have or
    // before a load.
    if (fromUoM == toUoM) return true;
    const auto from = GetBaseFactor(fromUoM);
    const auto to = GetBaseFactor(toUoM);
    if (!from || !to) return false;
    // With factors 12 and 6, a quantity of 3 becomes 3 * 12 / 6 = 6. On failure qty is left as it
    // was.
    qty = qty.GetValue() * *from / *to;
    return true;
}

// The quantity is converted into the unit of the total before it is added; if that fails, the
// total is unchanged.
bool ConversionsUoM::AddQuantity(DataQty& total, const DataStr& totalUoM, double qty,
                                 const DataStr& uom) const {
    DataQty converted(qty);
    if (!ConvertQuantity(uom, totalUoM, converted)) return false;
    total = total.GetValue() + converted.GetValue();
    return true;
}

// Converts b into the unit of a and returns -1, 0 or 1 as a is less, equal or greater. Differences
// below Epsilon count as equal, and an empty result means the units cannot be compared.
std::optional<int> ConversionsUoM::CompareQuantities(double a, const DataStr& aUoM, double b,
                                                     const DataStr& bUoM) const {
    DataQty converted(b);
    if (!ConvertQuantity(bUoM, aUoM, converted)) return std::nullopt;
    const double difference = a - converted.GetValue();
    if (std::fabs(difference) < DataQty::Epsilon) return 0;
    return difference < 0 ? -1 : 1;
}

// Rounds away from zero to whole packs: 2.1 gives 3 and -2.1 gives -3. Epsilon is taken off first,
// so a tiny excess over 3 does not become a fourth pack.
double ConversionsUoM::WholePacks(double packs) {
    const double whole = std::ceil(std::fabs(packs) - DataQty::Epsilon);
    if (whole <= 0) return 0;
    return packs < 0 ? -whole : whole;
}

// The unit's own packs quantity comes first: 10 units at 0.25 packs each make 2.5, so 3 packs.
// Otherwise the quantity is converted to the item's packs unit. A result of 0 can also mean that
// the item is unknown or no conversion exists.
double ConversionsUoM::CalculateNoOfPacks(const DataStr& item, const DataStr& uom, double qty) {
    if (!(IsLoaded() && m_Item == item) && !LoadProporzioni(item)) return 0;
    const Unit* unit = Find(uom);
    if (unit && std::fabs(unit->packsQty) >= DataQty::Epsilon)
        return WholePacks(qty * unit->packsQty);
    if (m_PacksUoM.IsEmpty()) return 0;
    DataQty packs(qty);
    if (!ConvertQuantity(uom, m_PacksUoM, packs)) return 0;
    return WholePacks(packs);
}

double ConversionsUoM::CalculateNoOfPacks(const DataStr& item, const DataStr& uom, double qty,
                                          const DataStr& packingUoM) {
    if (!(IsLoaded() && m_Item == item) && !LoadProporzioni(item)) return 0;
    // Find searches only the comparable rows, so a base unit without such a row is not found here.
    const Unit* packing = packingUoM.IsEmpty() ? nullptr : Find(packingUoM);
    DataQty inPacking(qty);
    // A packing unit that is missing, has no packs quantity or cannot be converted to falls back
    // to the count without one.
    if (!packing || std::fabs(packing->packsQty) < DataQty::Epsilon ||
        !ConvertQuantity(uom, packingUoM, inPacking))
        return CalculateNoOfPacks(item, uom, qty);
    // With 12 base units in the packing unit and 0.5 packs for each, 36 base units become 3
    // packing units, then 1.5, so 2 packs.
    return WholePacks(inPacking.GetValue() * packing->packsQty);
}

}  // namespace erp
