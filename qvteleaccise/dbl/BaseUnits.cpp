/*
 * Converts quantities to an item's base unit, keeping the last item's conversions loaded so that a
 * run of lines for one item reads them once.
 */
#include "qvteleaccise/dbl/BaseUnits.h"

#include "erp/inventory/TInventoryEntriesDetail.h"
#include "tbgeneric/StrUtil.h"

namespace excisetables {

BaseUnits::BaseUnits(CBaseDocument* document) : m_Conversions(document) {}

std::optional<double> BaseUnits::Of(const DataStr& item, const DataStr& uom, const DataQty& qty) {
    if (!m_Conversions.IsLoaded() ||
        CompareNoCase(m_Conversions.GetItem().GetString(), item.GetString()) != 0) {
        // An item whose units cannot be loaded keeps its quantity: 5 stays 5.
        if (!m_Conversions.LoadProporzioni(item)) return qty.GetValue();
    }
    return Of(m_Conversions, uom, qty);
}

std::optional<double> BaseUnits::Of(const erp::ConversionsUoM& units, const DataStr& uom,
                                    const DataQty& qty) {
    if (!units.IsLoaded() || uom.IsEmpty() || units.GetBaseUoM().IsEmpty()) return qty.GetValue();
    // ConvertQuantity overwrites its argument, so it works on a copy.
    DataQty quantity = qty;
    // A failed conversion gives no value, which callers must tell apart from 0.
    if (!units.ConvertQuantity(uom, units.GetBaseUoM(), quantity)) return std::nullopt;
    return quantity.GetValue();
}

std::optional<double> BaseUnits::Of(const erp::TInventoryEntriesDetail& line) {
    return Of(line.Item, line.UoM, line.Qty);
}

}  // namespace excisetables
