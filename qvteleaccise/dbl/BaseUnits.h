#pragma once
#include <optional>

#include "erp/items/ConversionsUoM.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

class CBaseDocument;

namespace erp {
class TInventoryEntriesDetail;
}

namespace excisetables {

// A quantity of an item in its base units (a bottle), in whatever unit it was typed (a case of
// 12 is 12): what every excise figure counts. A tax stamp goes on each base unit, so the range a
// stamped line is given, the count the customs file sends and the stamps figure all take their
// count from here, as the litres and the counts of the customs file do, and the
// hectolitre-degrees of a purchase's excise lines. The item's units are read once while its
// quantities follow one another.
class TB_EXPORT BaseUnits {
public:
    explicit BaseUnits(CBaseDocument* document = nullptr);

    // Nothing when `uom` does not convert into the item's base unit. An item without unit data
    // has what the quantity says.
    std::optional<double> Of(const DataStr& item, const DataStr& uom, const DataQty& qty);
    // The same with the units of the item already loaded in `units` (a document that reads them
    // for its own lines); a quantity of an item whose units are not loaded stays as it is.
    static std::optional<double> Of(const erp::ConversionsUoM& units, const DataStr& uom,
                                    const DataQty& qty);
    // The stamps an inventory line moves.
    std::optional<double> Of(const erp::TInventoryEntriesDetail& line);

private:
    erp::ConversionsUoM m_Conversions;
};

}  // namespace excisetables
